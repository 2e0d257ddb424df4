// The nucleosynthesis activity: what its scenarios cannot say. Its bank holds
// the questions it is written for; the ruler marks the current step's label;
// every state of screens 2 to 4 keeps its pictures off the second panel's
// lines, the buttons and the corner, and its lines whole in the panel;
// "Recommencer l'activité" leaves screen 3's update; the orbiting atom and
// the held pause button tick without allocating.
#include <gtest/gtest.h>
#include <QFile>
#include <QStringList>
#include <functional>
#include <set>
#include "activities/AC311_nucleoSynt/AC311_nucleoSynt.h"
#include "activities/AC311_nucleoSynt/Classes.h"
#include "framework/controls/Controls.h"
#include "platform/Files.h"
#include "platform/Xml.h"
#include "tests/support/ActiviteEnTest.h"
#include "tests/support/Allocations.h"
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

QString lireBanque()
{
    QFile f(files::resolve(kBanque));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}

TEST(BanqueNucleo, HoldsItsTwentyOneQuestionsWithTheirElements)
{
    XmlDocument doc;
    ASSERT_TRUE(doc.parse(lireBanque(), kBanque));
    const XmlElement& ph = doc.root();
    ASSERT_EQ(ph.childCount(), 21) << "one question per frame of the illustration";
    const QStringList bonsChoix = {u"4"_s, u"1"_s, u"4"_s, u"4"_s, u"3"_s, u"1"_s, u"2"_s};
    std::set<QString> choixSuite;
    for (int i = 0; i < ph.childCount(); ++i) {
        const XmlElement& d = ph.child(i);
        const int id = i + 1;
        SCOPED_TRACE(id);
        EXPECT_EQ(d.attribute(u"id"_s), QString::number(id));
        for (const char* nom : {"questionA", "option1", "option2", "option3", "option4", "bonChoix", "reponseA"})
            EXPECT_FALSE(d.childText(QString::fromLatin1(nom)).isEmpty()) << nom;
        EXPECT_EQ(d.childText(u"option5"_s), u"Je ne sais pas"_s);
        if (id <= 7) {
            EXPECT_EQ(d.childText(u"bonChoix"_s), bonsChoix[i]);
            EXPECT_EQ(!d.child(u"reponseB"_s).isNull(), id != 2);
            EXPECT_EQ(!d.child(u"reponseC"_s).isNull(), id == 7);
            EXPECT_EQ(!d.child(u"questionB"_s).isNull(), id == 7);
        } else {
            choixSuite.insert(d.childText(u"bonChoix"_s));
        }
        // French typography: a no-break space before ":" and "?", never an ordinary one.
        for (int k = 0; k < d.childCount(); ++k) {
            const QString t = d.child(k).text();
            EXPECT_FALSE(t.contains(u" :"_s) || t.contains(u" ?"_s)) << t.toStdString();
        }
    }
    EXPECT_EQ(ph.child(6).child(ph.child(6).childCount() - 1).name(), u"questionB"_s);
    EXPECT_EQ(choixSuite, (std::set<QString>{u"1"_s, u"2"_s, u"3"_s, u"4"_s})) << "the right options spread over 1 to 4";
    // Question 12 on the fusion of deuterium and tritium; 16 on uranium 235.
    EXPECT_TRUE(ph.child(11).childText(u"questionA"_s).contains(u"deutérium"_s));
    EXPECT_TRUE(ph.child(11).childText(u"questionA"_s).contains(u"tritium"_s));
    EXPECT_EQ(ph.child(15).childText(u"option4"_s), u"143"_s);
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
