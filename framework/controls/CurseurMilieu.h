#pragma once
// A centre-zero slider: its track `regle`, whose width sets the range, its
// knob `curseur` (class curseurCurseur) and its caption `etiquette`. The value
// `valCurseur` is the knob's x rounded half up: 0 at the track's centre,
// negative to the left, from -longueur/2 to +longueur/2. A press on the knob
// drags it along the track (its reference point on the pointer); the drag
// ends at the next release, on the knob or anywhere on the display.
#include <QRectF>
#include "framework/controls/Controls.h"

namespace lab::fw {

// The knob: two frames, the hand cursor; over and press show frame 2,
// release and out frame 1.
class CurseurCurseur : public Controle {
public:
    using Controle::Controle;
    void allerImg1(Event&);
    void allerImg2(Event&);
protected:
    void entreeImage1() override;
};

class CurseurMilieu : public Controle {
public:
    explicit CurseurMilieu(Prop& p);
    ~CurseurMilieu() override;

    double xCurseur = 0, yCurseur = 0;  // the knob's position as authored
    double longueur = 0;                // the track's width
    QRectF glissiere;                   // the knob's rail, height 0
    int valCurseur = 0;

    // Press on the knob: the drag starts, and the next release anywhere ends it.
    void deplacerCurseur(Event&);
    // Pointer moving over the knob (and anywhere while it is dragged).
    void donnerPosition(Event&);
    // Release: ends the drag once, unhooks the display-wide handlers, reads the value.
    void stopCurseur(Event&);
    void calculer();

    // Knob back to the centre, value 0.
    void centrer();
    void ecrireLegende(const QString& texte);
    PropRef curseur() const { return curseur_; }
    bool enGlissement() const { return glisse_; }

protected:
    void entreeImage1() override;

private:
    void decrocher();
    PropRef curseur_;
    bool glisse_ = false;
};

}
