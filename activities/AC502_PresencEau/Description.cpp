// The activity's description: its index, its quiz, and its numbered texts
// (assigned on every entry of the index; a "\n" inside a text is a line break
// of its own; U+00A0 stands before ":", "?", "!" and ";").
#include "activities/AC502_PresencEau/PresencEau.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac502 {

namespace {

// Private to this file, and handed over through d.textes below. The keys are what the code looks
// up: message10 to message14 are named again in introIndex, so a key changes in both places. The
// definitions are numbered in one run rather than by screen: 01 and 02 belong to screen 2, 03 to
// screen 3. The message numbers have gaps, such as 23, so a key cannot be worked out by counting
// rows.
const TexteNumerote kTextes[] = {
    // index introduction
    {"message10", "Dans cette activité, tu vas\u00A0:"},
    {"message11", "1) décrire le test qui permet de reconnaître l'eau\u00A0;"},
    {"message12", "2) déceler la présence d'eau dans des liquides\u00A0;"},
    {"message13", "3) puis dans des aliments solides."},
    {"message14", "4) Enfin, tu pourras tester tes connaissances."},

    // screen 2: blue copper sulfate heated
    {"definition01", "Le sulfate de cuivre est une substance toxique, qui peut être bleue ou blanche."},
    {"definition02", "Le sulfate de cuivre bleu est hydraté\u00A0: il contient de l'eau.\n"
                     "Le sulfate de cuivre blanc est anhydre\u00A0: il ne contient pas d'eau."},
    {"message20", "Le bec Bunsen est placé sous un verre à pied retourné, tenu par un support.\n"
                  "Prends une allumette et allume le bec Bunsen."},
    {"message21", "Prends un peu de sulfate de cuivre bleu, à l'aide d'une cuillère, et chauffe-le."},
    {"message22", "Observe bien.\nQue remarques-tu dans la cuillère\u00A0?\nQue remarques-tu sur les parois du verre\u00A0?"},
    {"message24", "Une buée se forme sur les parois froides du verre\u00A0: c'est de l'eau."},
    {"message25", "Peux-tu expliquer ce qui s'est passé\u00A0?"},

    // screen 3: white copper sulfate and water
    {"definition03", "Le sulfate de cuivre anhydre permet de reconnaître l'eau\u00A0: au contact de l'eau, il devient bleu."},
    {"message30", "Sur la paillasse, il y a une coupelle en verre et un verre à pied rempli d'eau."},
    {"message31", "Prends un peu de sulfate de cuivre anhydre et dépose-le dans la coupelle."},
    {"message32", "A l'aide de la pipette, laisse tomber quelques gouttes d'eau sur le sulfate de cuivre anhydre"},
    {"message33", "Note tes observations."},
    {"message34", "Comment peut-on reconnaître la présence d'eau\u00A0?"},

    // screen 4: six liquids
    {"definition04", "Tous les liquides ne contiennent pas d'eau, mais toutes les boissons en contiennent."},
    {"message40", "Tu vas tester 6 liquides pour savoir s'ils contiennent de l'eau."},
    {"message41", "Chaque coupelle contient du sulfate de cuivre anhydre."},
    {"message42", "Choisis un liquide et dépose quelques gouttes sur le tas correspondant."},
    {"message43", "La limonade, le jus d'orange, le lait et la boisson au cola contiennent de l'eau.\n"
                  "L'huile de table et le white spirit n'en contiennent pas."},
    {"message44", "Que peux-tu dire des boissons\u00A0?"},

    // screen 5: six solid foods
    {"definition05", "La plupart des aliments contiennent de l'eau.\n"
                     "Certains, comme les pâtes, n'en contiennent presque pas\u00A0: on les cuit dans l'eau pour les manger."},
    {"message50", "Des aliments solides sont posés sur la paillasse."},
    {"message51", "Utilise le sulfate de cuivre anhydre pour savoir s'ils contiennent de l'eau."},
};

}

// Builds the description by value, with callbacks that hold a reference to the activity passed in.
// That activity therefore has to outlive the description and its copies.
DescriptionActivite descriptionPresencEau(AC502_PresencEau& a)
{
    DescriptionActivite d;
    // Each option pairs a label with the screen it opens. Screen 3 has no option of its own: the
    // test for water begins at screen 2 and covers both copper sulfate screens.
    d.optionsIndex = {
        {u"Test de reconnaissance de l'eau "_s, 2},
        {u"Déceler la présence d'eau dans des liquides "_s, 4},
        {u"Déceler la présence d'eau dans des solides"_s, 5},
        {u"Répondre aux questions"_s, 6},
    };
    // These are keys into kTextes, not texts. The empty entry leaves a gap between the three
    // numbered parts and the closing line about the quiz.
    d.introIndex = {u"message10"_s, u"message11"_s, u"message12"_s, u"message13"_s, QString(), u"message14"_s};
    // The callbacks run after this function has returned. Capturing a by reference still works
    // then, because it names the caller's object; capturing the local d that way would not.
    d.apercuSurvol = ApercuSurvol{.nombre = 4, .survol = [&a] { a.survoler(); }, .finSurvol = [&a] { a.arreterSurvol(); }};
    d.miseEnPlaceIndex = [&a] { a.miseEnPlaceIndex(); };
    // An empty optional means no duration at all, which is not the same as a duration of zero.
    d.dureeMinuteur = std::nullopt;
    // The bubble stays as the pupil left it, open or closed, from screen to screen.
    d.bulleRefermee = false;
    d.quiz.cheminBanque = u"xml/C502_questPresencEau.xml"_s;
    d.quiz.nombreQuestions = 9;
    d.quiz.illustration = u"imageReponse"_s;
    d.quiz.numeroAvecTotal = false;
    // The array is passed without a separate count, so added rows need no change here. It has
    // static storage and stays valid after d is returned.
    d.textes = kTextes;
    return d;
}

}
