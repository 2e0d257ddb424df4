// The activity's description: its index, its quiz, and its numbered texts
// (assigned on every entry of the index; a "\n" inside a text is a line break
// of its own; U+00A0 stands before ":", "?", "!" and ";").
#include "activities/AP407_LoisU/LoisU.h"

using namespace lab;
using namespace lab::fw;

namespace ap407 {

namespace {

const TexteNumerote kTextes[] = {
    // index introduction
    {"message10", "Dans cette activité, tu vas\u00A0:"},
    {"message11", "1) expliquer comment mesurer la tension aux bornes de dipôles branchés en série\u00A0;"},
    {"message12", "2) faire ces mesures et en déduire une première relation\u00A0;"},
    {"message13", "3) expliquer comment mesurer la tension aux bornes de dipôles branchés en dérivation\u00A0;"},
    {"message14", "4) faire ces mesures et en déduire une seconde relation."},
    {"message15", "5) Enfin, tu pourras tester tes connaissances."},

    // screens 2 and 4: the voltmeters on the schematics
    {"message20", "Voici le schéma d'un circuit comportant un générateur, un interrupteur et deux lampes branchées en série."},
    {"message40", "Voici le schéma d'un circuit comportant un générateur, un interrupteur et deux lampes branchées en dérivation."},
    {"message21", "On veut mesurer la tension aux bornes du générateur et aux bornes de chaque lampe."},
    {"message22", "Place les appareils de mesure au bon endroit."},
    {"message23", "Les 3 appareils de mesure sont correctement branchés."},
    {"message24", "Dessine le schéma de ce circuit sur ta feuille."},

    // screens 3 and 5: the measurements with the multimeter
    {"message30", "Le circuit ci-dessous comporte 1 générateur et 2 lampes.\n"
                  "Les lampes sont-elles branchées en série ou en dérivation\u00A0?"},
    {"message31", "Règle le générateur sur la tension de ton choix."},
    {"message32", "Branche le multimètre tour à tour\n"
                  "aux bornes du générateur,\n"
                  "puis aux bornes de chaque lampe."},
    {"message33", "Choisis un calibre adapté pour mesurer cette tension."},
    {"message34", "Le calibre choisi n'est peut-être pas assez précis."},
    {"message35", "Note la valeur affichée par le multimètre."},
    {"message36", "Recommence tes 3 mesures avec une autre tension du générateur."},
    {"message37", "Quelle relation lie la tension aux bornes du générateur et les tensions aux bornes des lampes\u00A0?"},

    // definitions, in the bubble of their screens
    {"definition21", "Pour mesurer une tension, le voltmètre doit être branché en dérivation aux bornes du dipôle."},
    {"definition31", "Dans un circuit en série, la tension aux bornes du générateur est égale à la somme des tensions "
                     "aux bornes des autres dipôles\u00A0:"},
    {"definition32", "U = U1 + U2"},
    {"definition51", "La tension aux bornes de dipôles branchés en dérivation est toujours la même\u00A0:"},
    {"definition52", "U = U1 = U2"},
};

}

// The index callback holds a reference to the activity, not a copy, so the activity must outlive
// the returned description and any copy made of it.
DescriptionActivite descriptionLoisU(AP407_LoisU& a)
{
    DescriptionActivite d;
    // The number beside each title is the screen it opens. Screens 3 and 5 are also written into
    // EcranMesures::actualiserImg, which does nothing on another number, so renumbering here means
    // changing it there. The 5 given to curseurSeul below is the length of this list and has to
    // follow it when an option is added or removed.
    d.optionsIndex = {{QStringLiteral("Comment mesurer des tensions en circuit série"), 2},
                      {QStringLiteral("Loi des tensions en circuit série"), 3},
                      {QStringLiteral("Comment mesurer des tensions en circuit en dérivation"), 4},
                      {QStringLiteral("Loi des tensions en circuit en dérivation"), 5},
                      {QStringLiteral("Répondre aux questions"), 6}};
    // All five options take the hand cursor; hovering shows nothing.
    d.apercuSurvol = ApercuSurvol::curseurSeul(5);
    d.miseEnPlaceIndex = [&a] { a.miseEnPlaceIndex(); };
    // The same screen as the last index option; the two change together.
    d.numeroEcranQuestions = 6;
    d.dureeMinuteur = 3;
    d.quiz.cheminBanque = QStringLiteral("xml/P407_questLoisU.xml");
    d.quiz.nombreQuestions = 11;
    d.quiz.illustration = QStringLiteral("imageReponse");
    d.quiz.numeroAvecTotal = true;
    // The table has static storage, so it remains valid after this function returns, even for a
    // reader that refers to it rather than copying it.
    d.textes = kTextes;
    return d;
}

}
