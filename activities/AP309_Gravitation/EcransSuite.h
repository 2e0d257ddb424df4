#pragma once
// Screens 5 to 7, not built yet: the motion of the heavenly bodies, the
// persistence of uniform rectilinear motion, the tides. Each shows its
// navigation buttons only, the panel empty.
#include "framework/shell/Ecran.h"

namespace ap309 {

class EcranAVenir : public lab::fw::Ecran {
public:
    explicit EcranAVenir(lab::fw::CoquilleActivite& a) : Ecran(a)
    {
        description.avecReset = false;
        description.avecBulle = false;
        description.avecEtape = false;
    }
    void initialiserImg() override { lignes(lab::fw::vide, lab::fw::vide, lab::fw::vide, lab::fw::vide); }
};

class EcranAstres : public EcranAVenir {
public:
    using EcranAVenir::EcranAVenir;
};

class EcranPersistance : public EcranAVenir {
public:
    using EcranAVenir::EcranAVenir;
};

class EcranMarees : public EcranAVenir {
public:
    explicit EcranMarees(lab::fw::CoquilleActivite& a) : EcranAVenir(a)
    {
        description.etiquetteSuite = QStringLiteral("Répondre aux questions");
    }
};

}
