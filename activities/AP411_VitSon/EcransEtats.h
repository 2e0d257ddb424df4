#pragma once
// Screens 5 and 6, not built yet: the podium of the states and the
// molecular models. Each shows its navigation buttons, the panel empty.
#include "activities/AP411_VitSon/AP411_VitSon.h"
#include "framework/shell/Ecran.h"

namespace ap411 {

class EcranPodium : public lab::fw::Ecran {
public:
    explicit EcranPodium(lab::fw::CoquilleActivite& a) : Ecran(a)
    {
        description.etiquetteSuite = QStringLiteral("Poursuivre l'activité");
        description.avecReset = false;
        description.texteBulle = {QStringLiteral("definition50")};
    }
    void initialiserImg() override
    {
        etape = 0;
        lignes(lab::fw::vide, lab::fw::vide, lab::fw::vide, lab::fw::vide);
    }
};

class EcranModeles : public lab::fw::Ecran {
public:
    explicit EcranModeles(lab::fw::CoquilleActivite& a) : Ecran(a)
    {
        description.etiquetteSuite = QStringLiteral("Répondre aux questions");
        description.avecReset = false;
        description.texteBulle = {QStringLiteral("definition50")};
    }
    void initialiserImg() override
    {
        cacherTableau(activite);
        etape = 0;
        lignes(lab::fw::vide, lab::fw::vide, lab::fw::vide, lab::fw::vide);
    }
};

}
