/*
 * Holds the French texts of the electric-current activity in a constant table and builds the
 * description that sets it up: index menu, introduction, hover preview, quiz settings and texts.
 * The table pairs message names with strings, and the introduction refers to its entries by name.
 * The description mixes plain values with callbacks that act on the activity object later, when
 * they are called. Screen numbers link its parts, since the menu's last option and the question
 * screen must agree.
 */
#include "activities/AP503-SensCourant/SensCourant.h"

using namespace lab::fw;

namespace ap503 {

namespace {

// Screens 2 to 5 join their panel lines as they are: the line breaks go with
// the names they write ("message20\n", "\n" for an empty line).
const TexteNumerote kTextes[] = {
    {"message10", "Dans cette activité, tu vas\u00a0:"},
    {"message11", "1) brancher un moteur électrique dans un circuit et connaître son symbole\u00a0;"},
    {"message12", "2) montrer que le courant électrique a un sens\u00a0;"},
    {"message13", "3) comprendre le fonctionnement d'une diode et connaître son symbole\u00a0;"},
    {"message14", "4) déterminer le sens conventionnel du courant\u00a0;"},
    {"message15", "5) tracer une boucle de courant\u00a0;"},
    {"message16", "6) enfin, tester tes connaissances."},

    {"message20", "Le circuit ci-dessous comporte une pile, un interrupteur et un moteur."},
    {"message21", "Passe la souris sur chaque élément du circuit pour découvrir son nom et son symbole."},
    {"message22", "Dans un schéma, chaque élément est représenté par un symbole normalisé."},
    {"message23", "Les dipôles sont reliés par des traits horizontaux et verticaux."},
    {"message24", "Dans cet exemple, l'interrupteur est ouvert\u00a0: le circuit est ouvert et le moteur est arrêté."},
    {"message25", "Clique sur l'interrupteur pour le fermer."},
    {"message26", "Dans cet exemple, l'interrupteur est fermé\u00a0: le circuit est fermé et le moteur tourne."},

    {"message30", "Tu veux faire tourner un moteur électrique à l'aide d'une pile."},
    {"message31", "Réalise le circuit avec les fils posés sur l'étagère."},
    {"message32", "Tu peux t'aider du schéma ci-contre."},
    {"message33", "Modifie maintenant ton circuit pour que le moteur tourne dans l'autre sens."},
    {"message34", "Pourquoi peut-on dire que le courant électrique circule dans un sens donné\u00a0?"},
    {"message35", "Attention, la pile est en court-circuit !"},
    {"message36", "Le moteur tourne dans le sens des aiguilles d'une montre."},
    {"message37", "Le moteur tourne dans le sens inverse des aiguilles d'une montre."},

    {"message40", "Comment fonctionne une diode\u00a0?"},
    {"message41", "Procède étape par étape, à l'aide de la règle ci-dessous, et note tes observations."},
    {"message42", "Une diode est un dipôle qui fonctionne comme une barrière anti-retour pour les voitures\u00a0:"},
    {"message43", "La voiture roule dans le sens autorisé\u00a0: elle passe."},
    {"message44", "La voiture roule dans le sens interdit\u00a0: elle est bloquée."},
    {"message45", "Voici le schéma normalisé d'un circuit avec une diode et une lampe.\n"
                  "Observe leur comportement quand un courant circule."},
    {"message46", "Dans le sens passant, la diode laisse passer le courant\u00a0: la lampe brille."},
    {"message47", "La diode se comporte alors comme un interrupteur fermé."},
    {"message48", "Dans le sens bloquant, la diode ne laisse pas passer le courant\u00a0: la lampe ne brille pas."},

    {"message50", "Tu disposes d'une pile, d'une lampe, d'une diode et de fils de connexion."},
    {"message51", "Branche les fils sur les bornes de la diode et observe la lampe."},
    {"message52", "Dessine le schéma de ce circuit en indiquant les bornes (+) et (−) de la pile."},
    {"message53", "La lampe brille-t-elle\u00a0? Pourquoi\u00a0?"},
    {"message54", "Inverse les fils sur les bornes de la diode et observe la lampe."},
    {"message55", "Quand la lampe brille, le symbole de la diode indique le sens du courant."},
        {"message56", "Peux-tu en déduire le sens du courant\u00a0?"},

    {"message60", "Une boucle de courant est un tracé qui montre le chemin suivi par le courant dans un circuit."},
    {"message61", "Elle part de la borne (+) de la pile, suit les fils et arrive à la borne (−)."},
    {"message62", "Appuie sur le bouton «\u00a0Boucle\u00a0» et garde la souris dessus pour la tracer."},
    {"message63", "Le circuit est fermé\u00a0: la boucle montre le chemin suivi par le courant."},
    {"message64", "Ouvre l'interrupteur, puis appuie sur le bouton «\u00a0Boucle\u00a0»."},
    {"message65", "Le circuit est ouvert\u00a0: le courant ne circule pas, la boucle ne peut pas être tracée jusqu'au bout."},
};

}

// The callbacks stored in the result capture the activity by reference, so it must outlive the
// returned description and every copy of it. Building the description only fills in fields; no
// prop is looked up until a callback runs.
DescriptionActivite descriptionSensCourant(AP503_SensCourant& a)
{
    DescriptionActivite d;
    // Each entry pairs a menu label with the number of a screen. Numbering starts at 2, so the
    // first option leads to screen 2 and the sixth to screen 7.
    d.optionsIndex = {{QStringLiteral("Shématiser un circuit électrique avec un moteur"), 2},
                      {QStringLiteral("Faire tourner un moteur"), 3},
                      {QStringLiteral("Qu'est-ce qu'une diode ?"), 4},
                      {QStringLiteral("Quel est le sens du courant ?"), 5},
                      {QStringLiteral("Boucle de courant"), 6},
                      {QStringLiteral("Répondre aux questions"), 7}};
    // Entries are message names that must match the table above, not the texts themselves. The
    // seventh entry is an empty name that holds a place, so message16 comes eighth; removing it
    // would shift that last line up by one.
    d.introIndex = {QStringLiteral("message10"), QStringLiteral("message11"), QStringLiteral("message12"),
                    QStringLiteral("message13"), QStringLiteral("message14"), QStringLiteral("message15"),
                    QString(), QStringLiteral("message16")};
    // Hovering an option closes the index circuit's switch and turns its motor.
    ApercuSurvol apercu;
    // Matches the six entries of optionsIndex; adding or removing an option means changing this
    // count as well.
    apercu.nombre = 6;
    // Props are fetched by name at each hover, so dipoleB and dipoleC have to exist by the time
    // the pointer reaches an option, not when the description is built.
    apercu.survol = [&a] {
        a.prop(QStringLiteral("dipoleB"))->gotoAndStop(2);
        a.prop(QStringLiteral("dipoleC"))->play();
    };
    // Undoes the hover: dipoleB goes from frame 2 back to frame 1, while dipoleC is stopped
    // without being sent to a given frame.
    apercu.finSurvol = [&a] {
        a.prop(QStringLiteral("dipoleB"))->gotoAndStop(1);
        a.prop(QStringLiteral("dipoleC"))->stop();
    };
    d.apercuSurvol = apercu;
    d.miseEnPlaceIndex = [&a] { a.miseEnPlaceIndex(); };
    // Same number as the last index option, "Répondre aux questions"; if the quiz moves to another
    // screen, both values change together.
    d.numeroEcranQuestions = 7;
    // Clears the duration explicitly, so the activity has no timer value whatever default the
    // description starts with.
    d.dureeMinuteur.reset();
    d.quiz.cheminBanque = QStringLiteral("xml/P503_questSensCourant.xml");
    d.quiz.nombreQuestions = 9;
    d.quiz.illustration = QStringLiteral("imageReponse");
    d.quiz.numeroAvecTotal = false;
    d.quiz.nettoyageQuestions = NettoyageQuestions::aucun();
    // The table has static storage, so its entries stay valid after this function returns.
    d.textes = kTextes;
    return d;
}

}
