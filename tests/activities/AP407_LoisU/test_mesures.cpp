// The measurement screens of the laws of voltage: the leads, their snapping
// onto the terminals, the generator and the range selector, every read-out
// of both circuits, the bulbs, the two sets of measurements and their wait,
// and the faults a pupil could meet (a double snap, a release on another
// screen, "-0").
#include <gtest/gtest.h>
#include <QPointF>
#include "activities/AP407_LoisU/Classes.h"
#include "activities/AP407_LoisU/LoisU.h"
#include "framework/shell/Deplacement.h"
#include "platform/Stage.h"
#include "platform/TestKit.h"
#include "tests/support/ActiviteEnTest.h"
#include "tests/support/Verifications.h"

using namespace lab;
using ap407::AP407_LoisU;
using ap407::Conducteur;
using ap407::EcranMesures;

namespace {

struct Mesures : lab::test::ActiviteEnTest<AP407_LoisU> {
    Mesures() : ActiviteEnTest(QStringLiteral("AP407_LoisU")) {}

    void entrer(int k)
    {
        if (act->ecranCourant() != 1) clic(QStringLiteral("btIndex"));
        kit.ticks(1);
        clic(QStringLiteral("btOption%1").arg(k - 1));
        kit.ticks(2);
    }
    EcranMesures& ecran() { return act->ecranCourant() == 3 ? act->mesuresSerie : act->mesuresDerivation; }
    static QString lead(bool rouge) { return rouge ? QStringLiteral("conduRouge") : QStringLiteral("conduNoir"); }
    PropRef fiche(bool rouge) { return at(lead(rouge) + QStringLiteral(".p_d")); }
    // The generator to 0, 6 or 12 V, and the multimeter live.
    void regler(int k)
    {
        clic(QStringLiteral("generateur.btTens%1").arg(k));
        kit.ticks(2);
    }
    void calibre(int n)
    {
        clic(QStringLiteral("multimetre.boutons.bt%1").arg(n));
        kit.ticks(1);
    }
    // Takes the plug by its grip and carries it until its tip's centre is at
    // `pointe`, then lets go.
    void porter(bool rouge, QPointF pointe)
    {
        const QPointF prise = kit.centreOf(lead(rouge) + QStringLiteral(".p_d"));
        kit.move(prise.x(), prise.y());
        kit.press();
        const QPointF bout = at(lead(rouge) + QStringLiteral(".p_d.metal"))->boundsIn(nullptr).center();
        kit.move(prise.x() + (pointe.x() - bout.x()) / 2, prise.y() + (pointe.y() - bout.y()) / 2);
        kit.move(prise.x() + pointe.x() - bout.x(), prise.y() + pointe.y() - bout.y());
        kit.release();
        kit.ticks(1);
    }
    QPointF borne(const QString& lettre)
    {
        for (int n = 1; n <= 6; ++n)
            if (act->cibles[static_cast<std::size_t>(n)] == lettre) return at(QStringLiteral("montage.cible%1").arg(n))->localToGlobal(QPointF(0, 0));
        ADD_FAILURE() << "no terminal " << lettre.toStdString();
        return {};
    }
    // Red on r and black on n ("Z": back home). Both go home first: a plug
    // lying under the other one could not be taken.
    void brancher(const char* r, const char* n)
    {
        porter(true, QPointF(700, 600));
        porter(false, QPointF(700, 600));
        for (bool rouge : {true, false}) {
            const QString l = QString::fromLatin1(rouge ? r : n);
            if (l == QLatin1String("Z")) porter(rouge, QPointF(700, 600));
            else porter(rouge, borne(l));
        }
    }
    QString lecture()
    {
        kit.ticks(2);
        return at(QStringLiteral("multimetre.boutons.affichage"))->text();
    }
    int ampoule(int n) { return at(QStringLiteral("montage.lampe%1.ampoule").arg(n))->currentFrame(); }
};

TEST_F(Mesures, AtStepZeroTheLeadsAreHiddenAndTheMultimeterInertUntilASetting)
{
    for (int k : {3, 5}) {
        SCOPED_TRACE(k);
        entrer(k);
        kit.ticks(3);
        EXPECT_EQ(act->etapeCourante(), 0u);
        EXPECT_FALSE(at(QStringLiteral("conduNoir"))->visible());
        EXPECT_FALSE(at(QStringLiteral("conduRouge"))->visible());
        EXPECT_FALSE(at(QStringLiteral("multimetre"))->mouseChildren());
        EXPECT_TRUE(at(QStringLiteral("generateur"))->mouseChildren());
        // 6 V: "U = 6 V" at once, step 1 on the next tick, then all live.
        clic(QStringLiteral("generateur.btTens1"));
        EXPECT_EQ(at(QStringLiteral("generateur.NatureTension"))->text(), QStringLiteral("U = 6 V"));
        EXPECT_EQ(act->etapeCourante(), 0u);
        kit.ticks(1);
        EXPECT_EQ(act->etapeCourante(), 1u);
        kit.ticks(1);
        EXPECT_TRUE(at(QStringLiteral("conduNoir"))->visible());
        EXPECT_TRUE(at(QStringLiteral("multimetre"))->mouseChildren());
        // Back to 0 V: the step and the 6 V flag stay; the bulbs go dark.
        clic(QStringLiteral("generateur.btTens0"));
        kit.ticks(2);
        EXPECT_TRUE(ecran().ctrl1);
        EXPECT_FALSE(ecran().ctrl2);
        EXPECT_EQ(at(QStringLiteral("generateur"))->currentFrame(), 1);
        EXPECT_EQ(at(QStringLiteral("generateur.NatureTension"))->text(), QStringLiteral("U = 0 V"));
        EXPECT_EQ(act->etapeCourante(), 1u);
        EXPECT_EQ(ampoule(1), 1);
        EXPECT_EQ(ampoule(2), 1);
        // The read-out empties when frame 1 comes back other than by its button.
        clic(QStringLiteral("generateur.btTens2"));
        EXPECT_TRUE(ecran().ctrl2);
        clic(QStringLiteral("btReset"));
        EXPECT_EQ(at(QStringLiteral("generateur.NatureTension"))->text(), QString());
        EXPECT_FALSE(ecran().ctrl1);
    }
}

TEST_F(Mesures, TheCurveRunsFromTheFixedEndToThePlugAndEachPlugKeepsToItsRectangle)
{
    entrer(3);
    regler(1);
    auto* noir = at(QStringLiteral("conduNoir"))->behaviourAs<Conducteur>();
    ASSERT_NE(noir, nullptr);
    fiche(false)->setPosition(300, 50);
    noir->redessiner();
    EXPECT_EQ(QPointF(noir->pointDepartX, noir->pointDepartY), QPointF(0, 100));
    EXPECT_EQ(QPointF(noir->ecartLargeur, noir->ecartHauteur), QPointF(150, -100));
    EXPECT_EQ(QPointF(noir->pointArriveeX, noir->pointArriveeY), QPointF(300, 50));
    const auto& traits = at(QStringLiteral("conduNoir.courbe"))->graphicsIfAny()->strokes();
    ASSERT_EQ(traits.size(), 1u);
    EXPECT_EQ(traits[0].width, 3);
    EXPECT_EQ(traits[0].color, 0u);
    EXPECT_EQ(traits[0].alpha, 1);
    EXPECT_EQ(traits[0].path.currentPosition(), QPointF(300, 50));
    EXPECT_EQ(at(QStringLiteral("conduRouge"))->behaviourAs<Conducteur>()->zoneDeplacement, QRectF(70, 0, 400, 130));
    clic(QStringLiteral("btReset"));
    regler(1);

    struct Cas {
        bool rouge;
        double minX;
    };
    for (const Cas& c : {Cas{false, 100}, Cas{true, 70}}) {
        SCOPED_TRACE(c.rouge);
        PropRef pd = fiche(c.rouge);
        const QPointF prise = kit.centreOf(lead(c.rouge) + QStringLiteral(".p_d"));
        kit.move(prise.x(), prise.y());
        kit.press();
        EXPECT_EQ(pd->currentFrame(), 2) << "held by the hand";
        EXPECT_TRUE(pd->child(QStringLiteral("metal"))->visible());
        for (QPointF p : {QPointF(0, 0), QPointF(0, 639), QPointF(1000, 639), QPointF(1000, 0)}) {
            kit.move(p.x(), p.y());
            EXPECT_GE(pd->x(), c.minX);
            EXPECT_LE(pd->x(), c.minX + (c.rouge ? 400 : 430));
            EXPECT_GE(pd->y(), 0);
            EXPECT_LE(pd->y(), 130);
        }
        kit.move(0, 0);
        EXPECT_EQ(pd->x(), c.minX);
        EXPECT_EQ(pd->y(), 0);
        // The curve follows every move, and stops at the plug.
        auto* b = at(lead(c.rouge))->behaviourAs<Conducteur>();
        EXPECT_EQ(b->pointArriveeX, c.minX);
        kit.release();
        kit.ticks(1);
        EXPECT_TRUE(kit.stage().dragged().empty()) << "a release anywhere ends the drag";
        EXPECT_EQ(pd->currentFrame(), 1);
    }
}

TEST_F(Mesures, APlugSnapsTwentyPixelsAboveTheFirstTerminalItsTipTouches)
{
    entrer(3);
    regler(1);
    EcranMesures& e = ecran();
    PropRef lead = at(QStringLiteral("conduRouge"));
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        PropRef cible = at(QStringLiteral("montage.cible%1").arg(n));
        porter(true, cible->localToGlobal(QPointF(0, 0)));
        EXPECT_EQ(fiche(true)->x(), cible->x() - lead->x());
        EXPECT_EQ(fiche(true)->y(), cible->y() - lead->y() - 20);
        EXPECT_FALSE(fiche(true)->child(QStringLiteral("metal"))->visible());
        EXPECT_EQ(e.ctrlConduRouge, act->cibles[static_cast<std::size_t>(n)]);
        // The curve ends at the plug.
        EXPECT_EQ(lead->behaviourAs<Conducteur>()->pointArriveeY, fiche(true)->y());
    }
    // Over two terminals (C's tag and E's foot overlap): the lower-numbered, C.
    const QRectF c = at(QStringLiteral("montage.cible3"))->boundsIn(nullptr);
    const QRectF ee = at(QStringLiteral("montage.cible5"))->boundsIn(nullptr);
    const QRectF deux = c.intersected(ee);
    ASSERT_FALSE(deux.isEmpty());
    porter(true, deux.center());
    EXPECT_EQ(e.ctrlConduRouge, QStringLiteral("C"));
    // Off every terminal: home, tip shown, "Z".
    porter(true, QPointF(250, 260));
    EXPECT_EQ(fiche(true)->x(), 100);
    EXPECT_EQ(fiche(true)->y(), 0);
    EXPECT_TRUE(fiche(true)->child(QStringLiteral("metal"))->visible());
    EXPECT_EQ(e.ctrlConduRouge, QStringLiteral("Z"));
}

