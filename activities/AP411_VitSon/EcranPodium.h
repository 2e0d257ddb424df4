#pragma once
// Screen 5: the pupil reads the speed table and drags the three labels of
// the states onto the podium: solid on step 1, liquid on step 2, gas on
// step 3. A label dropped on a step stays there with a smiley saying whether
// that is its place; anywhere else it goes home. The three right bring
// message93. No steps: the labels are live as long as the screen shows.
#include <QPointF>
#include <QRectF>
#include <array>
#include "framework/shell/Ecran.h"

namespace ap411 {

class EcranPodium : public lab::fw::Ecran {
public:
    explicit EcranPodium(lab::fw::CoquilleActivite& a);
    void valeursEntree() override;
    void initialiserImg() override;
    void sortie() override;

    // After every drop: each label's smiley, then the last panel line.
    void verifierPlacement();

    // Home points of element0 (gas), element1 (liquid), element2 (solid).
    std::array<double, 3> abs0{}, ord0{};
    // The podium's steps 1, 2, 3, from the highest.
    std::array<double, 3> abs1{}, ord1{};
    QRectF zoneGlissement;
    // The label last pressed.
    int k = 0;

    static constexpr int kImageJuste = 1;
    static constexpr int kImageFaux = 2;

private:
    void presser(lab::Prop& p);
    // The step each label belongs on: element0 on 3, element1 on 2, element2 on 1.
    static constexpr std::array<int, 3> kMarche = {2, 1, 0};
    std::array<lab::fw::PropEcran, 3> etiquettes_;
    std::array<lab::fw::PropEcran, 3> smileys_;
};

}
