#pragma once
// Screen 5: the dangers of combustions and two safety rules against carbon
// monoxide, revealed by two numbered pastilles.
#include "framework/shell/Ecran.h"

namespace ac406 {

class EcranDangers : public lab::fw::Ecran {
public:
    explicit EcranDangers(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;
    void donnerValeurCtrl(lab::Event& e);

private:
    // The props the update reads on every tick.
    lab::fw::PropEcran animDangerPlombier_{*this, QStringLiteral("animDanger.plombier")};
    lab::fw::PropEcran animDangerFleche1_{*this, QStringLiteral("animDanger.fleche1")};
    lab::fw::PropEcran animDangerFleche2_{*this, QStringLiteral("animDanger.fleche2")};
    // Safety rule 1 and rule 2 revealed; a rule once revealed stays until the set-up.
    bool regle1_ = false;
    bool regle2_ = false;
};

}