TEST_F(Mesures, EveryReadOutOfTheSeriesCircuit)
{
    entrer(3);
    struct Cas {
        int tension;  // button 0, 1, 2
        const char* r;
        const char* n;
        int calibre;
        const char* lu;
    };
    const Cas cas[] = {
        {1, "A", "E", 6, "6.09"},   {1, "A", "E", 7, "6.1"},   {1, "E", "A", 6, "-6.09"}, {1, "E", "A", 7, "-6.1"},
        {2, "A", "E", 6, "12.18"},  {2, "A", "E", 7, "12.2"},  {1, "A", "C", 6, "2.81"},  {1, "A", "C", 7, "2.8"},
        {2, "C", "E", 6, "6.56"},   {2, "C", "E", 7, "6.6"},   {1, "D", "B", 6, "-2.81"}, {1, "D", "B", 7, "-2.8"},
        {2, "F", "D", 6, "-6.56"},  {2, "B", "F", 7, "12.2"},
        // at 0 V reversed leads read no "-0"
        {0, "E", "A", 6, "0.00"},   {0, "E", "A", 7, "0.00"},  {0, "A", "E", 6, "0.00"},
        // pairs that span nothing
        {1, "A", "B", 6, "0.00"},   {1, "A", "A", 7, "0.00"},  {1, "Z", "A", 6, "0.00"},
        // position 5
        {1, "A", "B", 5, "0.00"},   {1, "B", "A", 5, "0.00"},  {1, "C", "D", 5, "0.00"},  {1, "F", "E", 5, "0.00"},
        {1, "A", "A", 5, "1______"}, {1, "A", "C", 5, "1______"}, {0, "A", "C", 5, "1______"}, {1, "Z", "C", 5, "0.00"},
        // current ranges
        {2, "A", "C", 2, "1______"}, {0, "A", "E", 3, "1______"}, {1, "A", "B", 4, "0.00"},
        {1, "A", "E", 1, ""},
    };
    int reglage = -1;
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.tension << " " << c.r << " " << c.n << " at " << c.calibre);
        if (reglage != c.tension) {
            if (reglage < 0) regler(1);  // step 1 first: the leads show
            regler(c.tension);
            reglage = c.tension;
        }
        brancher(c.r, c.n);
        calibre(c.calibre);
        EXPECT_EQ(lecture(), QString::fromLatin1(c.lu));
    }
}

