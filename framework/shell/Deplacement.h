#pragma once
// Drag and drop, the same for every lesson. A press on the live prop starts
// the drag (free, within a rectangle, or on a rail: a rectangle of height 0);
// a release over the prop, whatever lies above it (or anywhere on the
// display, where the prop says so), ends it and runs exactly one drop: the
// first zone whose tests hold snaps the prop to its point and runs its effect,
// unless the drag refuses the drop there; otherwise the prop goes home (its
// place in library.txt unless told otherwise), or stays where it was released. A drag also ends when its prop leaves the
// display. The gating attaches `presser` while the prop is live; the drag
// listens to the display-wide release itself while it is held.
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>
#include <vector>
#include "platform/Prop.h"

namespace lab {
class Scope;
}

namespace lab::fw {

// A drop zone. `cible` names the prop it stands for (the flame, the saucer,
// the terminal): a drop with the dragged part drawn over it must land, one
// clearly beside it must not. `bornes` tests the dragged prop's origin; without
// it the zone is the overlap of the dragged part with `cible`.
struct ZoneDepot {
    QString cible;
    std::function<bool(double x, double y)> bornes;
    std::function<bool()> condition;  // a step or a flag; empty: always
    std::optional<QPointF> point;     // the snap point; none: stays where dropped
    std::function<void()> effet;
};

// Strict or inclusive bounds, as the drop tables write them.
inline bool entre(double v, double a, double b, bool strict = true) { return strict ? (v > a && v < b) : (v >= a && v <= b); }

class Deplacement {
public:
    struct Reglages {
        QString chemin;                  // the dragged prop, from the root
        QString partie;                  // what must lie over a zone's target ("" the prop itself)
        std::optional<QRectF> rectangle; // drag rectangle in the parent's space (height 0: a rail)
        bool verrouCentre = false;
        std::vector<ZoneDepot> zones;
        std::optional<QPointF> maison;   // home point; none: the prop's place in library.txt
        bool resteOuLache = false;       // without `maison`, no home: it stays where released
        bool relacheSurScene = false;    // a release anywhere on the display ends it, not only over the prop
        // Tested once a zone has snapped the prop to its point: true refuses
        // the drop (its place is held by another prop), and the prop goes
        // home without the zone's effect.
        std::function<bool(Prop&)> refus;
        std::function<void(Prop&)> aLaPression;  // e.g. the hand closes on its object
        std::function<void(Prop&)> auRetour;     // e.g. back to a frame when it goes home
    };

    Deplacement(Scope& scope, std::function<PropRef(const QString&)> trouver, Reglages r);
    ~Deplacement();
    Deplacement(const Deplacement&) = delete;
    Deplacement& operator=(const Deplacement&) = delete;

    void presser(Event& e);
    // The release: the drop, if the prop is held and the pointer is over it
    // (its drawing or its hit area) or the drag takes a release anywhere.
    void relacher(Event& e);
    // Ends the drag without a drop (the screen is left or set up again).
    void lacher();

    const Reglages& reglages() const { return r_; }
    // The zone tests alone (bounds or overlap, not the step condition), for the
    // shared check of every zone against the drawings.
    bool zoneAccepte(const ZoneDepot& z) const;
    PropRef prop() const;
    PropRef partie() const;

private:
    bool tenu() const;
    bool sousLePointeur(const Prop& p, QPointF point) const;
    Scope& scope_;
    std::function<PropRef(const QString&)> trouver_;
    Reglages r_;
};

}
