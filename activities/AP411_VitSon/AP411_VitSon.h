#pragma once
// The speed of sound activity, module "AP411_VitSon": speed and its units
// (screen 2), the speed of sound measured in air with two microphones and in
// a wooden ruler with two sensors (screens 3 and 4), the podium of the states
// (screen 5), the molecular models of gas, liquid and solid (screen 6), then
// the quiz (screens 7 and 8).
#include <QPointF>
#include <QString>
#include "framework/quiz/Illustration.h"
#include "framework/shell/CoquilleActivite.h"

namespace ap411 {

class AP411_VitSon : public lab::fw::CoquilleActivite {
public:
    explicit AP411_VitSon(lab::Scope& scope);
};

// The speed table, and where it waits hidden off screen 5.
inline const QString kTableau = QStringLiteral("tableauVitSon");
inline constexpr QPointF kPointTableauCache{650, 0};
void cacherTableau(const lab::fw::CoquilleActivite& a);

lab::fw::DescriptionActivite descriptionVitSon(lab::fw::CoquilleActivite& a);

// The activity's prop classes (the clapping hands, the pencil hand).
void definirClasses(lab::Scope& scope);

// What the quiz illustration does on each frame.
lab::fw::TableIllustration tableIllustration();

}
