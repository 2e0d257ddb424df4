// The activity's description: its index, its quiz, and its numbered texts
// (assigned on every entry of the index; a "\n" inside a text is a line break
// of its own; U+00A0 stands before ":", "?", "!" and ";").
#include "activities/AC406_Methane/AC406_Methane.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac406 {

namespace {

// Screens ask for these rows by name, as EcranCombustionComplete does with lignes("message201",
// ...) and texteBulle, so a renamed row must be renamed there too; the compiler sees only strings.
// Some texts share the display: message222 joins message221 without replacing it, and message230
// appears first on the fourth line, then alone on the first, so its wording must suit both. The
// numbers written inside the texts run on from one row to another: 1) and 2) in message441
// continue with 3) and 4) in message443, and message451 continues in message453 up to 6). A body
// added to one row shifts the numbers in the next.
const TexteNumerote kTextes[] = {
    // index introduction
    {"message10", "Dans cette activité, tu vas\u00A0: "},
    {"message11", "- réaliser la combustion complète du méthane\u00A0;"},
    {"message12", "- et sa combustion incomplète\u00A0;"},
    {"message13", "- identifier les réactifs et les produits\u00A0;"},
    {"message14", "- connaître les dangers d'une combustion incomplète."},
    {"message15", "Enfin, tu pourras tester tes connaissances."},

    // definitions, in the bubble of their screen
    {"definition21", "Test de l'eau\u00A0: le sulfate de cuivre anhydre, blanc, devient bleu au contact de l'eau."},
    {"definition22", "Test du dioxyde de carbone\u00A0: l'eau de chaux se trouble."},
    {"definition23", "La combustion complète du méthane forme 2 corps\u00A0: de l'eau et du dioxyde de carbone."},
    {"definition31", "S'il y a assez de dioxygène pour brûler tout le gaz, la combustion est complète."},
    {"definition32", "Elle produit alors de l'eau et du dioxyde de carbone."},
    {"definition33", "S'il n'y a pas assez de dioxygène pour brûler tout le gaz, la combustion est incomplète."},
    {"definition34", "Elle produit alors de l'eau et du dioxyde de carbone, mais aussi du carbone et du monoxyde de carbone."},
    {"definition40", "La combustion du méthane (ou du butane) dans l'air est une transformation chimique."},
    {"definition41", "S'il y a assez de dioxygène, la combustion est complète\u00A0:"},
    {"definition42", "le méthane réagit avec le dioxygène pour donner de l'eau et du dioxyde de carbone."},
    {"definition43", "S'il n'y a pas assez de dioxygène, la combustion est incomplète\u00A0:"},
    {"definition44", "le méthane réagit avec le dioxygène pour donner de l'eau, du dioxyde de carbone, du carbone et parfois du monoxyde de carbone."},
    {"definition50", "Les combustions sont dangereuses\u00A0: incendie, explosion, asphyxie."},
    {"definition51", "Une combustion incomplète fait courir un risque d'intoxication au monoxyde de carbone, un gaz incolore, inodore et mortel."},
    {"definition52", "Il faut respecter des règles de sécurité pour éviter tous ces dangers."},

    // screen 2: complete combustion
    {"message201", "Tu vas réaliser la combustion du méthane. "},
    {"message202", "Commence par allumer le bec Bunsen."},
    {"message220", "Prends la soucoupe transparente et retourne-la au-dessus de la flamme."},
    {"message221", "Observe la buée qui se forme sur la soucoupe."},
    {"message222", "Repose la soucoupe pour y mettre un peu de sulfate de cuivre anhydre."},
    {"message223", "Mets un peu de sulfate de cuivre anhydre dans la soucoupe."},
    {"message224", "Comment se comporte le sulfate de cuivre\u00A0?\nQue peux-tu en déduire\u00A0?"},
    {"message230", "Prends ensuite le tube à essai et retourne-le au-dessus de la flamme."},
    {"message231", "Repose le tube sur son support pour y verser un peu d'eau de chaux"},
    {"message232", "Verse un peu d'eau de chaux dans le tube à essai."},
    {"message233", "Comment se comporte l'eau de chaux\u00A0?\nQue peux-tu en déduire\u00A0?"},

    // screen 3: incomplete combustion
    {"message300", "Le bec Bunsen est déjà allumé. "},
    {"message301", "Sa virole est ouverte.\nDe quelle couleur est la flamme\u00A0?"},
    {"message310", "Utilise la loupe pour observer la position de la virole."},
    {"message311", "La virole est ouverte\u00A0: elle laisse entrer l'air dans la cheminée."},
    {"message312", "Le méthane se mélange au dioxygène\u00A0: la flamme est bleue.\n"
                   "La combustion est complète, elle produit de l'eau et du dioxyde de carbone."},
    {"message330", "Ferme la virole du bec Bunsen."},
    {"message331", "De quelle couleur est la flamme\u00A0?\nRemarque la fumée noire au-dessus de la flamme."},
    {"message340", "Prends la seconde soucoupe, à droite, et retourne-la au-dessus de la flamme."},
    {"message341", "Qu'observes-tu sur la soucoupe\u00A0?"},
    {"message350", "Observe la virole à la loupe pour en savoir plus."},
    {"message351", "La virole est fermée\u00A0: l'air n'entre plus dans la cheminée."},
    {"message352", "Le méthane ne rencontre le dioxygène de l'air qu'à la sortie de la cheminée\u00A0:\n"
                   "la combustion est incomplète."},
    {"message353", "La flamme est jaune car la combustion produit du carbone (la fumée noire)\n"
                   "et parfois un gaz invisible et dangereux, le monoxyde de carbone."},

    // screen 4: reactants and products
    {"message40", "On reconnaît une réaction chimique quand des corps disparaissent\net que d'autres corps se forment."},
    {"message41", "Les corps qui disparaissent sont appelés les «\u00A0réactifs\u00A0»."},
    {"message42", "Ceux qui se forment sont appelés les «\u00A0produits\u00A0»."},
    {"message43", "Procède étape par étape, à l'aide de la règle ci-contre, pour les identifier."},
    {"message440", "Cas d'une combustion complète \n"},
    {"message441", "Au début, 2 corps sont présents\u00A0:\n"
                   "1) le méthane, qui arrive par le tuyau d'alimentation\u00A0;\n"
                   "2) le dioxygène de l'air, qui passe par la virole ouverte."},
    {"message442", "Pendant l'expérience, le dioxygène se mélange au méthane\n"
                   "dans la cheminée du bec.\n"
                   "Le mélange brûle avec une flamme bleue."},
    {"message443", "À la fin, des corps se sont formés\u00A0:\n3) de l'eau (la buée)\u00A0;\n4) du dioxyde de carbone."},
    {"message444", "Conclusion\u00A0: le méthane réagit avec le dioxygène\npour donner de l'eau et du dioxyde de carbone."},
    {"message450", "Cas d'une combustion incomplète \n"},
    {"message451", "Au début, 2 corps sont présents\u00A0:\n"
                   "1) le méthane, qui arrive par le tuyau d'alimentation\u00A0;\n"
                   "2) le dioxygène de l'air, présent à la sortie du bec."},
    {"message452", "Pendant l'expérience, il n'y a que du méthane dans la cheminée.\n"
                   "En sortant du bec, il se mélange au peu de dioxygène\n"
                   "qu'il rencontre.\n"
                   "Il brûle alors avec une flamme jaune."},
    {"message453", "À la fin, des corps se sont formés\u00A0:\n"
                   "3) de l'eau\u00A0;\n"
                   "4) un peu de dioxyde de carbone\u00A0;\n"
                   "5) du carbone (la fumée)\u00A0;\n"
                   "6) et parfois du monoxyde de carbone."},
    {"message454", "Conclusion\u00A0: le méthane réagit avec le dioxygène pour donner de l'eau,\n"
                   "du dioxyde de carbone, du carbone et du monoxyde de carbone."},

    // screen 5: dangers
    {"message50", "Une combustion est dangereuse\u00A0: incendie, explosion, asphyxie par la fumée."},
    {"message51", "Incomplète, elle produit du monoxyde de carbone, mortel, invisible et inodore."},
    {"message52", "Pour éviter les dégagements de monoxyde de carbone,\nil faut respecter au moins\n2 règles de sécurité."},
    {"message53", "Clique sur les 2 pastilles numérotées\npour les découvrir."},
    {"message54", "Pour éviter les dégagements de monoxyde de carbone,\nil faut respecter au moins 2 règles de sécurité\u00A0:"},
    {"message541", "1 - Faire entretenir chaque année les appareils de chauffage\npar un professionnel."},
    {"message542", "2 - Vérifier que les aérations proches de ces appareils\nne sont pas bouchées."},
};

}

