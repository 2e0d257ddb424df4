#pragma once
// What screens 5 to 7 share: their step ruler `regle5`, whose step buttons
// keep their release flag, and for screens 5 and 6 its locks.
#include "framework/controls/Controls.h"
#include "framework/shell/Ecran.h"

namespace ap309 {

// The ruler locks of screens 5 and 6: at step s the buttons 0 to s + 1 are
// live (opacity 1, taking the mouse) and those above dimmed (opacity 0.3,
// deaf), so that going back to a step dims again every button after the one
// it unlocks. Written only where they differ, on every tick.
void verrouiller(const lab::fw::Regle& regle, int s);

// Written only where they differ, so that a steady tick changes nothing.
void montrerSi(const lab::fw::PropEcran& p, bool v);
// On that frame, stopped.
void aLImage(const lab::fw::PropEcran& p, int image);
// Playing on from where it stands.
void jouer(const lab::PropRef& p);

class EcranRegle : public lab::fw::Ecran {
protected:
    explicit EcranRegle(lab::fw::CoquilleActivite& a);
    // First in the update: whether the step changed since the last tick.
    void suivreEtape();
    // Button k reads as held: pressed and not yet released, or its step was
    // entered on this tick (a click quicker than a tick is seen once).
    bool tenu(int k) const { return !regle_.relache(k) || nouvelle_; }
    // The set-up: step 0 seen.
    void etapeVue() { vue_ = etape; nouvelle_ = false; }

    lab::fw::Regle& regle_;

private:
    unsigned vue_ = 0;
    bool nouvelle_ = false;
};

}
