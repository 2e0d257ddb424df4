/*
 * Drives the panel text and the anim5 picture from the ruler: initialiserImg restores the props
 * and shows step 0, then actualiserImg sets both again from the current step on each call, so no
 * event for a step change is needed.
 */
#include "activities/AC409_ConservMass/EcranModele.h"
#include <algorithm>
#include <iterator>
#include "framework/shell/CoquilleActivite.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac409 {

namespace {
// The panel lines of each step; anim5 shows the ruler's frame.
const char* const kLignes[][4] = {
    {"message50", vide, "message51", "message92"},
    {"message52", vide, vide, vide},
    {"message53", vide, vide, vide},
    {"message54", vide, vide, vide},
};
// Taken from the table's size, so an added row moves the cap by itself: four rows give 3.
constexpr unsigned kDerniereEtape = static_cast<unsigned>(std::size(kLignes)) - 1;
}

EcranModele::EcranModele(CoquilleActivite& a) : Ecran(a)
{
    description.etiquetteSuite = u"Répondre aux questions"_s;
    description.avecReset = false;
    // The empty fifth entry separates the four lines on physical transformations from the four on
    // chemical ones.
    description.texteBulle = {u"definition50"_s, u"definition51"_s, u"definition52"_s, u"definition53"_s,
                              QString(), u"definition55"_s, u"definition56"_s, u"definition57"_s, u"definition58"_s};
    regle({.chemin = u"regle"_s});
}

void EcranModele::initialiserImg()
{
    restaurer({"anim5", "regle"});
    prop(u"paillasse"_s)->setVisible(false);
    etape = 0;
    lignes(kLignes[0][0], kLignes[0][1], kLignes[0][2], kLignes[0][3]);
}

void EcranModele::actualiserImg(Event&)
{
    // etape indexes kLignes, so it is capped at the last row: a step of 5 would read row 3 instead
    // of running past the table.
    const unsigned s = std::min(etape, kDerniereEtape);
    lignes(kLignes[s][0], kLignes[s][1], kLignes[s][2], kLignes[s][3]);
    // Ruler steps count from 0 and frames from 1: step 2 shows frame 3.
    anim5_()->gotoAndStop(regle()->etape() + 1);
}

}
