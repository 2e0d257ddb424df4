// The activity's description: its index, its quiz, and its numbered texts
// (assigned on every entry of the index; a "\n" inside a text is a line break
// of its own; U+00A0 stands before ":", "?", "!" and ";" and between a number
// and its unit).
#include "activities/AC507_EtatsolLiq/EtatsolLiq.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ac507 {

namespace {

// The screens ask for these texts by key, so a key renamed here must be renamed in their calls to
// lignes and in their texteBulle lists. In a message key the first digit is the screen and the
// second the place in its sequence: message42 is a text of screen 4, message10 to message15 belong
// to the index. Text can be reworded freely, but the temperatures quoted must agree with the
// read-outs: definition02 gives 0 °C, the plateau in EcranCongelation, and definition06 about 6
// °C, where EcranCorpsPur shows 5,8 °C.
const TexteNumerote kTextes[] = {
    // index introduction
    {"message10", "Dans cette activité, tu vas\u00A0:"},
    {"message11", "- connaître la température de fusion et de solidification de l'eau pure\u00A0;"},
    {"message12", "- représenter sur un graphique les variations de la température\u00A0;"},
    {"message13", "- comparer les graphiques de solidification d'un corps pur et d'un mélange\u00A0;"},
    {"message14", "- vérifier comment varient la masse et le volume lors d'un changement d'état."},
    {"message15", "- Enfin, tu pourras tester tes connaissances."},

    // definitions, in the bubble
    {"definition01", "Au-dessus de 0\u00A0°C, l'eau pure est liquide.\nAu-dessous de 0\u00A0°C, elle est solide."},
    {"definition02", "L'eau pure se solidifie à une température constante\u00A0: 0\u00A0°C.\n"
                     "C'est aussi la température de fusion de la glace."},
    {"definition03", "L'eau de mer est un mélange\u00A0: elle contient plusieurs constituants (de l'eau, du sel et d'autres)."},
    {"definition04", "L'eau de mer se transforme en glace entre -1\u00A0°C et -5\u00A0°C, selon la quantité de sel dissous."},
    {"definition05", "Le cyclohexane est un produit fabriqué à partir du pétrole. C'est un corps pur\u00A0: "
                     "il n'est formé que d'une seule substance."},
    {"definition06", "Comme tous les corps purs, il se solidifie à une température constante "
                     "(environ 6\u00A0°C pour le cyclohexane)."},

    // screen 2: freezing of pure water (and the stopwatch texts of screen 3)
    {"message20", "Tu vas mesurer la température de l'eau pendant sa transformation en glace."},
    {"message21", "Verse un peu d'eau distillée (eau pure) dans le tube à essais."},
    {"message22", "Place ensuite le tube dans le bécher contenant un mélange réfrigérant (glace + sel)."},
    {"message23", "Enfin, plonge le thermomètre dans le tube et prépare-toi à déclencher le chronomètre."},
    {"message24", "Toutes les minutes, note sur ta fiche\u00A0:\n"
                  "- la température indiquée par le thermomètre\u00A0;\n"
                  "- l'état du contenu du tube."},
    {"message25", "Si tu es prêt, déclenche le chronomètre."},
    {"message26", "Note la température toutes les minutes."},
    {"message27", "Que contient le tube\u00A0?\n- de l'eau\u00A0;\n- de la glace\u00A0;\n- un mélange d'eau et de glace."},
    {"message28", "L'expérience est terminée."},

    // screen 3: melting of ice
    {"message30", "Le portoir a été remplacé par un second bécher, qui contient de l'eau chaude."},
    {"message31", "Tu vas mesurer la température de la glace pendant sa fusion."},
    {"message32", "Enlève le tube du mélange réfrigérant pour le placer dans le bécher d'eau chaude."},
    {"message33", "Le thermomètre et le tube sont pris ensemble dans la glace."},
    {"message34", "Prépare toi à déclencher le chronomètre."},

    // screen 4: pure body and mixture
    {"message40", "À l'aide d'un ordinateur, tu vas comparer les changements d'état\n"
                  "d'un corps pur (le cyclohexane) et d'un mélange (l'eau de mer)."},
    {"message41", "Les deux tubes sont vides\u00A0; ils plongent chacun dans un bécher de mélange réfrigérant."},
    {"message42", "Verse un peu de cyclohexane dans le tube de gauche."},
    {"message43", "Déplace le capteur de température dans le tube."},
    {"message44", "Lance l'acquisition à l'aide du clavier de l'ordinateur."},
    {"message45", "Observe comment varie la température\net regarde le liquide dans le tube."},
    {"message46", "La courbe présente-t-elle un palier de température\u00A0?\nSi oui, à quelle température\u00A0?"},
    {"message47", "Verse maintenant un peu d'eau de mer dans le tube de droite."},

    // screen 5: mass and volume
    {"message50", "La masse et le volume changent-ils lors d'un changement d'état\u00A0?"},
    {"message51", "Commence par mettre la balance en marche."},
    {"message52", "Place ensuite l'éprouvette graduée sur la balance."},
    {"message53", "Appuie éventuellement sur le bouton \"Tare\".\nVerse ensuite un peu d'eau dans l'éprouvette graduée."},
    {"message54", "Note le volume du liquide et sa masse."},
    {"message55", "Déplace l'éprouvette dans le mélange réfrigérant."},
    {"message56", "Observe comment évolue le liquide dans l'éprouvette."},
    {"message57", "L'eau s'est transformée en glace.\nReplace à nouveau l'éprouvette graduée sur la balance."},
    {"message58", "Note le volume de la glace et sa masse."},
    {"message59", "Que peux-tu dire de la masse et du volume lors d'un changement d'état\u00A0?"},
};

}

