// The test bench of the recognition of ions: the tubes in and out of the
// holder, the pipette hand and its drops, the precipitates and the cells
// they reveal, the summary panel and the three bench buttons.
#include <gtest/gtest.h>
#include <QStringList>
#include <tuple>
#include "activities/AC305_recIons/AC305_recIons.h"
#include "activities/AC305_recIons/Textes.h"
#include "tests/activities/AC305_recIons/ContratIons.h"
#include "tests/support/ActiviteEnTest.h"

using namespace lab;
using namespace Qt::StringLiterals;
using ac305::AC305_recIons;

namespace {

class Paillasse : public test::ActiviteEnTest<AC305_recIons> {
protected:
    Paillasse() : ActiviteEnTest(u"AC305_recIons"_s) {}

    void SetUp() override
    {
        ActiviteEnTest::SetUp();
        kit.stage().setRequestHandler([this](const QString& c, const QString&) {
            if (c == u"fullscreen"_s) ++pleinEcran;
        });
    }
    // To the test bench with a reagent, its stopper off and the hand gone.
    void banc(const QString& flacon = u"flaconNaOH"_s) { test::ions::allerEssais(*act, kit, flacon); }
    QString nom(int k) { return u"tub%1"_s.arg(k); }
    // The tube carried so that its mouth stands at (x, y); released unless told.
    void porterTube(int k, double x, double y, bool relacher = true, int pas = 8)
    {
        test::ions::porter(kit, at(nom(k)), x, y, relacher, pas);
        kit.ticks(1);
    }
    // The pipette hand, pressed at its palm 40 px left of its bulb, released
    // with its bulb at (x, y).
    void porterMain(double x, double y)
    {
        PropRef m = at(u"mainG1"_s);
        test::ions::glisser(kit, QPointF(m->x() - 40, m->y()), QPointF(x - 40, y));
        kit.move(1000, 630);
        kit.ticks(1);
    }
    // A tube into the holder, the hand ready, the drops let fall.
    void tester(int k)
    {
        porterTube(k, 280, 330);
        kit.ticks(20);
        porterMain(275, 130);
        kit.ticks(30);
    }
    int cadre(const QString& chemin) { return at(chemin)->currentFrame(); }
    QString texte(const QString& chemin) { return at(chemin)->text(); }
    int pleinEcran = 0;
};

}

TEST_F(Paillasse, TheTestBenchSetsUpItsHandTubesAndButtons)
{
    banc();
    EXPECT_EQ(cadre(u"mainG1"_s), 1);
    EXPECT_FALSE(at(u"mainG1"_s)->isPlaying());
    EXPECT_EQ(at(u"mainG1"_s)->x(), 100);
    EXPECT_EQ(at(u"mainG1"_s)->y(), 255);
    EXPECT_FALSE(at(u"flaconNaOH"_s)->handCursor());
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(act->essais().maison(k), QPointF(58 + 32 * (k - 1), 157)) << k;
        EXPECT_TRUE(at(nom(k))->handCursor());
        EXPECT_EQ(at(nom(k))->scaleX(), 1);
    }
    for (const char* b : {"btInitialiser", "btRetour", "btAfficherBilan"}) EXPECT_TRUE(at(QString::fromLatin1(b))->visible());
    EXPECT_EQ(texte(u"btAfficherBilan.etiquette"_s), u"Poursuivre"_s);
    // The bottles no longer answer the mouse: a press on one drags nothing.
    kit.move(100, 400);
    kit.press();
    EXPECT_FALSE(kit.stage().dragged());
    kit.release();
}

