// The activity's description: its index, its quiz; no step timer.
#include <span>
#include "activities/AC311_nucleoSynt/AC311_nucleoSynt.h"
#include "activities/AC311_nucleoSynt/Textes.h"

using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac311 {

DescriptionActivite descriptionNucleoSynt()
{
    DescriptionActivite d;
    d.optionsIndex = {
        {u"Structure de l'atome"_s, 2},
        {u"Structure du noyau"_s, 4},
        {u"La classification périodique des éléments"_s, 5},
        {u"Réaction de fusion des noyaux dans une étoile"_s, 6},
        {u"Réaction de fission des noyaux dans une centrale nucléaire "_s, 7},
        {u"Répondre aux questions"_s, 8},
    };
    d.introIndex = {u"message10"_s, u"message11"_s, u"message12"_s, u"message13"_s,
                    u"message14"_s, u"message15"_s, QString(), u"message16"_s};
    // No hover preview: the options take neither the hand cursor nor over
    // and out handlers.
    d.apercuSurvol = std::nullopt;
    d.numeroEcranQuestions = 8;
    d.dureeMinuteur = std::nullopt;
    d.quiz.cheminBanque = u"xml/QC311_nucleoSynthese.xml"_s;
    d.quiz.nombreQuestions = 21;
    d.quiz.illustration = u"imageReponse"_s;
    d.quiz.numeroAvecTotal = true;
    d.textes = std::span<const TexteNumerote>(kTextes, kNombreTextes);
    return d;
}

}