TEST_F(Mesures, ACurrentRangeShortCircuitsTheComponentTheLeadsSpan)
{
    entrer(3);
    regler(2);
    brancher("A", "C");
    calibre(6);
    lecture();
    EXPECT_EQ(ampoule(1), 3);
    EXPECT_EQ(ampoule(2), 3);
    for (int n : {2, 3, 4}) {
        SCOPED_TRACE(n);
        calibre(n);
        EXPECT_EQ(lecture(), QStringLiteral("1______"));
        EXPECT_EQ(ampoule(1), 1) << "lamp 1 short-circuited";
        EXPECT_EQ(ampoule(2), 3);
    }
    brancher("C", "E");
    lecture();
    EXPECT_EQ(ampoule(1), 3);
    EXPECT_EQ(ampoule(2), 1);
    brancher("A", "E");
    lecture();
    EXPECT_EQ(ampoule(1), 1) << "across the generator both go dark";
    EXPECT_EQ(ampoule(2), 1);
    // Off the component, or on a voltage range, both follow the setting.
    calibre(5);
    lecture();
    EXPECT_EQ(ampoule(1), 3);
    EXPECT_EQ(ampoule(2), 3);
    regler(1);
    calibre(2);
    brancher("A", "B");
    lecture();
    EXPECT_EQ(ampoule(1), 2);
    EXPECT_EQ(ampoule(2), 2);
}

