// Screen 4: the reactants and products of both combustions, step by step with
// the ruler. Screen 5: the dangers of combustions and two safety rules against
// carbon monoxide, revealed by two numbered pastilles.
#include "activities/AC406_Methane/Etapes.h"
#include "activities/AC406_Methane/controleurActivite.h"
#include <algorithm>
#include "platform/Helpers.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac406 {

namespace {

// One step of the ruler: the four panel lines, the frame and visibility of
// the burner diagram and of the balance, and how many pastilles (each with its
// arrow) the diagram shows.
struct EtapeRegle {
    const char* lignes[4];
    int imageBilan1;
    bool bilan1Visible;
    int imageBilan2;
    bool bilan2Visible;
    int pastillesMontrees;
};

const EtapeRegle kEtapesRegle[] = {
    {{"message40", "message41", "message42", "message43"}, 1, false, 1, false, 0},
    {{"message440", "message441", vide, vide}, 1, true, 1, false, 2},
    {{"message440", "message442", vide, vide}, 1, true, 1, false, 2},
    {{"message440", "message443", "message444", vide}, 1, true, 1, true, 4},
    {{"message450", "message451", vide, vide}, 2, true, 2, false, 2},
    {{"message450", "message452", vide, vide}, 2, true, 2, false, 2},
    {{"message450", "message453", "message454", "message94"}, 2, true, 2, true, 6},
};
constexpr int kDerniereEtapeRegle = 6;
constexpr int kBoutonsRegle = 7;  // btRegle0 .. btRegle6; this ruler has no btRegle0

// The diagram holds four pastilles and arrows on its frame 1, six on frame 2.
int pastillesDuBilan(int image) { return image == 1 ? 4 : 6; }

// The digit of the pressed pastille, at this character of its name ("btAvis2").
constexpr int kPositionChiffreAvis = 6;

}

// ---------------------------------------------------------------- screen 4

void controleurActivite::initialiserImg4()
{
    prop(u"regle"_s)->gotoAndStop(1);
    for (const QString& nom : {u"aniBilan1"_s, u"aniBilan2"_s}) {
        PropRef bilan = prop(nom);
        bilan->gotoAndStop(1);
        bilan->setVisible(false);
    }
    etape = 0;
}

void controleurActivite::actualiserImg4(Event&)
{
    const int s = std::clamp(etapeRegle(u"regle"_s), 0, kDerniereEtapeRegle);
    etape = static_cast<unsigned>(s);
    const EtapeRegle& r = kEtapesRegle[s];

    lignes(r.lignes[0], r.lignes[1], r.lignes[2], r.lignes[3]);
    // Forward one step at a time; at the last step the buttons stay as they are.
    if (s < kDerniereEtapeRegle) regleProgressive(u"regle"_s, s, kBoutonsRegle);

    PropRef bilan1 = prop(u"aniBilan1"_s);
    bilan1->gotoAndStop(r.imageBilan1);
    bilan1->setVisible(r.bilan1Visible);
    PropRef bilan2 = prop(u"aniBilan2"_s);
    bilan2->gotoAndStop(r.imageBilan2);
    bilan2->setVisible(r.bilan2Visible);
    for (int k = 1; k <= pastillesDuBilan(r.imageBilan1); ++k) {
        const bool montree = k <= r.pastillesMontrees;
        bilan1->child(u"pastille%1"_s.arg(k))->setVisible(montree);
        bilan1->child(u"fleche%1"_s.arg(k))->setVisible(montree);
    }
}

// ---------------------------------------------------------------- screen 5

void controleurActivite::initialiserImg5()
{
    etape = 0;
    ctrl1 = false;
    ctrl2 = false;
}

void controleurActivite::actualiserImg5(Event&)
{
    if (!ctrl1 && !ctrl2) lignes("message50", "message51", "message52", "message53");
    else lignes("message54", ctrl1 ? "message541" : vide, ctrl2 ? "message542" : vide, ctrl1 && ctrl2 ? "message95" : vide);

    // A rule once revealed stays: the flags are cleared by the set-up only.
    prop(u"animDanger.plombier"_s)->setVisible(ctrl1);
    prop(u"animDanger.fleche1"_s)->setVisible(ctrl2);
    prop(u"animDanger.fleche2"_s)->setVisible(ctrl2);
}

void controleurActivite::donnerValeurCtrl(Event& e)
{
    switch (digitAt(e.target->name(), kPositionChiffreAvis)) {
    case 1: ctrl1 = true; break;
    case 2: ctrl2 = true; break;
    default: break;
    }
}

}