// Gathers what the shell needs to run the activity: the index options, the set-up of the index,
// the quiz and the texts. Nothing is displayed here; the function fills a value and returns it.
// The activity is taken by reference and kept by the closure below, so it must outlive the
// description and any copy of it.
DescriptionActivite descriptionMethane(AC406_Methane& a)
{
    DescriptionActivite d;
    // Each option pairs its label with the number of the screen it opens. Numbering starts at 2,
    // so the first option leads to screen 2 and the fifth to screen 6, where the quiz begins.
    // Moving a screen means changing its number here, as nothing derives it from the order of the
    // list.
    d.optionsIndex = {
        {u"Combustion complète du méthane"_s, 2},
        {u"Combustion incomplète"_s, 3},
        {u"Identifier les réacifs et les produits"_s, 4},
        {u"Dangers d'une combustion incomplète"_s, 5},
        {u"Répondre aux questions"_s, 6},
    };
    // The index burner turns blue while an option is hovered.
    d.apercuSurvol = ApercuSurvol{.prop = u"bunsen0"_s};
    // The props are looked up when the closure runs, not when the description is built, so the
    // function can be called before the index is on display. The closure holds only a reference to
    // the activity.
    d.miseEnPlaceIndex = [&a] {
        // The burner is put on its frame before its valve is set, so the valve is looked up among
        // the children of the frame that stays. Frame 1 also undoes what a hovered option may have
        // left on the burner.
        a.prop(u"bunsen0"_s)->gotoAndStop(1);
        // On the burner of screen 2, frame 2 of the valve is the open position: tournerVanne sets
        // 2 to open and 1 to close.
        a.prop(u"bunsen0.vanne"_s)->gotoAndStop(2);
    };
    // The questions come from a file of their own, named here by a relative path; the texts in the
    // table above are not part of them.
    d.quiz.cheminBanque = u"xml/C406_questMethane.xml"_s;
    // Written by hand and not counted from the question file, so the two have to be changed
    // together.
    d.quiz.nombreQuestions = 13;
    // The name of the prop that carries the picture, given as text like the other prop names; what
    // its frames reveal is set apart, in tableIllustration.
    d.quiz.illustration = u"imageReponse"_s;
    // The table has static storage, so the texts remain valid after this function returns, even
    // for a holder that only refers to them.
    d.textes = kTextes;
    return d;
}

}
