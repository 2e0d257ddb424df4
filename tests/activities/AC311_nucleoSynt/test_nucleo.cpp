// The nucleosynthesis activity: what its scenarios cannot say. Its bank holds
// the questions it is written for; the ruler marks the current step's label;
// every state of screens 2 to 4 keeps its pictures off the second panel's
// lines, the buttons and the corner, and its lines whole in the panel;
// "Recommencer l'activité" leaves screen 3's update; the orbiting atom and
// the held pause button tick without allocating.
#include <gtest/gtest.h>
#include <QStringList>
#include <functional>
#include <set>
#include "activities/AC311_nucleoSynt/AC311_nucleoSynt.h"
#include "activities/AC311_nucleoSynt/Classes.h"
#include "framework/controls/Controls.h"
#include "platform/Xml.h"
#include "tests/support/ActiviteEnTest.h"
#include "tests/support/Allocations.h"
#include "tests/support/Lignes.h"
#include "tests/support/Verifications.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace {

const QString kBanque = u"xml/QC311_nucleoSynthese.xml"_s;

class Nucleo : public test::ActiviteEnTest<ac311::AC311_nucleoSynt> {
protected:
    Nucleo() : ActiviteEnTest(u"AC311_nucleoSynt"_s) {}

    void cliquer(const QString& chemin)
    {
        clic(chemin);
        kit.ticks(2);
    }

    // What a pupil sees in this state: the second panel's lines whole, the
    // first panel empty, no picture over the lines, the buttons or the corner.
    void verifierEtat(const char* etat)
    {
        SCOPED_TRACE(etat);
        PropRef panneau = at(u"affichage2"_s);
        EXPECT_LE(panneau->textHeight(), panneau->textBox().height() + 0.5) << "cut: " << panneau->text().toStdString();
        EXPECT_TRUE(at(u"affichage"_s)->text().isEmpty());
        test::verifierDegagement(*act);
    }

    // Allocations over 100 ticks, after a few to settle.
    long allocationsAuRepos()
    {
        kit.ticks(6);
        const long avant = test::gAllocations.load();
        kit.ticks(100);
        return test::gAllocations.load() - avant;
    }
};

}

TEST(BanqueNucleo, HoldsItsTwentyOneQuestionsWithTheirElements)
{
    const QString texte = test::lireFichier(kBanque);
    test::verifierTexteBanque(texte);
    const QStringList bonsChoix = {u"4"_s, u"1"_s, u"4"_s, u"4"_s, u"3"_s, u"1"_s, u"2"_s};
    std::set<QString> choixSuite;
    // One question per frame of the illustration: reponseB in all but 2 and 9,
    // reponseC and questionB in 7 alone.
    test::verifierDevoirs(
        texte, kBanque, 21, [](int id) { return test::FormeDevoir{id == 7, id != 2 && id != 9, id == 7}; },
        [&](int id, const XmlElement& d) {
            if (id <= 7)
                EXPECT_EQ(d.childText(u"bonChoix"_s), bonsChoix[id - 1]);
            else
                choixSuite.insert(d.childText(u"bonChoix"_s));
            if (id == 12) EXPECT_TRUE(d.childText(u"questionA"_s).contains(u"deutérium et un noyau de tritium"_s));
            if (id == 16) EXPECT_EQ(d.childText(u"option4"_s), u"143"_s);
        },
        // French typography: a no-break space before ":" and "?", never an ordinary one.
        [](int, const QString& nom, const QString& t) {
            EXPECT_FALSE(t.contains(u" :"_s) || t.contains(u" ?"_s)) << nom.toStdString() << ": " << t.toStdString();
        });
    EXPECT_EQ(choixSuite, (std::set<QString>{u"1"_s, u"2"_s, u"3"_s, u"4"_s})) << "the right options spread over 1 to 4";
}