TEST_F(Mesures, EveryReadOutOfTheParallelCircuit)
{
    entrer(5);
    struct Cas {
        int tension;
        const char* r;
        const char* n;
        int calibre;
        const char* lu;
    };
    const Cas cas[] = {
        {1, "D", "C", 6, "6.09"},    {1, "C", "D", 6, "-6.09"},  {1, "A", "C", 6, "6.09"},   {1, "B", "E", 6, "6.09"},
        {1, "F", "B", 7, "-6.1"},    {1, "D", "F", 6, "6.09"},   {2, "E", "D", 6, "-12.18"}, {2, "A", "C", 7, "12.2"},
        {1, "A", "D", 6, "0.00"},    {1, "C", "E", 6, "0.00"},
        // position 5: two points of one wire, or a free plug, read 0
        {1, "A", "B", 5, "0.00"},    {1, "A", "D", 5, "0.00"},   {1, "D", "B", 5, "0.00"},   {1, "C", "E", 5, "0.00"},
        {1, "F", "C", 5, "0.00"},    {1, "Z", "D", 5, "0.00"},   {1, "A", "A", 5, "1______"}, {1, "C", "C", 5, "1______"},
        {1, "A", "C", 5, "1______"}, {1, "D", "C", 5, "1______"}, {0, "B", "F", 5, "1______"},
        {0, "C", "D", 6, "0.00"},    {0, "C", "D", 7, "0.00"},
    };
    int reglage = -1;
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.tension << " " << c.r << " " << c.n << " at " << c.calibre);
        if (reglage != c.tension) {
            if (reglage < 0) regler(1);
            regler(c.tension);
            reglage = c.tension;
        }
        brancher(c.r, c.n);
        calibre(c.calibre);
        EXPECT_EQ(lecture(), QString::fromLatin1(c.lu));
    }
}

