#pragma once
#include "framework/shell/Ecran.h"

namespace ap503 {

// Screen 6: the current loop drawn along the circuit while its button is
// held; with the switch open, it stops at the switch.
class EcranBoucle : public lab::fw::Ecran {
public:
    explicit EcranBoucle(lab::fw::CoquilleActivite& a);
    void valeursEntree() override;
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

    void dessinerBoucle(lab::Event& e);
    void masquerBoucle(lab::Event& e);
    void onOffInterrupteur(lab::Event& e);

    // The loop's frame at the switch's upper contact.
    static constexpr int kBoucleInterrupteur = 75;

private:
    // The props the update reads on every tick.
    lab::fw::PropEcran boucle_{*this, QStringLiteral("montage.boucle")};
    lab::fw::PropEcran schemLD_{*this, QStringLiteral("montage.schemLD")};
    lab::fw::PropEcran interrupteur_{*this, QStringLiteral("interrupteur")};
    lab::fw::PropEcran montageSchemLG_{*this, QStringLiteral("montage.schemLG")};
    lab::fw::PropEcran lampeAmpoule_{*this, QStringLiteral("lampe.ampoule")};
    bool interrupteurArme_ = false;  // step 1 reached within this visit
};

}
