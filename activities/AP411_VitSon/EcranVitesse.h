#pragma once
// Screen 2: speed and its units, text only beside the formula v = d / t, a
// book and the two unit cards.
#include "activities/AP411_VitSon/AP411_VitSon.h"
#include "framework/shell/Ecran.h"

namespace ap411 {

class EcranVitesse : public lab::fw::Ecran {
public:
    explicit EcranVitesse(lab::fw::CoquilleActivite& a) : Ecran(a)
    {
        description.avecReset = false;
        description.texteBulle = {QStringLiteral("definition20")};
    }
    void initialiserImg() override
    {
        restaurer({"relation", "livre", "unit1", "unit2"});
        cacherTableau(activite);
        etape = 0;
        lignes("message20", "message21", "message22", "message94");
    }
};

}