// The two sets of measurements, their wait, and a reset in it.
TEST_F(Mesures, TwoSetsOfThreeMeasurementsLeadToTheLaw)
{
    for (int k : {3, 5}) {
        SCOPED_TRACE(k);
        entrer(k);
        auto lignes = [&] {
            return QStringList{act->ligne(1), act->ligne(2), act->ligne(3), act->ligne(4)};
        };
        auto textes = [&](const char* a, const char* b, const char* c, const char* d) {
            QStringList l;
            for (const char* n : {a, b, c, d}) l << (*n ? act->texte(QString::fromLatin1(n)) : QString());
            return l;
        };
        const char* fin91 = k == 3 ? "message91" : "message92";
        const char* fin94 = k == 3 ? "message94" : "message95";
        regler(1);
        EXPECT_EQ(lignes(), textes("message32", "", "message33", ""));
        // A measurement at position 1 counts; the calibre line then follows the range.
        calibre(1);
        brancher("A", "E");
        kit.ticks(1);
        EXPECT_TRUE(ecran().mesureGene);
        EXPECT_EQ(lignes(), textes("message32", "", "message33", ""));
        calibre(7);
        EXPECT_EQ(lignes(), textes("message32", "", "message34", ""));
        calibre(6);
        EXPECT_EQ(lignes(), textes("message32", "", "message35", ""));
        brancher("A", "C");
        EXPECT_EQ(act->etapeCourante(), 1u);
        // The third: the first set is complete; lamp 2, still spanned, counts for the second.
        brancher(k == 3 ? "C" : "D", "E");
        kit.ticks(1);
        EXPECT_EQ(act->etapeCourante(), 2u);
        EXPECT_EQ(lignes(), textes("", "", "", "message36"));
        EXPECT_TRUE(ecran().mesureLamp2);
        EXPECT_FALSE(ecran().mesureGene);
        EXPECT_FALSE(act->actionFinie());
        kit.wait(2.5);
        kit.ticks(1);
        EXPECT_EQ(lignes(), textes("", "", "", "message36")) << "the wait runs 3 s";
        kit.wait(0.6);
        kit.ticks(2);
        EXPECT_EQ(lignes(), textes("message36", "", "message35", fin91));
        // The second set, at the same setting.
        brancher("A", "E");
        kit.ticks(1);
        EXPECT_EQ(act->etapeCourante(), 2u);
        brancher("B", "C");
        kit.ticks(2);
        EXPECT_EQ(act->etapeCourante(), 3u);
        EXPECT_EQ(lignes(), textes("", "message37", "", fin94));
        kit.ticks(5);
        EXPECT_EQ(act->etapeCourante(), 3u);
        EXPECT_EQ(lignes(), textes("", "message37", "", fin94));
    }
}

