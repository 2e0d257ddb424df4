// The activity's description: its index, its quiz, and its numbered texts
// (assigned on every entry of the index; a "\n" inside a text is a line break
// of its own; U+00A0 stands before ":", "?", "!" and ";", inside « »,
// between the digits of large numbers and between a number and its unit).
#include "activities/AP311_FrequenSon/FrequenSon.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ap311 {

namespace {

const TexteNumerote kTextes[] = {
    // index introduction
    {"message10", "Dans cette activité, tu vas\u00A0:"},
    {"message11", "- distinguer un bruit d'un son\u00A0;"},
    {"message12", "- définir la fréquence à partir du signal d'un son enregistré avec un logiciel d'acquisition\u00A0;"},
    {"message13", "- mesurer la fréquence d'une note de musique\u00A0;"},
    {"message14", "- expliquer pourquoi des instruments différents qui jouent la même note ne produisent pas le même son\u00A0;"},
    {"message15", "- montrer que plus un son est aigu, plus sa fréquence est grande\u00A0;"},
    {"message16", "- savoir que certains sons ne sont pas perçus par l'oreille humaine."},
    {"message17", "- Enfin, tu pourras tester tes connaissances."},

    // screen 2: noise and periodic sound
    {"definition20", "Un logiciel d'acquisition audio permet de distinguer un bruit d'un son."},
    {"definition21", "Le signal d'un son est une succession de motifs identiques\u00A0: il est périodique."},
    {"definition22", "Le signal d'un bruit est irrégulier\u00A0: rien ne s'y répète, il est désordonné."},
    {"message20", "Avec l'ordinateur, tu vas enregistrer le bruit d'une perceuse, puis le son d'un joueur de flûte."},
    {"message21", "A l'aide du clavier, lance le logiciel d'acquisition."},
    {"message22", "Prends la perceuse et fais la fonctionner."},
    {"message23", "Observe le signal enregistré sur l'ordinateur."},
    {"message24", "Demande au joueur de flûte de jouer une note de musique."},
    {"message25", "Observe le second signal enregistré sur l'ordinateur."},
    {"message26", "Clique sur la loupe pour mieux détailler l'écran et répondre aux questions."},
    {"message27", "1) Les deux signaux enregistrés sont-ils identiques\u00A0?"},
    {"message28", "2) Lequel des deux signaux répète le même motif à intervalles réguliers,\nc'est-à-dire est périodique\u00A0?"},
    {"message29", "3) Écris une phrase avec les quatre expressions suivantes\u00A0:\n"
                  "«\u00A0bruit\u00A0», «\u00A0son\u00A0», «\u00A0signal périodique\u00A0», «\u00A0signal désordonné\u00A0»."},

    // screen 3: what a frequency is
    {"definition30", "La fréquence d'un signal périodique est le nombre de motifs qui se répètent en 1\u00A0seconde."},
    {"definition31", "Elle se mesure en hertz (symbole\u00A0: Hz)."},
    {"definition32", "On utilise aussi le kilohertz (1\u00A0kHz = 1\u00A0000\u00A0Hz) et le mégahertz (1\u00A0MHz = 1\u00A0000\u00A0000\u00A0Hz)."},
    {"message30", "La fréquence est le nombre de motifs qui se répètent en une seconde.\nElle s'exprime en hertz (Hz)."},
    {"message310", "Voici deux exemples de signaux périodiques\u00A0:"},
    {"message311", "\n1) 3 motifs en 1\u00A0seconde\u00A0: la fréquence est de 3\u00A0hertz (3\u00A0Hz)\u00A0;"},
    {"message312", "\n2) 6 motifs en 1\u00A0seconde\u00A0: la fréquence est de 6\u00A0hertz (6\u00A0Hz)."},

    // screen 4: measuring the frequency of a note
    {"definition40", "Pour mesurer une fréquence, on compte le nombre de motifs en 1\u00A0seconde."},
    {"definition41", "Quand il y en a trop, on les compte en 0,1\u00A0seconde, puis on multiplie par 10."},
    {"definition42", "Exemple\u00A0: 26 motifs en 0,1\u00A0s font 260 motifs en 1\u00A0s, soit une fréquence de 260\u00A0Hz."},
    {"message40", "Sur l'ordinateur, tu vas utiliser deux logiciels\u00A0:"},
    {"message41", "- un synthétiseur virtuel, pour jouer des notes de musique\u00A0;"},
    {"message42", "- un logiciel d'acquisition audio, pour observer le signal de la note jouée."},
    {"message43", "Avant de commencer l'activité,\njoue une gamme au synthétiseur."},
    {"message440", "Comme intrument, sélectionne la clarinette."},
    {"message45", "Lance le logiciel d'acquisition\nà l'aide du bouton \"Go !\"."},
    {"message441", "L'instrument sélectionné est la clarinette."},
    {"message461", "Joue la note \"Do\" sur le synthétiseur."},
    {"message470", "Observe son signal dans le logiciel d'acquisition."},
    {"message471", "Utilise le bouton \"Zoom\" pour mesurer plus facilement la fréquence."},
    {"message480", "Tu ne peux pas compter les motifs en 1\u00A0seconde\u00A0: il y en aurait trop."},
    {"message481", "Mais tu peux compter les motifs en 0,1\u00A0seconde, puis calculer la fréquence."},
    {"message482", "Combien y a-t-il de motifs en 0,1\u00A0seconde\u00A0?\nQuelle est la fréquence de cette note\u00A0?"},
    {"message49", "Pense à noter cette valeur sur ta fiche T.P."},
    {"message483", "Augmente le zoom de l'affichage."},
    {"message484", "Diminue le zoom de l'affichage."},

    // screen 5: one note on two instruments
    {"definition50", "Quand des instruments différents jouent la même note\u00A0:"},
    {"definition51", "1 - leurs signaux sont périodiques, mais le motif répété n'a pas la même forme\u00A0: "
                     "les instruments n'ont pas le même timbre\u00A0;"},
    {"definition52", "2 - la fréquence est la même."},
    {"message50", "Pourquoi deux instruments différents qui jouent la même note ne produisent-ils pas le même son\u00A0?"},
    {"message51", "Pour te faire une idée, joue une gamme à la clarinette puis au violon."},
    {"message52", "Ensuite, tu pourras lancer\nle logiciel d'acquisition\nà l'aide du bouton \"Go !\"."},
    {"message53", "L'instrument sélectionné est le violon."},
    {"message54", "Compte le nombre de motifs en 0,1 s pour en déduire la fréquence."},
    {"message550", "Pour une note «\u00A0Do\u00A0» jouée au violon ou à la clarinette\u00A0:"},
    {"message551", "- que peux-tu dire de la fréquence\u00A0?"},
    {"message552", "- que peux-tu dire de la forme du signal\u00A0?"},
    {"message56", "Utilise ta fiche T.P. pour comparer les signaux."},

    // screen 6: pitch
    {"definition60", "La caractéristique qui permet de distinguer un son aigu d'un son grave s'appelle la hauteur."},
    {"definition61", "La hauteur d'un son dépend de sa fréquence\u00A0:"},
    {"definition62", "- plus la fréquence est grande, plus le son est aigu\u00A0;"},
    {"definition63", "- plus la fréquence est petite, plus le son est grave."},
    {"message60", "Joue la gamme en montant sur le synthétiseur, puis réponds aux questions\u00A0:\n"
                  "Quelle est la note la plus grave\u00A0?\nQuelle est la note la plus aiguë\u00A0?"},
    {"message61", "Tu vas comparer les signaux de trois notes de la gamme\u00A0: «\u00A0Do\u00A0», «\u00A0Mi\u00A0» et «\u00A0La\u00A0»."},
    {"message62", "Lance le logiciel d'acquisition\nà l'aide du bouton \"Go !\"."},
    {"message630", "Sur le synthétiseur, joue une des 3 notes \"Do\", \"Mi\" ou \"La\","},
    {"message631", "et observe son signal dans le logiciel d'acquisition."},
    {"message651", "Quelle est la fréquence de la note «\u00A0Do\u00A0»\u00A0?"},
    {"message652", "Quelle est la fréquence de la note «\u00A0Mi\u00A0»\u00A0?"},
    {"message653", "Quelle est la fréquence de la note «\u00A0La\u00A0»\u00A0?"},
    {"message66", "Recommence avec une autre note."},
    {"message67", "Que peux-tu dire de la fréquence d'un son aigu\u00A0?\nEt de la fréquence d'un son grave\u00A0?"},

    // screen 7: infrasound and ultrasound
    {"definition70", "L'être humain n'entend que les sons dont la fréquence est comprise entre 20\u00A0Hz et 20\u00A0000\u00A0Hz."},
    {"definition71", "En dessous de 20\u00A0Hz, ce sont des infrasons."},
    {"definition72", "Au-dessus de 20\u00A0000\u00A0Hz, ce sont des ultrasons."},
    {"message70", "Chaque étiquette ci-contre correspond à un son."},
    {"message71", "Après l'avoir écouté et observé son signal,\nplace-l'étiquette au bon endroit sur l'échelle des fréquences"},
    {"message72", "Tous les sons ne sont pas perçus par l'oreille humaine\u00A0:\n"
                  "au mieux, elle entend ceux dont la fréquence est comprise\nentre 20\u00A0Hz et 20\u00A0kHz."},
    {"message73", "- En dessous de 20\u00A0Hz, ce sont des infrasons."},
    {"message74", "- Au-dessus de 20\u00A0kHz, ce sont des ultrasons."},
};

}

