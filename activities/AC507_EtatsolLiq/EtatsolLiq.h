#pragma once
// The solidification and melting activity, module "AC507_EtatsolLiq": pure
// water freezing (screen 2) and ice melting (screen 3), timed with a
// stopwatch and read on a thermometer; a pure body against a mixture
// (screen 4); mass and volume on freezing (screen 5); then the quiz
// (screens 6 and 7).
#include "framework/quiz/Illustration.h"
#include "framework/shell/CoquilleActivite.h"

namespace ac507 {

class EcranCongelation;
class EcranFusion;
class EcranCorpsPur;
class EcranMasseVolume;

class AC507_EtatsolLiq : public lab::fw::CoquilleActivite {
public:
    explicit AC507_EtatsolLiq(lab::Scope& scope);

    EcranCongelation& congelation;
    EcranFusion& fusion;
    EcranCorpsPur& corpsPur;
    EcranMasseVolume& masseVolume;

    // The index preview: the beaker's tube liquid at "22", frozen at "- 06" on hover.
    void miseEnPlaceIndex();
    void survoler();
    void arreterSurvol();

    // Over and out on a draggable prop: its frame 2 draws a hand holding it.
    void montrerMain(lab::Event& e);
    void masquerMain(lab::Event& e);
};

lab::fw::DescriptionActivite descriptionEtatsolLiq(AC507_EtatsolLiq& a);

// What the quiz illustration does, frame by frame.
lab::fw::TableIllustration tableIllustration();

// The props whose frames act on themselves (the freezing tubes).
void definirClasses(lab::Scope& scope);

// Writes a text only when it changes (a steady tick allocates nothing).
void ecrire(const lab::PropRef& champ, const QString& texte);

}
