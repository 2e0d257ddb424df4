#pragma once
#include <QRectF>
#include <QString>
#include <array>
#include "activities/AP407_LoisU/EcranMesures.h"
#include "activities/AP407_LoisU/EcranVoltmetres.h"
#include "framework/shell/CoquilleActivite.h"

// The laws of voltage: where a voltmeter goes on the schematic of a series
// circuit (screen 2) and of a parallel circuit (screen 4), the measurements
// with a multimeter on the real circuits (screens 3 and 5), then the quiz
// (screen 6) and its results (screen 7).
namespace ap407 {

class AP407_LoisU : public lab::fw::CoquilleActivite {
public:
    explicit AP407_LoisU(lab::Scope& scope);

    // The constant data, given again on every entry of the index.
    static constexpr QRectF kZoneDeplacement2{40, 170, 560, 190};
    static constexpr std::array<const char*, 7> kCibles{"O", "A", "B", "C", "D", "E", "F"};

    QRectF zoneDeplacement2;
    std::array<QString, 7> cibles;

    EcranVoltmetres& serie;
    EcranMesures& mesuresSerie;
    EcranVoltmetres& derivation;
    EcranMesures& mesuresDerivation;

    // On every entry of the index, before the texts.
    void miseEnPlaceIndex();
    // The generator's 6 V (1) or 12 V (2) button, on the measurement screen shown.
    void reglerGenerateur(int k);
};

// The activity's settings and numbered texts.
lab::fw::DescriptionActivite descriptionLoisU(AP407_LoisU& a);
// What the quiz illustration does on its sixteen frames.
lab::fw::TableIllustration tableIllustration();
// The activity's prop classes.
void definirClasses(lab::Scope& scope, AP407_LoisU& a);

}