// The label of the current step yellow and bold, the others white and not
// bold, from the first tick (step 0) and after each click, on both rulers.
TEST_F(Nucleo, TheRulerMarksTheCurrentStepsLabel)
{
    for (int ecran : {2, 4}) {
        SCOPED_TRACE(ecran);
        if (act->ecranCourant() != 1) cliquer(u"btIndex"_s);
        aller(ecran);
        auto verifier = [&](int courant) {
            SCOPED_TRACE(courant);
            for (int k = 0; k < 4; ++k) {
                const TextFormat f = at(u"regle.btRegle%1.etiquette"_s.arg(k))->format();
                EXPECT_EQ(f.color, k == courant ? 0xFFFF00u : 0xFFFFFFu);
                EXPECT_EQ(f.bold, k == courant);
            }
            EXPECT_EQ(act->etapeCourante(), static_cast<unsigned>(courant));
        };
        EXPECT_EQ(at(u"regle.btRegle0.etiquette"_s)->format().color, 0xFFFF00u);
        for (int k : {2, 1, 3, 0, 3}) {
            cliquer(u"regle.btRegle%1"_s.arg(k));
            verifier(k);
        }
    }
}

// Every step of screens 2 and 4, every element of screen 3 with the atom
// orbiting and stopped: the panel whole and clear, the buttons and the corner free.
TEST_F(Nucleo, EveryStateKeepsThePanelTheButtonsAndTheCornerClear)
{
    aller(2);
    for (int k : {0, 1, 2, 3}) {
        cliquer(u"regle.btRegle%1"_s.arg(k));
        verifierEtat(QStringLiteral("screen 2, step %1").arg(k).toUtf8().constData());
    }
    cliquer(u"btSuite"_s);
    verifierEtat("screen 3, the tiles");
    for (int k : {1, 2, 3, 4}) {
        cliquer(u"at2.element%1"_s.arg(k));
        verifierEtat(QStringLiteral("screen 3, element %1").arg(k).toUtf8().constData());
    }
    kit.move(880, 420);
    kit.press();
    kit.ticks(2);
    ASSERT_EQ(at(u"at2.at3"_s)->currentFrame(), 2);
    verifierEtat("screen 3, the pause held");
    kit.release();
    cliquer(u"btSuite"_s);
    for (int k : {0, 1, 2, 3}) {
        cliquer(u"regle.btRegle%1"_s.arg(k));
        verifierEtat(QStringLiteral("screen 4, step %1").arg(k).toUtf8().constData());
    }
}

// "Recommencer l'activité" on screen 3 leaves its update and enters screen 2
// in full: its update runs, the tiles and the pause button are gone.
TEST_F(Nucleo, RestartingOnScreen3LeavesItsUpdateForScreen2)
{
    aller(2);
    cliquer(u"btSuite"_s);
    cliquer(u"at2.element2"_s);
    ASSERT_TRUE(act->boucleAttachee(3));
    cliquer(u"btReset"_s);
    EXPECT_EQ(act->ecranCourant(), 2);
    EXPECT_FALSE(act->boucleAttachee(3));
    EXPECT_TRUE(act->boucleAttachee(2));
    EXPECT_FALSE(act->existe(u"at2"_s));
    EXPECT_EQ(at(u"regle"_s)->currentFrame(), 1);
    EXPECT_EQ(act->etapeCourante(), 0u);
    // Clicks where the tiles and the pause button were change nothing.
    for (QPointF p : {QPointF(70, 350), QPointF(880, 420)}) {
        kit.move(p.x(), p.y());
        kit.press();
        kit.release();
        kit.ticks(2);
    }
    EXPECT_EQ(act->ecranCourant(), 2);
    EXPECT_EQ(at(u"at1"_s)->currentFrame(), 1);
}

// A tile's number is the digit ending its name; a second release on the same
// tile changes nothing but the card stays.
TEST_F(Nucleo, ATilesNumberIsTheDigitEndingItsName)
{
    aller(2);
    cliquer(u"btSuite"_s);
    auto* at2 = at(u"at2"_s)->behaviourAs<ac311::Atome2>();
    ASSERT_TRUE(at2);
    EXPECT_EQ(at2->noBouton, 0u);
    for (unsigned k : {3u, 1u, 4u, 4u, 2u}) {
        cliquer(u"at2.element%1"_s.arg(k));
        EXPECT_EQ(at2->noBouton, k);
        EXPECT_EQ(at(u"at2"_s)->currentFrame(), 2);
    }
}

