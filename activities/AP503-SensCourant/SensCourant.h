#pragma once
#include <QPointF>
#include "activities/AP503-SensCourant/EcranBoucle.h"
#include "activities/AP503-SensCourant/EcranDiode.h"
#include "activities/AP503-SensCourant/EcranMoteur.h"
#include "activities/AP503-SensCourant/EcranPolarite.h"
#include "activities/AP503-SensCourant/EcranSymboles.h"
#include "framework/shell/CoquilleActivite.h"

// The direction of current activity: the symbols of a simple circuit and its
// switch (screen 2), a motor wired to a battery (screen 3), the diode and its
// one-way traffic analogy (screen 4), the diode's two directions found with
// two leads and a lamp (screen 5), the current loop (screen 6), then the quiz
// (screen 7) and its results (screen 8).
namespace ap503 {

class AP503_SensCourant : public lab::fw::CoquilleActivite {
public:
    explicit AP503_SensCourant(lab::Scope& scope);

    // The perspective under which the analogy's signs are posed in 3D, set
    // once for the whole activity.
    static constexpr double kChampVision = 62.410833;
    static constexpr QPointF kCentreProjection{275, 200};
    int reglagesPerspective = 0;

    EcranSymboles& symboles;
    EcranMoteur& moteur;
    EcranDiode& diode;
    EcranPolarite& polarite;
    EcranBoucle& boucle;

    // On every entry of the index.
    void miseEnPlaceIndex();
};

// The activity's settings and numbered texts.
lab::fw::DescriptionActivite descriptionSensCourant(AP503_SensCourant& a);

}