TEST_F(Paillasse, ATubeReleasedOnTheHoldersBoundsGoesBackToTheRack)
{
    banc();
    for (const auto& [x, y] : {std::pair{150.0, 330.0}, std::pair{400.0, 330.0}, std::pair{280.0, 280.0}}) {
        SCOPED_TRACE(x);
        SCOPED_TRACE(y);
        at(u"supportBas.label"_s)->setText(u"x"_s);
        porterTube(3, x, y);
        EXPECT_EQ(at(nom(3))->x(), 122);
        EXPECT_EQ(at(nom(3))->y(), 157);
        EXPECT_EQ(texte(u"supportBas.label"_s), QString());
        EXPECT_EQ(texte(u"affichage"_s), ac305::kMessage2);
        EXPECT_EQ(at(nom(3))->scaleX(), 1);
    }
}

TEST_F(Paillasse, ATubeInTheHolderIsNamedBiggerAndStackedBehindTheHolder)
{
    banc();
    porterTube(3, 275, 300, false);
    EXPECT_EQ(at(nom(3))->scaleX(), 1.5);  // carried
    kit.release();
    kit.ticks(1);
    PropRef t = at(nom(3));
    EXPECT_EQ(t->x(), 280);
    EXPECT_EQ(t->y(), 320);
    EXPECT_EQ(t->scaleX(), 1.5);
    EXPECT_EQ(texte(u"supportBas.label"_s), u"Solution d'ions cuivre"_s);
    EXPECT_EQ(texte(u"affichage"_s), ac305::kMessage3);
    EXPECT_TRUE(at(u"mainG1"_s)->isPlaying());
    const QStringList ordre = {u"supportBas"_s, u"tub3"_s, u"mainG1"_s, u"supportGauche"_s, u"tub1"_s, u"tub2"_s,
                               u"tub4"_s, u"tub5"_s, u"tub6"_s};
    EXPECT_EQ(test::ions::empilement(*act, ordre), ordre);
    kit.ticks(20);
    EXPECT_EQ(cadre(u"mainG1"_s), 17);
    EXPECT_EQ(cadre(u"mainG1.mainG0"_s), 2);
    EXPECT_TRUE(at(u"mainG1"_s)->handCursor());
    // A second tube: the hand stays where it is, full.
    porterTube(5, 280, 330);
    EXPECT_EQ(cadre(u"mainG1"_s), 17);
    EXPECT_FALSE(at(u"mainG1"_s)->isPlaying());
    EXPECT_EQ(texte(u"supportBas.label"_s), u"Solution d'ions fer II"_s);
}

TEST_F(Paillasse, ThePipetteHandDropsOverTheHolderOnlyInsideItsBounds)
{
    banc();
    porterTube(3, 280, 330);
    kit.ticks(20);
    for (double x : {200.0, 350.0}) {
        SCOPED_TRACE(x);
        porterMain(x, 140);
        EXPECT_EQ(at(u"mainG1"_s)->x(), 100);
        EXPECT_EQ(at(u"mainG1"_s)->y(), 250);
        EXPECT_EQ(cadre(u"mainG1.mainG0"_s), 2);
    }
    porterMain(275, 140);
    EXPECT_EQ(at(u"mainG1"_s)->x(), 275);
    EXPECT_EQ(at(u"mainG1"_s)->y(), 130);
    EXPECT_TRUE(at(u"mainG1.mainG0"_s)->isPlaying());
    kit.ticks(16);
    EXPECT_EQ(cadre(u"mainG1.mainG0"_s), 19);
    EXPECT_EQ(cadre(u"tub3.precipite"_s), 1);
    EXPECT_EQ(act->cellule(1, 3)->currentFrame(), 1);
    kit.ticks(1);
    EXPECT_EQ(cadre(u"mainG1.mainG0"_s), 20);
    EXPECT_EQ(act->cellule(1, 3)->currentFrame(), 2);
    EXPECT_EQ(texte(u"affichage"_s), ac305::kMessage4);
    EXPECT_TRUE(at(u"tub3.precipite"_s)->isPlaying());
    kit.ticks(10);
    EXPECT_EQ(cadre(u"tub3.precipite"_s), 7);  // formed, held on its last frame
    EXPECT_FALSE(at(u"tub3.precipite"_s)->isPlaying());
    EXPECT_EQ(at(u"tub3.precipite"_s)->color(), 0x0000FFu);
    // Empty over the holder: a little aside, and nothing tested.
    porterMain(260, 140);
    EXPECT_EQ(at(u"mainG1"_s)->x(), 270);
    EXPECT_EQ(at(u"mainG1"_s)->y(), 130);
    EXPECT_EQ(cadre(u"mainG1.mainG0"_s), 20);
}

