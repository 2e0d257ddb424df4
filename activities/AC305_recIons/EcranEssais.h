#pragma once
// Screen 3, the test bench: a tube taken from the rack and put in the
// holder, the pipette hand brought over it lets its drops fall, and a
// precipitate forms or not; each test reveals its cell of the summary. Its
// buttons lead to the summary, back to the start or to the reagent bench.
#include <QPointF>
#include <array>
#include <initializer_list>
#include <memory>
#include "framework/shell/Deplacement.h"
#include "platform/Handlers.h"
#include "platform/Prop.h"

namespace ac305 {

class AC305_recIons;

class EcranEssais {
public:
    static constexpr int kTubes = 6;
    // The pipette hand's places: its start, over the holder (full, empty),
    // back beside the bottle.
    static constexpr QPointF kDepartMain{100, 255};
    static constexpr QPointF kMainSurSupport{275, 130};
    static constexpr QPointF kMainVideSurSupport{270, 130};
    static constexpr QPointF kMainRetour{100, 250};
    static constexpr double kYSupport = 320;

    explicit EcranEssais(AC305_recIons& c);

    // Screen 2's part: each tube's liquid, label and precipitate colour.
    void preparerTubes();
    // On every entry: the pipette hand on frame 1 at its start, the screen-3
    // stacking, the bottles inert, each tube's home where it stands and its
    // handlers, the bench buttons shown and wired, the summary's tick check.
    void entrer();

    void remettreTubesEnPlace(lab::Event& e);
    // A press on the pipette hand drags it once it holds the pipette (frame 17).
    void deplacerMain(lab::Event& e);
    void modifierTailleTubes(lab::Event& e);
    // The test: the inner hand's frame 20.
    void montrerPrecipite();
    // On every tick once attached: all twelve tests done, the panel says so.
    void montrerBilan(lab::Event& e);

    // The bench buttons and the summary's "Questions".
    void afficherBilan(lab::Event& e);
    void initialiser(lab::Event& e);
    void allerDebut(lab::Event& e);
    void allerAuxQuestions();
    // Leaving the benches for the start or the quiz: every bench prop, the
    // summary panel with them, taken off the display.
    void quitterBanc();

    // The tube in the holder stands exactly there.
    QPointF placeSupport() const;
    bool dansSupport(int k) const;
    bool testable(int k) const;
    bool tousLesTests() const;
    lab::fw::Deplacement& tube(int k) { return *tubes_[static_cast<std::size_t>(k - 1)]; }
    lab::fw::Deplacement& pipette() { return pipette_; }
    QPointF maison(int k) const { return maisons_[static_cast<std::size_t>(k - 1)]; }

private:
    lab::fw::Deplacement::Reglages reglagesTube(int k);
    void placerDansSupport(int k);
    void renvoyerTube(int k);
    // Takes off the display what the bench leaves behind.
    void retirer(std::initializer_list<const char*> chemins);

    AC305_recIons& c_;
    std::array<std::unique_ptr<lab::fw::Deplacement>, kTubes> tubes_;
    lab::fw::Deplacement pipette_;
    std::array<QPointF, kTubes> maisons_{};
    std::array<lab::PropRef, kTubes> tubesTenus_;
    lab::PropRef affichage_;
};

}
