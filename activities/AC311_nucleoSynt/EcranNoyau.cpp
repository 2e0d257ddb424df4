/*
 * Drives the nucleus screen from the ruler's step alone: initialiserImg restores the props and
 * returns to step 0, then each actualiserImg sets the panel, the atom's frame and the visible
 * cards from etape, so a step looks the same whichever step came before.
 */
#include "activities/AC311_nucleoSynt/EcranNoyau.h"
#include "framework/shell/CoquilleActivite.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac311 {

EcranNoyau::EcranNoyau(CoquilleActivite& a) : Ecran(a)
{
    regle({.chemin = u"regle"_s});
    description.avecReset = false;
    description.miseEnPage = MiseEnPage::secondPanneau;
    description.texteBulle = {u"definition40"_s, u"definition41"_s, u"definition42"_s};
}

void EcranNoyau::initialiserImg()
{
    // The atom at its place with six electrons, the cards hidden: all in the library.
    restaurer({"atoNoyau", "masseNoyau", "symbol1", "symbol2"});
    etape = 0;
    lignes("message40", vide, vide, "message97");
}

void EcranNoyau::actualiserImg(Event&)
{
    if (etape == 0) lignes("message40", vide, vide, "message97");
    if (etape == 1) lignes("message410", "message411", "message412", "message413");
    if (etape == 2) lignes("message420", "message421", "message422", vide);
    if (etape == 3) {
        lignes("message430", garder, "message434", "message94");
        ligneJointe(2, {"message431\n", "message432\n", "message433"});
    }
    const int image = static_cast<int>(etape) + 1;
    // Step 3 needs frame 4; an atom already there is not sent again.
    if (atoNoyau_()->currentFrame() != image) atoNoyau_()->gotoAndStop(image);
    atoNoyau_()->setVisible(true);
    masseNoyau_()->setVisible(etape == 2);
    symbol1_()->setVisible(etape == 3);
    symbol2_()->setVisible(etape == 3);
}

}
