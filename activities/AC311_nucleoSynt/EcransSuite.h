#pragma once
// Screens 5 to 7, not built yet: the periodic table, fusion in a star,
// fission in a power station. Each shows its navigation buttons and its
// panel in `affichage`.
#include "framework/shell/Ecran.h"

namespace ac311 {

class EcranAVenir : public lab::fw::Ecran {
public:
    explicit EcranAVenir(lab::fw::CoquilleActivite& a) : Ecran(a)
    {
        description.avecReset = false;
        description.avecEtape = false;
    }
    void initialiserImg() override { lignes(lab::fw::vide, lab::fw::vide, lab::fw::vide, lab::fw::vide); }
};

class EcranTableau : public EcranAVenir {
public:
    explicit EcranTableau(lab::fw::CoquilleActivite& a) : EcranAVenir(a) { description.avecBulle = false; }
};

class EcranFusion : public EcranAVenir {
public:
    explicit EcranFusion(lab::fw::CoquilleActivite& a) : EcranAVenir(a)
    {
        description.texteBulle = {QStringLiteral("definition60"), QString(), QStringLiteral("definition61"),
                                  QStringLiteral("definition62"), QString(), QStringLiteral("definition63")};
    }
};

class EcranFission : public EcranAVenir {
public:
    explicit EcranFission(lab::fw::CoquilleActivite& a) : EcranAVenir(a)
    {
        description.etiquetteSuite = QStringLiteral("Répondre aux questions");
        description.texteBulle = {QStringLiteral("definition70"), QStringLiteral("definition71"),
                                  QStringLiteral("definition72"), QString(), QStringLiteral("definition73")};
    }
};

}
