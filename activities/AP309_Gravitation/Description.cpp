// The activity's description: its index, its step timer and its quiz.
#include <span>
#include "activities/AP309_Gravitation/AP309_Gravitation.h"
#include "activities/AP309_Gravitation/Textes.h"

using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ap309 {

DescriptionActivite descriptionGravitation()
{
    DescriptionActivite d;
    d.optionsIndex = {
        {u"Interaction gravitationnelle"_s, 2},
        {u"De quoi dépend l'interaction gravitationnelle ?"_s, 3},
        {u"Effets de la gravitation sur le mouvement des astres"_s, 5},
        {u"Persistance du mouvement rectiligne uniforme"_s, 6},
        {u"Les marées"_s, 7},
        {u"Répondre aux questions"_s, 8},
    };
    d.introIndex = {u"message10"_s, QString(), u"message11"_s, u"message12"_s, u"message13"_s,
                    u"message14"_s, u"message15"_s, QString(), u"message16"_s};
    // No hover preview: the options take neither the hand cursor nor over
    // and out handlers.
    d.apercuSurvol = std::nullopt;
    d.numeroEcranQuestions = 8;
    d.dureeMinuteur = 2;
    d.quiz.cheminBanque = u"xml/QP309_Gravitation.xml"_s;
    d.quiz.nombreQuestions = 14;
    d.quiz.illustration = u"imageReponse"_s;
    d.quiz.numeroAvecTotal = true;
    d.textes = std::span<const TexteNumerote>(kTextes, kNombreTextes);
    return d;
}

}
