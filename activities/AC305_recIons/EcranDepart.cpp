/*
 * Puts the activity back to its initial state on each entry of the start screen: no reagent
 * chosen, a fresh summary, tubes and bottles labelled. Its two buttons then hand over to the
 * controller, one for the reagent bench and one straight for the quiz.
 */
#include "activities/AC305_recIons/EcranDepart.h"
#include "activities/AC305_recIons/AC305_recIons.h"
#include "activities/AC305_recIons/Textes.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace ac305 {

void EcranDepart::entrer()
{
    c_.racine()->stop();
    c_.experienceNaOH = false;
    c_.experienceAgNO3 = false;
    c_.nouveauBilan();
    // Tubes are named from 1 while the frame tables run from 0: tub1 takes entry 0 and tub6 entry
    // 5.
    for (int k = 1; k <= 6; ++k) {
        PropRef t = c_.prop(u"tub"_s + QString::number(k));
        t->child(u"liquide"_s)->gotoAndStop(kCadreLiquide[static_cast<std::size_t>(k - 1)]);
        t->child(u"etiquette"_s)->gotoAndStop(kCadreEtiquette[static_cast<std::size_t>(k - 1)]);
    }
    c_.prop(u"flaconNaOH.etiquette"_s)->setText(kProduitFlacon1);
    c_.prop(u"flaconAgNO3.etiquette"_s)->setText(kProduitFlacon2);
    PropRef debut1 = c_.prop(u"btDebut1"_s);
    PropRef debut2 = c_.prop(u"btDebut2"_s);
    debut1->child(u"texteOption"_s)->setText(kCommencer);
    debut2->child(u"texteOption"_s)->setText(kRepondre);
    debut1->setHandCursor(true);
    debut2->setHandCursor(true);
    debut1->on(EventType::Click, this, &EcranDepart::commencerExperiences);
    debut2->on(EventType::Click, this, &EcranDepart::directAuxQuestions);
}

void EcranDepart::commencerExperiences(Event&) { c_.allerEcran(AC305_recIons::kEcranReactifs); }

void EcranDepart::directAuxQuestions(Event&) { c_.allerEcran(AC305_recIons::kEcranQuestions); }

}