// A wait left running by a reset may end the next one early, never stick it.
TEST_F(Mesures, AResetInTheWaitGoesBackToTheStartAndLeavesNoWaitStuck)
{
    entrer(3);
    regler(2);
    calibre(7);
    brancher("A", "E");
    brancher("A", "C");
    brancher("C", "E");
    kit.ticks(1);
    ASSERT_EQ(act->etapeCourante(), 2u);
    kit.wait(2);
    clic(QStringLiteral("btReset"));
    kit.ticks(1);
    EXPECT_EQ(act->etapeCourante(), 0u);
    EXPECT_EQ(at(QStringLiteral("generateur"))->currentFrame(), 1);
    EXPECT_EQ(fiche(true)->x(), 100);
    EXPECT_EQ(fiche(false)->x(), 100);
    EXPECT_TRUE(fiche(true)->child(QStringLiteral("metal"))->visible());
    EXPECT_EQ(ecran().ctrlConduRouge, QStringLiteral("Z"));
    EXPECT_EQ(at(QStringLiteral("multimetre.boutons"))->currentFrame(), 7) << "the range is kept";
    EXPECT_FALSE(at(QStringLiteral("conduRouge"))->visible());
    // The first set again at once: the old wait ends 1 s into the new one.
    regler(1);
    brancher("A", "E");
    brancher("A", "C");
    brancher("C", "E");
    kit.ticks(1);
    ASSERT_EQ(act->etapeCourante(), 2u);
    kit.wait(1.1);
    kit.ticks(2);
    EXPECT_EQ(act->ligne(1), act->texte(QStringLiteral("message36"))) << "shortened by the old wait";
    // And a wait with no old one left ends after its 3 s.
    clic(QStringLiteral("btReset"));
    kit.wait(5);
    regler(1);
    brancher("A", "E");
    brancher("A", "C");
    brancher("C", "E");
    kit.ticks(1);
    ASSERT_EQ(act->etapeCourante(), 2u);
    kit.wait(3.1);
    kit.ticks(2);
    EXPECT_EQ(act->ligne(1), act->texte(QStringLiteral("message36")));
}

// One release, one snap; the other lead's display-wide release only redraws.
TEST_F(Mesures, OneReleaseMakesOneSnapAndTheOtherLeadKeepsItsPlug)
{
    entrer(3);
    regler(1);
    brancher("A", "C");
    EcranMesures& e = ecran();
    PropRef noir = fiche(false);
    const QPointF avant(noir->x(), noir->y());
    // The red plug over E, released there: the plug's release snaps; the
    // display-wide one after it must not snap again from 20 px above.
    porter(true, borne(QStringLiteral("E")));
    EXPECT_EQ(e.ctrlConduRouge, QStringLiteral("E"));
    EXPECT_EQ(e.ctrlConduNoir, QStringLiteral("C"));
    EXPECT_EQ(QPointF(noir->x(), noir->y()), avant);
    EXPECT_FALSE(noir->child(QStringLiteral("metal"))->visible());
    // Released off the plug, held back by its rectangle: the display's release snaps it once.
    const QPointF prise = kit.centreOf(QStringLiteral("conduRouge.p_d"));
    kit.move(prise.x(), prise.y());
    kit.press();
    kit.move(1000, 630);
    kit.release();
    kit.ticks(1);
    EXPECT_TRUE(kit.stage().dragged().empty());
    EXPECT_EQ(e.ctrlConduRouge, QStringLiteral("Z"));
    EXPECT_EQ(fiche(true)->x(), 100);
    EXPECT_EQ(e.ctrlConduNoir, QStringLiteral("C"));
    // While a plug is carried, the reading keeps the terminal it left.
    brancher("A", "C");
    calibre(6);
    EXPECT_EQ(lecture(), QStringLiteral("2.81"));
    const QPointF p2 = kit.centreOf(QStringLiteral("conduNoir.p_d"));
    kit.move(p2.x(), p2.y());
    kit.press();
    EXPECT_TRUE(noir->child(QStringLiteral("metal"))->visible()) << "pressed: its tip shows at once";
    kit.move(p2.x() + 60, p2.y() - 40);
    EXPECT_EQ(lecture(), QStringLiteral("2.81"));
    EXPECT_EQ(e.ctrlConduNoir, QStringLiteral("C"));
    kit.release();
    EXPECT_EQ(lecture(), QStringLiteral("0.00"));
}

