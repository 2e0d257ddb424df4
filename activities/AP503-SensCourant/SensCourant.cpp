/*
 * Assembles the activity from its description, illustration table and class definitions, and binds
 * screens 2 to 6 to reference members.
 */
#include "activities/AP503-SensCourant/SensCourant.h"
#include "activities/AP503-SensCourant/Classes.h"
#include "activities/AP503-SensCourant/Illustration.h"

using namespace lab;
using namespace lab::fw;

namespace ap503 {

// The base is built first, so descriptionSensCourant receives this object before its screens are
// bound: it may keep the reference but not read them yet.
AP503_SensCourant::AP503_SensCourant(Scope& s)
    : CoquilleActivite(s, descriptionSensCourant(*this), tableIllustration(), definirClasses),
      symboles(ecran<EcranSymboles>(2, *this)),
      moteur(ecran<EcranMoteur>(3, *this)),
      diode(ecran<EcranDiode>(4, *this)),
      polarite(ecran<EcranPolarite>(5, *this)),
      boucle(ecran<EcranBoucle>(6, *this))
{
}

void AP503_SensCourant::miseEnPlaceIndex()
{
    for (const char* nom : {"dipoleB", "dipoleC", "table"}) prop(QString::fromUtf8(nom))->gotoAndStop(1);
    // Set once, when the activity first shows.
    if (reglagesPerspective == 0) {
        racine()->setPerspective(kChampVision, kCentreProjection);
        ++reglagesPerspective;
    }
}

}