// Builds the whole description in a local and returns it by value, so the caller gets its own
// object. The activity parameter is unnamed because nothing here depends on it.
DescriptionActivite descriptionFrequenSon(AP311_FrequenSon&)
{
    // Fields not assigned below keep whatever DescriptionActivite gives them on construction.
    DescriptionActivite d;
    // Pairs a label with a screen number, 2 to 8 without a gap. Reordering or inserting a screen
    // means renumbering here, and the texts above are grouped by the same numbers.
    d.optionsIndex = {
        {u"Différence entre bruit et son"_s, 2},
        {u"Qu'est-ce que la fréquence ?"_s, 3},
        {u"Mesurer la fréquence d'une note"_s, 4},
        {u"Sons produits par des instruments différents"_s, 5},
        {u"La hauteur d'un son"_s, 6},
        {u"Infrasons et ultrasons"_s, 7},
        {u"Répondre aux questions"_s, 8},
    };
    // These are keys into kTextes, not the texts themselves, so a key renamed in the table must be
    // renamed here. The empty QString holds a place between message16 and message17, setting the
    // closing line about the quiz apart from the list of aims.
    d.introIndex = {u"message10"_s, u"message11"_s, u"message12"_s, u"message13"_s, u"message14"_s,
                    u"message15"_s, u"message16"_s, QString(),      u"message17"_s};
    // Assigning nullopt leaves the optional without a value, whatever default the structure may
    // give it; this is not the same as an empty or zero value.
    d.apercuSurvol = std::nullopt;
    // Must stay equal to the number paired with the last entry of optionsIndex, 8 in both places;
    // if a screen is added before the quiz, both move to 9.
    d.numeroEcranQuestions = 8;
    // Again an explicit absence of value, which a duration of 0 would not express.
    d.dureeMinuteur = std::nullopt;
    // Only the path is stored at this point; nothing in this function opens or checks the bank, so
    // a wrong name would not show up here.
    d.quiz.cheminBanque = u"xml/QP311_FrequenSon.xml"_s;
    // Set apart from the bank itself: changing the number of questions in the file does not change
    // this 12.
    d.quiz.nombreQuestions = 12;
    // A name held as a string, so the compiler cannot check it; it has to be kept in step by hand
    // with whatever bears that name.
    d.quiz.illustration = u"imageReponse"_s;
    // The table has static storage, so it outlives this function and the local d, and the
    // description may refer to it after the return. The array is handed over without a separate
    // count: its type carries its size, so a row added above needs no edit here.
    d.textes = kTextes;
    return d;
}

}
