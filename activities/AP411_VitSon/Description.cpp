// The activity's description: its index, its quiz, and its numbered texts
// (assigned on every entry of the index; a "\n" inside a text is a line break
// of its own; U+00A0 stands before ":", "?", "!" and ";", between the digits
// of large numbers and between a number and its unit).
#include "activities/AP411_VitSon/AP411_VitSon.h"

using namespace lab;
using namespace lab::fw;
using namespace Qt::StringLiterals;

namespace ap411 {

namespace {

// Screens refer to these texts by name, so a renamed entry must be renamed in their code too.
// Screen 4 has its own message40 to message44 and message48 but shares message34 to message37 and
// message91 with screen 3; that is why the shared ones speak of "capteurs" and name neither air
// nor wood. The figures depend on one another: 3330 / 340 is about 9.8, hence "environ 10 fois" in
// definition41. The read-outs in EcranMesure.cpp belong with them as well: in air 2.59 - 1.12 =
// 1.47 ms, which at 340 m/s makes about 0.50 m.
const TexteNumerote kTextes[] = {
    // index introduction
    {"message10", "Dans cette activité, tu vas\u00A0:"},
    {"message11", "- savoir calculer une vitesse et connaître ses unités\u00A0;"},
    {"message12", "- mesurer la vitesse du son dans l'air\u00A0;"},
    {"message13", "- mesurer la vitesse du son dans un solide\u00A0;"},
    {"message14", "- comparer la vitesse du son dans les gaz, les liquides et les solides,\n"
                  "et l'expliquer par la disposition des molécules\u00A0;"},
    {"message15", "- enfin, tester tes connaissances."},

    // screen 2: speed and its units
    {"message20", "La vitesse est la distance parcourue pendant une unité de temps."},
    {"message21", "Elle s'exprime en\u00A0:"},
    {"message22", "- mètres par seconde (m/s) si la distance est en mètres et la durée en secondes\u00A0;\n"
                  "- kilomètres par heure (km/h) si la distance est en kilomètres et la durée en heures."},
    {"definition20", "Pour calculer une vitesse, on divise la distance parcourue par la durée du parcours\u00A0: v = d / t."},

    // screens 3 and 4: the speed of sound measured in air and in wood
    {"message30", "On cherche la vitesse du son dans l'air."},
    {"message31", "Deux microphones, placés le long d'une règle graduée, sont reliés à un ordinateur."},
    {"message32", "Note la distance qui sépare les 2 microphones,\npuis à l'aide du clavier, lance le logiciel d'acquisition."},
    {"message33", "Frappe 3 fois dans tes mains."},
    {"message34", "Clique sur la loupe pour mieux détailler l'écran et réponds aux questions\u00A0:"},
    {"message35", "1) Quelle est la distance d entre les deux capteurs\u00A0?"},
    {"message36", "2) Quelle est la durée t écoulée entre les deux signaux\u00A0?"},
    {"message37", "3) Convertis la distance en mètres et la durée en secondes."},
    {"message38", "4) Calcule la vitesse du son dans l'air\navec la relation v = d / t (en m/s)."},
    {"definition30", "La vitesse se calcule avec la relation v = d / t,\navec d en mètres (m) et t en secondes (s)."},
    {"definition31", "Dans l'air, le son se propage à 340\u00A0m/s."},
    {"message40", "On cherche la vitesse du son dans un corps solide\u00A0: le bois."},
    {"message41", "Deux petits capteurs sonores sont fixés sur une règle en bois de 1\u00A0mètre."},
    {"message42", "Ces capteurs sont reliés à un ordinateur."},
    {"message43", "Note la distance qui sépare les 2 capteurs,\npuis à l'aide du clavier, lance le logiciel d'acquisition."},
    {"message44", "Donne 2 coups de crayon sur l'extrémité de la règle."},
    {"message48", "4) Calcule la vitesse du son dans le bois\navec la relation v = d / t (en m/s)."},
    {"definition40", "Dans le bois de pin, le son se propage à environ 3\u00A0330\u00A0m/s."},
    {"definition41", "C'est environ 10 fois plus rapide que dans l'air."},

    // screen 5: the podium of the states
    {"message50", "Dans quels milieux le son se propage-t-il le plus vite\u00A0: solides, liquides ou gaz\u00A0?"},
    {"message51", "Consulte les données du tableau ci-dessous."},
    {"message52", "Puis, glisse les 3 étiquettes sur le podium au bon endroit. "},
    {"definition50", "Le son se propage plus vite dans les solides et dans les liquides, où les molécules se "
                     "touchent, que dans les gaz, où elles sont éloignées les unes des autres."},

    // screen 6: why sound is faster in solids
    {"message60", "Pourquoi le son se propage-t-il plus vite dans les solides et les liquides que dans les gaz\u00A0?"},
    {"message99", "Procède par étape à l'aide de la règle ci-contre\npour obtenir les d'explications."},
    {"message61", "Petit rappel\u00A0:"},
    {"message62", "Le son naît d'une vibration, par exemple celle de la membrane d'un haut-parleur."},
    {"message63", "La vibration se transmet de molécule en molécule jusqu'à un récepteur, comme l'oreille."},
    {"message64", "Plus les molécules sont éloignées les unes des autres, plus le son met de temps à se propager."},
    {"message65", "Dans un gaz, les molécules sont éloignées les unes des autres et en mouvement\u00A0:\n"
                  "le son s'y propage moins vite."},
    {"message66", "Dans un liquide, les molécules sont proches et glissent les unes sur les autres\u00A0:\n"
                  "le son s'y propage plus vite que dans un gaz."},
    {"message67", "Dans un solide, les molécules se touchent et sont liées les unes aux autres\u00A0:\n"
                  "le son s'y propage plus vite que dans un liquide."},

    // the closing line of screens 3 and 4, on two lines
    {"message91", "Quand tu auras terminé,\ntu pourras passer à l'activité suivante."},
};

}

// The activity passes *this here as an argument of its own base constructor, so "a" is not built
// yet when this function runs. It may be captured by reference, as the index callback does, but
// nothing may be called on it or read from it in this body. cacherTableau looks up a prop, so it
// has to wait until the callback is run.
DescriptionActivite descriptionVitSon(CoquilleActivite& a)
{
    // Starts from the defaults of DescriptionActivite: a setting not assigned below keeps its
    // default value.
    DescriptionActivite d;
    // Each entry pairs a label with the number of the screen it leads to. The numbers jump from 5
    // to 7: the molecular models of screen 6 have no entry of their own. They must follow the
    // numbers given to the screens in the AP411_VitSon constructor.
    d.optionsIndex = {
        {u"Comment calculer la vitesse\u00A0? Unités "_s, 2},
        {u"Mesurer la vitesse du son dans l'air"_s, 3},
        {u"La vitesse du son dans un solide"_s, 4},
        {u"Pourquoi le son est-il plus rapide dans les solides\u00A0?"_s, 5},
        {u"Répondre aux questions"_s, 7},
    };
    // The intro: message10 to message14 one per line, a blank line, message15.
    d.apercuSurvol = std::nullopt;
    d.etiquetEtapeMasquee = true;
    // An empty optional is not the same as a duration of zero: it says that there is no value at
    // all.
    d.dureeMinuteur = std::nullopt;
    // Must stay equal to the number in the last index entry, "Répondre aux questions", and come
    // after screens 2 to 6, which the activity creates itself. Adding a screen before the quiz
    // means changing both.
    d.numeroEcranQuestions = 7;
    d.quiz.cheminBanque = u"xml/P411_questVitSon.xml"_s;
    d.quiz.nombreQuestions = 11;
    d.quiz.illustration = u"imageReponse"_s;
    d.quiz.numeroAvecTotal = true;
    // The speed table is seen on screen 5 only.
    d.miseEnPlaceIndex = [&a] { cacherTableau(a); };
    // The quiz gets the same prop and the same waiting point (650, 0) as cacherTableau uses.
    // Sharing the two constants keeps the table in one hidden place whichever way the pupil leaves
    // screen 5, and a new point has to be set only once.
    d.quiz.nettoyageQuestions.propACacher = kTableau;
    d.quiz.nettoyageQuestions.pointPropACacher = kPointTableauCache;
    // kTextes has static storage, so it stays valid for the whole run, whether the description
    // copies the entries or only refers to them.
    d.textes = kTextes;
    return d;
}

}
