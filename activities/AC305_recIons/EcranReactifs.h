#pragma once
// Screen 2, the reagent bench: the soda and the silver nitrate bottles on the
// right shelf; one dragged down onto the bench (below y 250, any x) lands at
// (100, 300), the stopper hand takes its stopper off and the test bench
// follows at once.
#include <QString>
#include "framework/shell/Deplacement.h"
#include "platform/Handlers.h"
#include "platform/Prop.h"

namespace ac305 {

class AC305_recIons;

class EcranReactifs {
public:
    explicit EcranReactifs(AC305_recIons& c);

    // On every entry: full screen asked, the stopper hand on frame 1, the
    // slots and the screen-2 stacking, the bench buttons captioned and
    // hidden, message1, the bottles home with their stoppers, the tubes'
    // frames and precipitate colours, the bottles live.
    void entrer();
    // The bottles take the mouse no more (the test bench).
    void figerFlacons();
    // Either bottle's move: one between y 200 and 250 sends the other home.
    void replacerFlacons(lab::Event& e);
    // The stopper hand's frame 12: the bottle on the bench loses its stopper
    // and becomes the reagent.
    void masquerBouchonFlacon();

    lab::fw::Deplacement& flaconNaOH() { return naoh_; }
    lab::fw::Deplacement& flaconAgNO3() { return agno3_; }

    // The bench place and the band that sends the other bottle home.
    static constexpr double kXPaillasse = 100;
    static constexpr double kYPaillasse = 300;

private:
    lab::fw::Deplacement::Reglages flacon(const QString& nom);
    void poser(const QString& nom);
    void renvoyer(const QString& nom);

    AC305_recIons& c_;
    lab::fw::Deplacement naoh_;
    lab::fw::Deplacement agno3_;
};

}
