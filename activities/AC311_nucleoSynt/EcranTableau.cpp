/*
 * Writes the same fixed panel at set-up and on each update, with no state of its own;
 * initialiserImg first restores the table, which handles the pointer without the screen.
 */
#include "activities/AC311_nucleoSynt/EcranTableau.h"
#include "framework/shell/CoquilleActivite.h"

using namespace lab;
using namespace lab::fw;

namespace ac311 {

EcranTableau::EcranTableau(CoquilleActivite& a) : Ecran(a)
{
    description.avecReset = false;
    description.avecBulle = false;
    // No steps here: the step label is hidden.
    description.avecEtape = false;
}

void EcranTableau::initialiserImg()
{
    restaurer({"mendel"});
    lignes("message50", "message51", "message91", vide);
}

void EcranTableau::actualiserImg(Event&) { lignes("message50", "message51", "message91", vide); }

}
