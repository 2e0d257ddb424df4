#pragma once
// The presence of water activity, module "AC502_PresencEau": the copper
// sulfate test for water (option 1, screens 2 and 3: blue copper sulfate
// heated under an upturned glass, then water dropped on white anhydrous
// sulfate), water in six liquids (screen 4) and in six solid foods (screen 5),
// then the quiz (screens 6 and 7).
#include <QRectF>
#include "framework/quiz/Illustration.h"
#include "framework/shell/CoquilleActivite.h"

namespace ac502 {

class EcranChauffage;
class EcranTestEau;
class EcranLiquides;
class EcranSolides;

class AC502_PresencEau : public lab::fw::CoquilleActivite {
public:
    explicit AC502_PresencEau(lab::Scope& scope);

    // Drag bounds of the spoons on screens 2 and 3, set on entering the index.
    QRectF zoneSulfateBleu;
    QRectF zoneSulfateBlanc;

    EcranChauffage& chauffage;
    EcranTestEau& testEau;
    EcranLiquides& liquides;
    EcranSolides& solides;

    void miseEnPlaceIndex();
    // The index preview: drops fall from the pipette and the dish's heap turns blue.
    void survoler();
    void arreterSurvol();
};

lab::fw::DescriptionActivite descriptionPresencEau(AC502_PresencEau& a);

// The props whose frames act on their own children (burner, hands, dishes).
void definirClasses(lab::Scope& scope);

// What the quiz illustration does, frame by frame.
lab::fw::TableIllustration tableIllustration();


}
