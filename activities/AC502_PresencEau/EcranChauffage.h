#pragma once
// Screen 2: the pupil lights the Bunsen burner with a match (steps 0 to 2),
// then holds a spoonful of blue copper sulfate in the flame under an upturned
// glass (steps 3 and 4): the sulfate whitens, mist forms on the glass and the
// gas is turned off (step 5).
#include <QRectF>
#include "framework/shell/Ecran.h"

namespace ac502 {

class AC502_PresencEau;

class EcranChauffage : public lab::fw::Ecran {
public:
    explicit EcranChauffage(AC502_PresencEau& a);
    void valeursEntree() override;
    void initialiserImg() override;
    void actualiserImg(lab::Event& e) override;

    void montrerMainAllum(lab::Event& e);
    void appelerCuillere(lab::Event& e);

    QRectF zoneDepAllum;

private:
    // The props the update reads on every tick.
    lab::fw::PropEcran bunsen_{*this, QStringLiteral("bunsen")};
    lab::fw::PropEcran valve_{*this, QStringLiteral("bunsen.valve")};
    lab::fw::PropEcran flamme_{*this, QStringLiteral("bunsen.flamme")};
    lab::fw::PropEcran verre_{*this, QStringLiteral("verreGauche")};
    lab::fw::PropEcran mainAllum_{*this, QStringLiteral("mainAllum")};
    lab::fw::PropEcran mainSulfate_{*this, QStringLiteral("mainSulfate")};
    lab::fw::PropEcran sulfateBleu_{*this, QStringLiteral("sulfateBleu")};
    lab::fw::PropEcran mainSulfateMainSulfate_{*this, QStringLiteral("mainSulfate.main.sulfate")};
    AC502_PresencEau& presence_;
};

}
