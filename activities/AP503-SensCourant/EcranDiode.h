#pragma once
#include "framework/shell/Ecran.h"

namespace ap503 {

// Screen 4: the diode by the analogy of a one-way barrier for cars, then its
// schematics, step by step on the ruler.
class EcranDiode : public lab::fw::Ecran {
public:
    explicit EcranDiode(lab::fw::CoquilleActivite& a);
    void initialiserImg() override;
    void gestionnairesPermanents() override;
    void actualiserImg(lab::Event& e) override;

    void presserBouton(lab::Event& e);
    void relacherBouton(lab::Event& e);

    // Frames of the car's run that the screen reads.
    static constexpr int kVoiturePassee = 40;
    bool relache = false;  // no ruler button held since the last press

private:
    // The props the update reads on every tick.
    lab::fw::PropEcran antiRetour_{*this, QStringLiteral("antiRetour")};
    lab::fw::PropEcran schemaDiode_{*this, QStringLiteral("schemaDiode")};
    lab::fw::PropEcran fleche_{*this, QStringLiteral("schemaDiode.fleche")};
    lab::fw::PropEcran diode_{*this, QStringLiteral("schemaDiode.animDiode1")};
    lab::fw::PropEcran lampeDiode_{*this, QStringLiteral("schemaDiode.animDiode1.lampe")};
    lab::fw::PropEcran equivalent_{*this, QStringLiteral("schemaDiode.animDiode2")};
    lab::fw::PropEcran interrupteurEquivalent_{*this, QStringLiteral("schemaDiode.animDiode2.interrupteur")};
    lab::fw::PropEcran lampeEquivalent_{*this, QStringLiteral("schemaDiode.animDiode2.lampe")};
    // The car put where a held ruler button keeps it.
    void poserVoitureTenue(int imageRegle);
};

}
