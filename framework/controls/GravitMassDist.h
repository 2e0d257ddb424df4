#pragma once
// The mass and distance demonstration of the gravitation activity: two
// heavenly bodies `astreG` and `astreD` with their attraction arrows `flecheG`
// and `flecheD`, a title `titre`, and two centre-zero sliders, `curseurM` for
// the mass and `curseurD` for the distance. A press on a slider selects its
// mode and recentres the other one; then on every display tick, for as long
// as the demonstration exists, every 20 px of the knob's offset change a
// scale by 0.1 (rounded half up): in mass mode the right body and both arrows
// grow with the mass; in distance mode the right body moves with the knob
// and both arrows shrink as it goes away.
#include <QString>
#include "framework/controls/CurseurMilieu.h"

namespace lab::fw {

class GravitMassDist : public Controle {
public:
    explicit GravitMassDist(Prop& p);
    ~GravitMassDist() override;

    static const QString kTitreDepart;
    static const QString kTitreMasse;
    static const QString kTitreDistance;
    static const QString kLegendeMasse;
    static const QString kLegendeDistance;

    bool ctrlMasse = false;
    bool ctrlDistance = false;
    int echelle = 0;
    double echelle0 = 1;
    double abscisse = 0;
    int abscisse0 = 0;

    void varierMasse(Event&);
    void varierDistance(Event&);
    void actualiserClips(Event&);

protected:
    void entreeImage1() override;

private:
    // One mode on, the other off; the other slider centred; the bodies reset.
    void choisirMode(bool masse);
    // Both bodies and both arrows back to their start.
    void remettreAstres();
    void placerFleches();
    CurseurMilieu* curseur(const PropRef& p) const { return p->behaviourAs<CurseurMilieu>(); }

    PropRef astreG_, astreD_, flecheG_, flecheD_, curseurM_, curseurD_;
    double xG_ = 0, yG_ = 0, xD_ = 0, yD_ = 0;
};

}