// Fills a new description and returns it by value. The activity is only captured by reference in
// the callbacks, and none of its methods is called here, so this function needs nothing from it
// but its address. In return, the activity must live as long as the description and any copy of
// its callbacks.
DescriptionActivite descriptionEtatsolLiq(AC507_EtatsolLiq& a)
{
    DescriptionActivite d;
    // Each entry pairs a label with the number of the screen it leads to. The numbers start at 2,
    // so the third option, on the pure body and the mixture, goes to screen 4, and the last goes
    // to 6, where the quiz begins. Reordering the labels means moving their numbers with them.
    d.optionsIndex = {
        {u"Congélation de l'eau pure"_s, 2},
        {u"Fusion de la glace"_s, 3},
        {u"Corps pur et mélange"_s, 4},
        {u"Masse et volume"_s, 5},
        {u"Répondre aux questions"_s, 6},
    };
    // Two callbacks serve the preview, one for the start of the hover and one for its end;
    // whatever survoler sets moving is for arreterSurvol to put back.
    d.apercuSurvol = ApercuSurvol{.nombre = 5, .survol = [&a] { a.survoler(); }, .finSurvol = [&a] { a.arreterSurvol(); }};
    // Wrapped in a lambda so that the setup waits until the index is entered. A direct call here
    // would run it once, while the description is being built.
    d.miseEnPlaceIndex = [&a] { a.miseEnPlaceIndex(); };
    // An empty optional, not a duration of zero: this activity gives no timer length at all.
    d.dureeMinuteur = std::nullopt;
    // The bubble keeps the frame the pupil left it on, from screen to screen.
    d.bulleRefermee = false;
    // The questions are kept in the XML file, apart from the texts above, so their wording is
    // edited there. The count below is a literal: adding questions to the file does not change it.
    d.quiz.cheminBanque = u"xml/C507_questEtatSolLiq.xml"_s;
    d.quiz.nombreQuestions = 13;
    d.quiz.illustration = u"imageReponse"_s;
    d.quiz.numeroAvecTotal = false;
    d.textes = kTextes;
    return d;
}

}