TEST_F(Paillasse, DropsOnAFormedTubeOrAnEmptyHolderChangeNothing)
{
    banc();
    tester(3);
    ASSERT_EQ(cadre(u"tub3.precipite"_s), 7);
    // Full again beside the bottle, then over the formed tube.
    porterMain(100, 250);
    at(u"affichage"_s)->setText(u"…"_s);
    porterMain(275, 130);
    kit.ticks(30);
    EXPECT_EQ(texte(u"affichage"_s), u"…"_s);
    EXPECT_EQ(cadre(u"tub3.precipite"_s), 7);
    // The tube back in the rack: the holder empty, the drops test nothing.
    porterTube(3, 122, 157);
    porterMain(100, 250);
    at(u"affichage"_s)->setText(u"…"_s);
    porterMain(275, 130);
    kit.ticks(30);
    EXPECT_EQ(texte(u"affichage"_s), u"…"_s);
    for (int k : {1, 2, 4, 5, 6}) EXPECT_EQ(act->cellule(1, k)->currentFrame(), 1);
}

TEST_F(Paillasse, SodaOnChlorideRevealsItsCellWithoutPrecipitateAndStaysTestable)
{
    banc();
    tester(2);
    EXPECT_EQ(act->cellule(1, 2)->currentFrame(), 2);
    EXPECT_EQ(cadre(u"tub2.precipite"_s), 1);
    EXPECT_TRUE(act->essais().testable(2));
    EXPECT_EQ(texte(u"affichage"_s), ac305::kMessage4);
}

TEST_F(Paillasse, ThePrecipitatesTakeTheirColoursOnTheReagentBench)
{
    banc();
    const std::uint32_t couleurs[] = {0xFF6633, 0xFFFFFF, 0x0000FF, 0xFFFFFF, 0x669966, 0xFFFFFF};
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(at(nom(k) + u".precipite"_s)->color(), couleurs[k - 1]) << k;
}

TEST_F(Paillasse, LiftingATubeThroughTheBandSendsTheHeldOneHomeKeepingItsLabel)
{
    banc();
    porterTube(3, 280, 330);
    ASSERT_EQ(at(nom(3))->x(), 280);
    porterTube(5, 186, 210, false);
    EXPECT_EQ(at(nom(3))->x(), 122);
    EXPECT_EQ(at(nom(3))->y(), 157);
    EXPECT_EQ(texte(u"supportBas.label"_s), u"Solution d'ions cuivre"_s);
    kit.move(186, 157 + 40);
    kit.release();
    kit.ticks(1);
    EXPECT_EQ(texte(u"supportBas.label"_s), QString());
}

TEST_F(Paillasse, AOneStepDragIntoAnOccupiedHolderLeavesOneTubeThere)
{
    banc();
    porterTube(3, 280, 330);
    porterTube(6, 280, 330, true, 1);  // no move inside the band
    int dedans = 0;
    for (int k = 1; k <= 6; ++k) dedans += act->essais().dansSupport(k);
    EXPECT_EQ(dedans, 1);
    EXPECT_TRUE(act->essais().dansSupport(6));
    EXPECT_EQ(at(nom(3))->x(), 122);
    tester(1);  // one drop, one test
    EXPECT_EQ(act->cellule(1, 6)->currentFrame(), 1);
}

