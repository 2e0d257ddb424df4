/*
 * Reveals two safety rules in whichever order the pupil presses the pastilles. donnerValeurCtrl
 * turns a press into a flag, and actualiserImg rebuilds the panel lines and the visible props from
 * both flags, so the handler touches no display itself. The closing line, message95, needs both
 * flags.
 */
#include "activities/AC406_Methane/EcranDangers.h"
#include "framework/shell/CoquilleActivite.h"
#include "platform/Helpers.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac406 {

namespace {
// The digit of the pressed pastille, at this character of its name ("btAvis2").
constexpr int kPositionChiffreAvis = 6;
}

EcranDangers::EcranDangers(CoquilleActivite& a) : Ecran(a)
{
    description.etiquetteSuite = u"Répondre aux questions"_s;
    description.texteBulle = {u"definition50"_s, u"definition51"_s, u"definition52"_s};
    // The pastilles give their own cursor.
    for (const QString& b : {u"btAvis1"_s, u"btAvis2"_s})
        vivants_.ligne(b, nullptr, {{EventType::Press, this, &EcranDangers::donnerValeurCtrl}}, Vivacite::gestionnaires);
}

void EcranDangers::initialiserImg()
{
    etape = 0;
    regle1_ = false;
    regle2_ = false;
}

void EcranDangers::actualiserImg(Event&)
{
    if (!regle1_ && !regle2_) lignes("message50", "message51", "message52", "message53");
    else lignes("message54", regle1_ ? "message541" : vide, regle2_ ? "message542" : vide, regle1_ && regle2_ ? "message95" : vide);

    animDangerPlombier_()->setVisible(regle1_);
    animDangerFleche1_()->setVisible(regle2_);
    animDangerFleche2_()->setVisible(regle2_);
}

void EcranDangers::donnerValeurCtrl(Event& e)
{
    // In "btAvis2" the letters fill characters 0 to 5, so the digit is character 6 and sets
    // regle2_. Other digits change nothing.
    switch (digitAt(e.target->name(), kPositionChiffreAvis)) {
    case 1: regle1_ = true; break;
    case 2: regle2_ = true; break;
    default: break;
    }
}

}
