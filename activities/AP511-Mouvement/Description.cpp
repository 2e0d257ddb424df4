// The activity's description: its index with the hover preview, its step
// timer and its quiz.
#include "activities/AP511-Mouvement/Mouvement.h"
#include "activities/AP511-Mouvement/Textes.h"

using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ap511 {

DescriptionActivite descriptionMouvement(AP511_Mouvement& a)
{
    DescriptionActivite d;
    d.optionsIndex = {
        {u"Notion de référentiel "_s, 2},
        {u"Trajectoire"_s, 4},
        {u"Différents mouvements"_s, 6},
        {u"Répondre aux questions"_s, 8},
    };
    d.introIndex = {u"message10"_s, u"message11"_s, u"message12"_s, u"message13"_s, QString(), u"message14"_s};
    // Over any option the balloons of the index picture drift; out, they
    // stay where they are.
    ApercuSurvol apercu;
    apercu.nombre = 4;
    apercu.survol = [&a] { a.prop(u"aniDepart.ballons"_s)->play(); };
    apercu.finSurvol = [&a] { a.prop(u"aniDepart.ballons"_s)->stop(); };
    d.apercuSurvol = apercu;
    d.miseEnPlaceIndex = [&a] { a.miseEnPlaceIndex(); };
    d.numeroEcranQuestions = 8;
    d.dureeMinuteur = 2;
    d.quiz.cheminBanque = u"xml/P511_questMouvement.xml"_s;
    d.quiz.nombreQuestions = 17;
    d.quiz.illustration = u"imageReponse"_s;
    d.quiz.numeroAvecTotal = false;
    d.quiz.nettoyageQuestions.viderLignes = true;
    d.textes = std::span<const TexteNumerote>(kTextes, kNombreTextes);
    return d;
}

}