TEST_F(Paillasse, ChangerDeReactifGivesFreshTubesAndKeepsTheCellsAndFlags)
{
    banc();
    tester(3);
    ASSERT_EQ(act->cellule(1, 3)->currentFrame(), 2);
    PropRef ancien = at(nom(3));
    clic(u"btRetour"_s);
    kit.ticks(1);
    EXPECT_EQ(act->ecranCourant(), 2);
    EXPECT_EQ(pleinEcran, 2);
    EXPECT_NE(at(nom(3)).get(), ancien.get());
    EXPECT_EQ(cadre(u"tub3.precipite"_s), 1);
    EXPECT_EQ(at(nom(3))->x(), 122);
    EXPECT_EQ(at(nom(3))->y(), 157);
    EXPECT_EQ(cadre(u"tub3.liquide"_s), 1);
    EXPECT_EQ(act->cellule(1, 3)->currentFrame(), 2);
    EXPECT_EQ(at(u"flaconNaOH"_s)->x(), 400);
    EXPECT_TRUE(at(u"flaconNaOH.bouchon"_s)->visible());
    EXPECT_EQ(texte(u"affichage"_s), ac305::kMessage1);
    // Silver nitrate: the flags stay the soda's until the stopper comes off.
    PropRef f = at(u"flaconAgNO3"_s);
    test::ions::glisser(kit, QPointF(f->x(), f->y() + 40), QPointF(150, 340));
    kit.ticks(10);
    EXPECT_TRUE(act->experienceNaOH);
    EXPECT_FALSE(act->experienceAgNO3);
    kit.ticks(1);
    EXPECT_FALSE(act->experienceNaOH);
    EXPECT_TRUE(act->experienceAgNO3);
    kit.ticks(30);
    EXPECT_EQ(cadre(u"mainG1"_s), 1);  // a fresh pipette hand
    tester(2);
    EXPECT_EQ(cadre(u"tub2.precipite"_s), 7);
    EXPECT_EQ(act->cellule(2, 2)->currentFrame(), 2);
    for (int k : {1, 3, 4, 5, 6}) {
        SCOPED_TRACE(k);
        porterTube(k, 280, 330);
        ASSERT_TRUE(act->essais().dansSupport(k));
        porterMain(100, 250);
        porterMain(275, 130);
        EXPECT_EQ(at(u"mainG1"_s)->x(), 275);
        kit.ticks(30);
        EXPECT_EQ(act->cellule(2, k)->currentFrame(), 2);
        EXPECT_EQ(cadre(nom(k) + u".precipite"_s), 1);
    }
}

TEST_F(Paillasse, PoursuivreShowsTheSummaryWithItsWarningUntilAllTwelveAreDone)
{
    banc();
    for (int r : {1, 2})
        for (int k = 1; k <= 6; ++k) act->cellule(r, k)->gotoAndStop(2);
    act->cellule(2, 6)->gotoAndStop(1);
    clic(u"btAfficherBilan"_s);
    kit.ticks(1);
    PropRef b = act->bilan;
    EXPECT_TRUE(b->onStage());
    EXPECT_TRUE(b->visible());
    EXPECT_EQ(b->x(), 25);
    EXPECT_EQ(b->y(), 140);
    EXPECT_EQ(b->child(u"etiquette"_s)->text(), ac305::kMessage51);
    EXPECT_EQ(b->child(u"btMasquer.etiquette"_s)->text(), u"Autre test"_s);
    EXPECT_EQ(b->child(u"btQuestions.etiquette"_s)->text(), u"Questions"_s);
    // Above the holder, the rack, the bottles, the tubes and the hand.
    PropRef r = act->racine();
    for (const char* n : {"supportBas", "supportGauche", "flaconNaOH", "flaconAgNO3", "tub1", "tub6", "mainG1"})
        EXPECT_GT(r->childIndex(b), r->childIndex(at(QString::fromLatin1(n)))) << n;
    clic(u"bilan.btMasquer"_s);
    kit.ticks(1);
    EXPECT_FALSE(b->visible());
    EXPECT_TRUE(b->onStage());
    EXPECT_EQ(texte(u"affichage"_s), ac305::kMessage2);
    // The twelfth test: "Poursuivre" now says they are done, and so does the
    // panel on every tick, over what the bench writes.
    act->cellule(2, 6)->gotoAndStop(2);
    kit.ticks(1);
    EXPECT_EQ(texte(u"affichage"_s), ac305::kMessage52);
    clic(u"btAfficherBilan"_s);
    EXPECT_EQ(b->child(u"etiquette"_s)->text(), ac305::kMessage52);
    clic(u"bilan.btMasquer"_s);
    porterTube(4, 280, 330, true);
    EXPECT_EQ(texte(u"affichage"_s), ac305::kMessage52);  // message3 replaced on the tick after
    // "Changer de réactif": message52 on the reagent bench.
    clic(u"btAfficherBilan"_s);
    clic(u"btRetour"_s);
    kit.ticks(1);
    EXPECT_EQ(act->ecranCourant(), 2);
    EXPECT_EQ(texte(u"affichage"_s), ac305::kMessage52);
    EXPECT_TRUE(b->visible());
    EXPECT_EQ(r->childIndex(b), r->numChildren() - 1);  // still above the bench
}

