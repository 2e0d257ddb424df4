#pragma once
// Screen 7: the tides on a step ruler of three steps: photos of high and low
// tide (0); the Moon dragged along its rail towards the Earth, the ocean
// layer stretching towards it, with callouts and a balloon analogy (1); the
// Moon turning round the Earth, held in line with the Sun or across it by
// four buttons (2). No button is ever dimmed.
#include <QRectF>
#include "activities/AP309_Gravitation/Verrous.h"

namespace ap309 {

class EcranMarees : public EcranRegle {
public:
    explicit EcranMarees(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

    // Release over "Masquer": the Moon back at the far end, the analogy closed.
    void masquerAnimation(lab::Event& e);

    // The Moon's rail in its prop, and the hand's in the analogy.
    static inline const QRectF kGlissiereLune{310, 116, 250, 0};
    static inline const QRectF kGuide{-36, -48, 40, 0};
    // Above it (the Moon below x 460) the callouts and the analogy show.
    static constexpr unsigned kProche = 100;

    // Moon positions 1 to 4 have been shown.
    bool ctrl1 = false;
    bool ctrl2 = false;
    bool ctrl3 = false;
    bool ctrl4 = false;

private:
    void lune();
    void rotation();
    bool analogieOuverte() const;

    lab::fw::PropEcran anim70_{*this, QStringLiteral("anim70")};
    lab::fw::PropEcran glissLune_{*this, QStringLiteral("glissLune")};
    lab::fw::PropEcran lune_{*this, QStringLiteral("glissLune.lune")};
    lab::fw::PropEcran bulle1_{*this, QStringLiteral("glissLune.bulle1")};
    lab::fw::PropEcran bulle2_{*this, QStringLiteral("glissLune.bulle2")};
    lab::fw::PropEcran etiquette1_{*this, QStringLiteral("glissLune.bulle1.etiquette")};
    lab::fw::PropEcran etiquette2_{*this, QStringLiteral("glissLune.bulle2.etiquette")};
    lab::fw::PropEcran beaudruche_{*this, QStringLiteral("animBeaudruche")};
    lab::fw::PropEcran grandesMarees_{*this, QStringLiteral("grandesMarees")};
    lab::fw::PropEcran fleche1_{*this, QStringLiteral("grandesMarees.fleche1")};
    lab::fw::PropEcran fleche2_{*this, QStringLiteral("grandesMarees.fleche2")};
};

}
