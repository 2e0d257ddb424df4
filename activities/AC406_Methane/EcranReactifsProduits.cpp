#include "activities/AC406_Methane/EcranReactifsProduits.h"
#include <algorithm>
#include <iterator>
#include "framework/shell/CoquilleActivite.h"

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
constexpr int kDerniereEtapeRegle = static_cast<int>(std::size(kEtapesRegle)) - 1;

// The diagram holds four pastilles and arrows on its frame 1, six on frame 2.
int pastillesDuBilan(int image) { return image == 1 ? 4 : 6; }

}

EcranReactifsProduits::EcranReactifsProduits(CoquilleActivite& a) : Ecran(a)
{
    description.avecReset = false;  // the ruler takes the place of a reset
    description.texteBulle = {u"definition40"_s, QString(), u"definition41"_s, u"definition42"_s,
                              QString(), u"definition43"_s, u"definition44"_s};
    // Forward one step at a time.
    regle({.chemin = u"regle"_s, .progressive = true}).changement = [this](int s) { montrerEtape(s); };
}

void EcranReactifsProduits::initialiserImg()
{
    restaurer({"aniBilan1", "aniBilan2"});
    etape = 0;
}

void EcranReactifsProduits::montrerEtape(int etapeRegle)
{
    const int s = std::clamp(etapeRegle, 0, kDerniereEtapeRegle);
    const EtapeRegle& r = kEtapesRegle[s];
    lignes(r.lignes[0], r.lignes[1], r.lignes[2], r.lignes[3]);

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

}