// The atom orbiting with its thirteen electrons, and stopped while the pause
// button is held, ticks without allocating; so do the steps of screens 2 and 4.
TEST_F(Nucleo, TheOrbitingAtomAndTheHeldPauseAllocateNothing)
{
    aller(2);
    for (int k : {1, 2, 3, 0}) {
        cliquer(u"regle.btRegle%1"_s.arg(k));
        EXPECT_EQ(allocationsAuRepos(), 0) << "screen 2, step " << k;
    }
    cliquer(u"btSuite"_s);
    cliquer(u"at2.element4"_s);
    kit.move(700, 520);
    EXPECT_EQ(allocationsAuRepos(), 0) << "aluminium orbiting";
    kit.move(880, 420);
    kit.press();
    EXPECT_EQ(allocationsAuRepos(), 0) << "the pause held";
    kit.release();
    cliquer(u"btSuite"_s);
    for (int k : {1, 2, 3}) {
        cliquer(u"regle.btRegle%1"_s.arg(k));
        EXPECT_EQ(allocationsAuRepos(), 0) << "screen 4, step " << k;
    }
}

// ---------------------------------------------------------------- the table, fusion and fission

namespace {

struct LigneTableau {
    int z;
    const char* symbole;
    const char* nom;
    int a;
    int fond;
};
// The table as the lesson gives it: cobalt 59 before nickel 58, argon 40
// before potassium 39, selenium 80 before bromine 79; "Bérylium" as written.
const LigneTableau kLignes[] = {
    {1, "H", "Hydrogène", 1, 2},    {2, "He", "Hélium", 4, 3},      {3, "Li", "Lithium", 7, 1},
    {4, "Be", "Bérylium", 9, 1},    {5, "B", "Bore", 11, 2},        {6, "C", "Carbone", 12, 2},
    {7, "N", "Azote", 14, 2},       {8, "O", "Oxygène", 16, 2},     {9, "F", "Fluor", 19, 2},
    {10, "Ne", "Néon", 20, 3},      {11, "Na", "Sodium", 23, 1},    {12, "Mg", "Magnésium", 24, 1},
    {13, "Al", "Aluminium", 27, 1}, {14, "Si", "Silicium", 28, 2},  {15, "P", "Phosphore", 31, 2},
    {16, "S", "Soufre", 32, 2},     {17, "Cl", "Chlore", 35, 2},    {18, "Ar", "Argon", 40, 3},
    {19, "K", "Potassium", 39, 1},  {20, "Ca", "Calcium", 40, 1},   {21, "Sc", "Scandium", 45, 1},
    {22, "Ti", "Titane", 48, 1},    {23, "V", "Vanadium", 51, 1},   {24, "Cr", "Chrome", 52, 1},
    {25, "Mn", "Manganèse", 55, 1}, {26, "Fe", "Fer", 56, 1},       {27, "Co", "Cobalt", 59, 1},
    {28, "Ni", "Nickel", 58, 1},    {29, "Cu", "Cuivre", 63, 1},    {30, "Zn", "Zinc", 64, 1},
    {31, "Ga", "Gallium", 69, 1},   {32, "Ge", "Germanium", 72, 1}, {33, "As", "Arsenic", 75, 2},
    {34, "Se", "Sélénium", 80, 2},  {35, "Br", "Brome", 79, 2},     {36, "Kr", "Krypton", 84, 3},
};

}

// Pressing each of the 36 tiles: it alone selected, the card with its symbol,
// name, Z, A and background, the remark with A - Z neutrons and Z electrons.
TEST_F(Nucleo, EveryTileOfTheTableFillsTheCardAndTheRemark)
{
    aller(5);
    for (const LigneTableau& l : kLignes) {
        SCOPED_TRACE(l.z);
        const QString tuile = u"mendel.element%1"_s.arg(100 + l.z);
        ASSERT_TRUE(kit.clickOn(tuile));
        kit.ticks(1);
        for (int z = 1; z <= 36; ++z)
            EXPECT_EQ(at(u"mendel.element%1"_s.arg(100 + z))->currentFrame(), z == l.z ? 3 : 1) << z;
        const QString nom = QString::fromUtf8(l.nom);
        EXPECT_EQ(at(tuile + u".fond"_s)->currentFrame(), l.fond);
        EXPECT_EQ(at(u"mendel.element0.symboleAtome"_s)->text(), QString::fromUtf8(l.symbole));
        EXPECT_EQ(at(u"mendel.element0.nomAtome"_s)->text(), nom);
        EXPECT_EQ(at(u"mendel.element0.zAtome"_s)->text(), QString::number(l.z));
        EXPECT_EQ(at(u"mendel.element0.aAtome"_s)->text(), QString::number(l.a));
        EXPECT_EQ(at(u"mendel.element0.fond"_s)->currentFrame(), l.fond);
        const QString attendu = u"Le noyau de l'atome de "_s + nom + u" comporte %1 nucléons, dont %2 protons.  "_s.arg(l.a).arg(l.z) +
                                u"Le nombre de neutrons est donc : %1. \n"_s.arg(l.a - l.z) +
                                u"Le nombre d'électrons est égal au nombre de protons : %1. "_s.arg(l.z);
        EXPECT_EQ(at(u"mendel.remarque"_s)->text(), attendu);
        PropRef remarque = at(u"mendel.remarque"_s);
        EXPECT_LE(remarque->textHeight(), remarque->textBox().height() + 0.5) << "the remark cut";
    }
}

