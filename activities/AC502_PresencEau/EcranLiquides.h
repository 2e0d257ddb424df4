#pragma once
// Screen 4: six liquids in numbered tubes and six saucers of white copper
// sulfate. The pupil presses a tube, the pipette hand comes to it, and the
// pupil lets a few drops fall on the saucer of the same number: the sulfate
// turns blue where the liquid holds water.
#include <QRectF>
#include <QString>
#include "framework/shell/Ecran.h"

namespace ac502 {

class AC502_PresencEau;

class EcranLiquides : public lab::fw::Ecran {
public:
    explicit EcranLiquides(AC502_PresencEau& a);
    void valeursEntree() override;
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;
    void sortie() override;

    void survolerTube(lab::Event& e);
    void quitterTube(lab::Event& e);
    void appelerPipette(lab::Event& e);
    // The rack on top, the tubes just under it and the pipette hand behind them.
    void gererPlans3();

    QString produitTub[6];
    unsigned deltaX = 0;
    QRectF zonePipette2;
    int nombreOccurences = 0;
    int n = 0;               // the tube last pressed, 1 to 6 (0: none yet)
    bool ctrlClicUp = false; // the pipette stands on its saucer: a press is not taken
    double X0 = 0, Y0 = 0;   // where the pipette was pressed last
    // Saucer k has had drops of a liquid with water, and its heap turns blue.
    bool eauRecue[6] = {};
    bool bleuit[6] = {};

    static bool contientEau(int tube) { return tube == 1 || tube == 2 || tube == 3 || tube == 5; }

private:
    static int numero(const lab::Event& e);
    AC502_PresencEau& presence_;
    // Saucer N's heap and tick box at index N - 1.
    std::array<lab::fw::PropEcran, 6> tas_, coches_;
    lab::fw::PropEcran g0_{*this, QStringLiteral("mainGauche.mainG0")};
};

}
