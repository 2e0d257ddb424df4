#pragma once
// A computer graph drawn from numbers: curves of values at even steps of
// time, drawn as lines on a prop inside the graph's window, on a time base
// that the host zooms. The host owns the prop and its tick: it calls
// `tracer` whenever what it shows may have changed (the curve, the zoom, the
// number of values shown); the graph draws again only when one of them did.
// One graph draws one trace: two signals on one screen are two graphs with
// the same settings.
//
// Space: the trace prop sits in a window holder, at x 0 for time 0; a value
// v of a curve lies at y `origineY + v * pixelsParValeur` in it.
#include <QRectF>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>
#include "platform/Prop.h"

namespace lab::fw {

// Values at even steps of time, the first at time 0.
struct Serie {
    std::vector<float> valeurs;
    double pas = 1;  // time between two values
};

class Graphe {
public:
    struct Reglages {
        QRectF fenetre;              // the window, in the holder's space
        double pixelsParUnite = 1;   // pixels a unit of time at scale 1
        double origineY = 0;
        double pixelsParValeur = 1;  // negative: values grow upwards
        double epaisseur = 1.5;      // stage pixels
        std::uint32_t couleur = 0;
        // Below this scale a column of the curve shows the band the signal
        // sweeps (its lowest and highest values), as on a slow time base.
        double echelleBande = 0.3;
    };
    // A curve file holds at most this many values.
    static constexpr std::size_t kMaxValeurs = 1 << 18;

    explicit Graphe(Reglages r) : r_(r) {}
    const Reglages& reglages() const { return r_; }

    // Reads a curve file (program-relative): numbers apart by white space,
    // each finite and drawn inside the window's height. A file with anything
    // else (another word, a value out of range, too many values) gives an
    // empty curve and one logged line with its path.
    Serie lire(const QString& chemin, double pas) const;
    // Whether a value is drawn inside the window's height.
    bool dansFenetre(double v) const;

    // The window's clip on the holder of the trace.
    void decouper(Prop& porteur) const { porteur.setClip(r_.fenetre); }

    // The time base: where a time lies on the holder's x axis at a scale,
    // and which time an x shows (cursors and read-outs).
    double x(double temps, double echelle) const { return temps * r_.pixelsParUnite * echelle; }
    double temps(double x, double echelle) const { return x / (r_.pixelsParUnite * echelle); }

    // Draws the first `n` values of a curve (all by default; null for none)
    // on `trace` at a scale: the trace is scaled on x, its strokes drawn in
    // the unscaled time base, only what the window shows, at most four
    // points (or a column's lowest and highest value) a stage pixel.
    void tracer(Prop& trace, const Serie* serie, double echelle,
                std::size_t n = std::numeric_limits<std::size_t>::max());
    // Forgets what was drawn: the next `tracer` draws.
    void oublier() { dessine_ = {}; }

private:
    struct Dessin {
        const Serie* serie = nullptr;
        double echelle = 0;
        std::size_t n = 0;
        const Prop* trace = nullptr;
        bool fait = false;
    };
    double y(double v) const { return r_.origineY + v * r_.pixelsParValeur; }
    Reglages r_;
    Dessin dessine_;
};

}