// Every step of screens 6 and 7, their animations at rest at the end, and
// the table with a tile pressed: the panel whole and clear, the buttons and
// the corner free.
TEST_F(Nucleo, EveryStateOfTheLaterScreensKeepsThePanelTheButtonsAndTheCornerClear)
{
    auto verifier = [&](const QString& etat) {
        SCOPED_TRACE(etat.toStdString());
        PropRef panneau = at(u"affichage"_s);
        EXPECT_LE(panneau->textHeight(), panneau->textBox().height() + 0.5) << "cut: " << panneau->text().toStdString();
        test::verifierDegagement(*act);
    };
    aller(5);
    cliquer(u"mendel.element125"_s);
    verifier(u"screen 5, manganese"_s);
    for (int ecran : {6, 7}) {
        cliquer(u"btSuite"_s);
        ASSERT_EQ(act->ecranCourant(), ecran);
        for (int k = 0; k < (ecran == 6 ? 6 : 5); ++k) {
            cliquer(u"regle.btRegle%1"_s.arg(k));
            kit.ticks(90);
            verifier(u"screen %1, step %2"_s.arg(ecran).arg(k));
        }
    }
}

// The fusion, one fission and the chain play without allocating, and so
// does the table with a tile selected.
TEST_F(Nucleo, TheAnimationsOfTheLaterScreensAllocateNothing)
{
    aller(5);
    cliquer(u"mendel.element126"_s);
    EXPECT_EQ(allocationsAuRepos(), 0) << "the table, iron selected";
    cliquer(u"btSuite"_s);
    clic(u"regle.btRegle2"_s);
    EXPECT_EQ(allocationsAuRepos(), 0) << "the fusion";
    EXPECT_EQ(at(u"fusion"_s)->currentFrame(), at(u"fusion"_s)->totalFrames());
    cliquer(u"btSuite"_s);
    for (int k : {2, 3}) {
        clic(u"regle.btRegle%1"_s.arg(k));
        EXPECT_EQ(allocationsAuRepos(), 0) << "screen 7, step " << k;
    }
    EXPECT_EQ(at(u"fission.fission2"_s)->currentFrame(), at(u"fission.fission2"_s)->totalFrames());
}

// The class fission: frame 1 stops, the fragments whole and both neutrons
// shown again; frames 29 and 31 the fragments' frames 2 and 3.
TEST_F(Nucleo, ASplittingNucleusSetsItsFragmentsOnItsFrames)
{
    aller(7);
    cliquer(u"regle.btRegle2"_s);
    PropRef noyau = at(u"fission.fission0"_s);
    struct Cas {
        int image;
        int fragments;
    };
    for (const Cas& c : {Cas{29, 2}, Cas{31, 3}, Cas{40, 3}}) {
        noyau->gotoAndStop(c.image);
        EXPECT_EQ(at(u"fission.fission0.noyauH"_s)->currentFrame(), c.fragments) << c.image;
        EXPECT_EQ(at(u"fission.fission0.noyauB"_s)->currentFrame(), c.fragments) << c.image;
    }
    at(u"fission.fission0.neutron1"_s)->setVisible(false);
    at(u"fission.fission0.neutron2"_s)->setVisible(false);
    noyau->gotoAndPlay(1);
    EXPECT_FALSE(noyau->isPlaying());
    EXPECT_EQ(at(u"fission.fission0.noyauH"_s)->currentFrame(), 1);
    EXPECT_TRUE(at(u"fission.fission0.neutron1"_s)->visible());
    EXPECT_TRUE(at(u"fission.fission0.neutron2"_s)->visible());
}
