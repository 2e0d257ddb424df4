// The activity's description: its index, its step timer and its quiz.
#include <span>
#include "activities/AC409_ConservMass/AC409_ConservMass.h"

using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac409 {

DescriptionActivite descriptionMasse()
{
    DescriptionActivite d;
    d.optionsIndex = {
        {u"Masse lors d'une dissolution"_s, 2},
        {u"Masse lors d'un changement d'état"_s, 3},
        {u"Masse lors d'une transformation chimique"_s, 4},
        {u"Explications par le modèle moléculaire"_s, 5},
        {u"Répondre aux questions"_s, 6},
    };
    d.introIndex = {u"message10"_s, u"message11"_s, u"message12"_s, u"message13"_s, QString(), u"message14"_s};
    // No preview picture: options 1 to 4 take the hand cursor; option 5 opens
    // the quiz without it.
    d.apercuSurvol = ApercuSurvol::curseurSeul(4);
    d.numeroEcranQuestions = 6;
    d.dureeMinuteur = 2;
    d.quiz.cheminBanque = u"xml/C409_questConservMass.xml"_s;
    d.quiz.nombreQuestions = 10;
    d.quiz.illustration = u"imageReponse"_s;
    d.quiz.numeroAvecTotal = true;
    d.textes = std::span<const TexteNumerote>(kTextes, kNombreTextes);
    return d;
}

}
