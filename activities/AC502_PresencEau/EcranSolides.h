#pragma once
// Screen 5: six solid foods in numbered dishes. The pupil brings the spoon of
// white copper sulfate over a dish and it tips a little on the food: the
// sulfate turns blue on the foods that hold water, pale blue on bread, and
// stays white on pasta and packet soup.
#include <QRectF>
#include <QString>
#include "framework/shell/Ecran.h"

namespace ac502 {

class AC502_PresencEau;

class EcranSolides : public lab::fw::Ecran {
public:
    explicit EcranSolides(AC502_PresencEau& a);
    void valeursEntree() override;
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

    void survolerCoupelle(lab::Event& e);
    void quitterCoupelle(lab::Event& e);

    QString produitSolides[6];
    QRectF zoneCoupelles;
    bool ctrl[6] = {};  // ctrl1 to ctrl6: the spoon was dropped on dish N

    // The heap's frame where each food stops its colour change.
    static constexpr int kImageFinale[6] = {100, 1, 100, 100, 50, 1};

private:
    // The dish's number: its name's ninth character.
    static int numero(const lab::Event& e);
    void servir(int dish);
    AC502_PresencEau& presence_;
    // Dish N's heap and tick box at index N - 1.
    std::array<lab::fw::PropEcran, 6> tas_, coches_;
    lab::fw::PropEcran main_{*this, QStringLiteral("mainSulfate")};
    lab::fw::PropEcran cuillere_{*this, QStringLiteral("mainSulfate.main")};
    lab::fw::PropEcran blanc_{*this, QStringLiteral("sulfateBlanc")};
};

}