// Leaving the screen ends the leads' listeners: a release on screen 4 snaps
// nothing and touches no lead.
TEST_F(Mesures, TheLeadsListenersEndWithTheScreen)
{
    entrer(3);
    regler(1);
    brancher("A", "E");
    auto* rouge = at(QStringLiteral("conduRouge"))->behaviourAs<Conducteur>();
    ASSERT_NE(rouge, nullptr);
    fw::CourbeDynamique* base = rouge;
    EXPECT_TRUE(kit.scope()->has(EventType::StageMove, base, &fw::CourbeDynamique::actualiserClip));
    // Held while the screen is left by its button.
    const QPointF prise = kit.centreOf(QStringLiteral("conduRouge.p_d"));
    kit.move(prise.x(), prise.y());
    kit.press();
    kit.move(400, 300);
    // "Activité suivante", as its button does, while the plug is held.
    Event suite;
    act->poursuivre(suite);
    kit.ticks(1);
    ASSERT_EQ(act->ecranCourant(), 4);
    EXPECT_FALSE(kit.scope()->has(EventType::StageMove, base, &fw::CourbeDynamique::actualiserClip));
    EXPECT_FALSE(kit.scope()->has(EventType::StageRelease, base, &fw::CourbeDynamique::actualiserClip));
    EXPECT_TRUE(kit.stage().dragged().empty());
    kit.move(300, 200);
    kit.release();
    kit.ticks(2);
    EXPECT_EQ(act->serie.ctrl[1], false);
    EXPECT_EQ(at(QStringLiteral("voltmetre1"))->x(), 50);
    // Back on screen 3: a new start.
    entrer(3);
    EXPECT_EQ(ecran().ctrlConduRouge, QStringLiteral("Z"));
    EXPECT_EQ(fiche(true)->x(), 100);
}

TEST_F(Mesures, EveryTerminalCanBeReachedByBothPlugsAndAgreesWithItsDrawing)
{
    for (int k : {3, 5}) {
        SCOPED_TRACE(k);
        entrer(k);
        regler(1);
        for (bool rouge : {true, false}) {
            for (int n = 1; n <= 6; ++n) {
                SCOPED_TRACE(testing::Message() << (rouge ? "red " : "black ") << n);
                porter(rouge, at(QStringLiteral("montage.cible%1").arg(n))->localToGlobal(QPointF(0, 0)));
                EXPECT_EQ(rouge ? ecran().ctrlConduRouge : ecran().ctrlConduNoir, act->cibles[static_cast<std::size_t>(n)]);
            }
        }
    }
    clic(QStringLiteral("btIndex"));
    kit.ticks(1);
    lab::test::verifierZones(*act, kit, [&](int ecranK, fw::Deplacement&) {
        if (ecranK == 3 || ecranK == 5) {
            for (const char* nom : {"conduNoir", "conduRouge"}) act->prop(QString::fromLatin1(nom))->setVisible(true);
        }
    });
}

// A plug on any terminal of either board, with its lead coming down into it,
// leaves the lamps' tags (L1, L2 on their holders, 26 x 12 px) readable.
TEST_F(Mesures, APlugOnATerminalLeavesTheLampTagsClear)
{
    for (int k : {3, 5}) {
        entrer(k);
        regler(1);
        for (bool rouge : {true, false}) {
            for (int n = 1; n <= 6; ++n) {
                SCOPED_TRACE(testing::Message() << "screen " << k << (rouge ? ", red on " : ", black on ") << n);
                porter(rouge, at(QStringLiteral("montage.cible%1").arg(n))->localToGlobal(QPointF(0, 0)));
                const QRectF f = fiche(rouge)->boundsIn(nullptr).adjusted(0, -20, 0, 0);
                for (const char* lampe : {"montage.lampe1", "montage.lampe2"}) {
                    const QPointF o = at(QString::fromLatin1(lampe))->localToGlobal(QPointF(0, 0));
                    EXPECT_FALSE(f.intersects(QRectF(o.x() - 13, o.y() - 14, 26, 12))) << lampe;
                }
            }
        }
    }
}

}