TEST_F(Paillasse, QuestionsOpensTheQuizWithNothingOfTheBenchLeft)
{
    banc();
    tester(3);
    clic(u"btAfficherBilan"_s);
    kit.ticks(1);
    EXPECT_EQ(act->bilan->child(u"etiquette"_s)->text(), ac305::kMessage51);
    clic(u"bilan.btQuestions"_s);
    kit.stage().runPosted();
    kit.ticks(1);
    EXPECT_EQ(act->racine()->currentFrame(), 4);
    EXPECT_EQ(texte(u"numeroQuestion"_s), u"1 / 11"_s);
    for (const char* n : {"supportBas", "mainG1", "flaconNaOH", "flaconAgNO3", "supportGauche", "tub1", "tub3", "table",
                          "etagereG", "etagereD", "mainBouchon1", "bouchon"})
        EXPECT_FALSE(act->racine()->exists(QString::fromLatin1(n))) << n;
    EXPECT_FALSE(act->bilan);
    // montrerBilan is detached: the quiz's panel is none of its business.
    EXPECT_FALSE(act->scope().has(EventType::Tick, &act->essais(), &ac305::EcranEssais::montrerBilan));
}

TEST_F(Paillasse, RecommencerToutWithThePanelShownLeavesTheStartBare)
{
    banc();
    tester(3);
    clic(u"btAfficherBilan"_s);
    kit.ticks(1);
    PropRef ancien = act->bilan;
    clic(u"btInitialiser"_s);
    kit.ticks(1);
    EXPECT_EQ(act->ecranCourant(), 1);
    EXPECT_FALSE(ancien);  // taken off with the bench
    EXPECT_FALSE(act->bilan->onStage());
    for (int r : {1, 2})
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(act->cellule(r, k)->currentFrame(), 1);
    for (const char* n : {"supportBas", "mainG1", "supportGauche", "table", "etagereG", "etagereD", "mainBouchon1", "bouchon"})
        EXPECT_FALSE(act->racine()->exists(QString::fromLatin1(n))) << n;
    // The bottles and tubes of the start screen, fresh.
    EXPECT_EQ(at(u"flaconNaOH"_s)->x(), 400);
    EXPECT_EQ(at(u"flaconNaOH"_s)->scaleX(), 0.45);
    EXPECT_EQ(at(nom(3))->x(), 122);
    EXPECT_EQ(cadre(u"tub3.precipite"_s), 1);
    EXPECT_EQ(texte(u"flaconNaOH.etiquette"_s), ac305::kProduitFlacon1);
    EXPECT_EQ(act->racine()->numChildren(), 11);  // title, two buttons, six tubes, two bottles
}
