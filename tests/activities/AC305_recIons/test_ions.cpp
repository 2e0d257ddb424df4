// The recognition of ions: what a pupil sees on the start screen, the
// reagent bench and the quiz, and what its scenarios cannot say (the
// full-screen requests, exact release bounds, the stacking, the bank).
#include <gtest/gtest.h>
#include <QFile>
#include <QStringList>
#include <tuple>
#include <vector>
#include "activities/AC305_recIons/AC305_recIons.h"
#include "activities/AC305_recIons/Textes.h"
#include "framework/quiz/MoteurQuestions.h"
#include "platform/Files.h"
#include "platform/Xml.h"
#include "tests/activities/AC305_recIons/ContratIons.h"
#include "tests/support/ActiviteEnTest.h"

using namespace lab;
using namespace Qt::StringLiterals;
using ac305::AC305_recIons;

namespace {

// GoogleTest builds a fresh fixture for each test, so the activity and the full-screen count start
// anew every time. The helpers bring the activity to a given screen, and the tests then read the
// props by name.
class Ions : public test::ActiviteEnTest<AC305_recIons> {
protected:
    Ions() : ActiviteEnTest(u"AC305_recIons"_s) {}

    void SetUp() override
    {
        ActiviteEnTest::SetUp();
        // Only a "fullscreen" request whose argument is "true" is counted, so a request to leave
        // full screen would not raise the number. The handler goes in after the base SetUp, and
        // whatever is requested before that point is not counted.
        kit.stage().setRequestHandler([this](const QString& c, const QString& a) {
            if (c == u"fullscreen"_s && a == u"true"_s) ++pleinEcran;
        });
    }
    QString texte(const QString& chemin) { return at(chemin)->text(); }
    // The bottle carried so that its mouth stands at (x, y), the button held.
    void porterFlacon(const QString& nom, double x, double y) { test::ions::porter(kit, at(nom), x, y, false); }
    // Carries with the button still down, then lets go. No tick follows, so a caller that needs
    // the next screen's first frame, or an exact frame count, runs its own ticks.
    void poserFlacon(const QString& nom, double x, double y)
    {
        porterFlacon(nom, x, y);
        kit.release();
    }
    void allerReactifs()
    {
        clic(u"btDebut1"_s);
        kit.ticks(1);
    }
    // Options are numbered from 1, as in the prop names option1 to option5. The tick lets the quiz
    // take in the answer before the test reads it.
    void repondre(int k)
    {
        clic(u"option%1"_s.arg(k));
        kit.ticks(1);
    }
    int pleinEcran = 0;
};

}

TEST_F(Ions, TheStartScreenOffersItsTwoButtonsWithTheBottlesAndTubes)
{
    EXPECT_EQ(act->ecranCourant(), 1);
    EXPECT_EQ(texte(u"btDebut1.texteOption"_s), u"Commencer les analyses"_s);
    EXPECT_EQ(texte(u"btDebut2.texteOption"_s), u"Répondre aux questions"_s);
    EXPECT_TRUE(at(u"btDebut1"_s)->handCursor());
    EXPECT_TRUE(at(u"btDebut2"_s)->handCursor());
    EXPECT_EQ(texte(u"flaconNaOH.etiquette"_s), u"Solution de soude"_s);
    EXPECT_EQ(texte(u"flaconAgNO3.etiquette"_s), u"Nitrate d'argent"_s);
    EXPECT_FALSE(act->experienceNaOH);
    EXPECT_FALSE(act->experienceAgNO3);
    // Both arrays are indexed by k - 1: tub3 must show liquid frame 1 and label frame 4. Liquid
    // frames repeat between tubes, while the six label frames are all different.
    const int liquide[] = {2, 4, 1, 4, 3, 4}, etiquette[] = {3, 1, 4, 5, 2, 6};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(at(u"tub%1.liquide"_s.arg(k))->currentFrame(), liquide[k - 1]) << k;
        EXPECT_EQ(at(u"tub%1.etiquette"_s.arg(k))->currentFrame(), etiquette[k - 1]) << k;
    }
    ASSERT_TRUE(act->bilan);
    // Two rows of six cells, one row per reagent; frame 1 is the covered state of a cell. The
    // panel already exists here although it is off the stage, hence the assertion on it just
    // before.
    for (int r : {1, 2})
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(act->cellule(r, k)->currentFrame(), 1);
    EXPECT_FALSE(act->bilan->onStage());
    EXPECT_EQ(pleinEcran, 0);
}

TEST_F(Ions, RepondreAuxQuestionsOpensTheQuizWithoutTheSummary)
{
    clic(u"btDebut2"_s);
    // The quiz is opened through posted work, which must run before the tick; the question number
    // is read only after both.
    kit.stage().runPosted();
    kit.ticks(1);
    EXPECT_EQ(act->racine()->currentFrame(), 4);
    EXPECT_EQ(texte(u"numeroQuestion"_s), u"1 / 11"_s);
    EXPECT_FALSE(act->bilan->onStage());
    EXPECT_EQ(pleinEcran, 0);
}

TEST_F(Ions, EveryEntryOfTheReagentBenchAsksForFullScreenAndOffersBothBottles)
{
    allerReactifs();
    EXPECT_EQ(pleinEcran, 1);
    kit.ticks(10);
    EXPECT_EQ(pleinEcran, 1);  // nothing waits for an answer, nothing asks again
    EXPECT_EQ(texte(u"affichage"_s), ac305::kMessage1);
    EXPECT_FALSE(at(u"affichage"_s)->mouseEnabled());
    // The two bottles differ only in their x on the shelf; height, scale, stopper and mouse
    // behaviour must be the same for both.
    for (const auto& [nom, x] : {std::pair{u"flaconNaOH"_s, 400.0}, std::pair{u"flaconAgNO3"_s, 500.0}}) {
        PropRef f = at(nom);
        EXPECT_EQ(f->x(), x);
        EXPECT_EQ(f->y(), 160);
        EXPECT_EQ(f->scaleX(), 0.45);
        EXPECT_TRUE(f->child(u"bouchon"_s)->visible());
        EXPECT_TRUE(f->handCursor());
        EXPECT_FALSE(f->child(u"etiquette"_s)->mouseEnabled());
    }
    EXPECT_FALSE(at(u"bouchon"_s)->visible());
    EXPECT_EQ(at(u"mainBouchon1"_s)->currentFrame(), 1);
    for (const char* b : {"btInitialiser", "btRetour", "btAfficherBilan"}) EXPECT_FALSE(at(QString::fromLatin1(b))->visible());
    EXPECT_EQ(texte(u"btRetour.etiquette"_s), u"Changer de réactif"_s);
    // Onto the bench, back to the start and in again: a second request.
    poserFlacon(u"flaconNaOH"_s, 150, 320);
    // A release at y = 320 is low enough to land on the bench, and this step must not ask for full
    // screen, so the count stays at 1.
    kit.ticks(1);
    EXPECT_EQ(pleinEcran, 1);
    clic(u"btInitialiser"_s);
    kit.ticks(1);
    allerReactifs();
    EXPECT_EQ(pleinEcran, 2);
}

TEST_F(Ions, TheReagentBenchStacksHolderRackBottlesTubesAboveTheRestAndTheShelvesBelow)
{
    allerReactifs();
    // Listed from front to back: supportBas is nearest the viewer and table is the furthest
    // behind.
    const QStringList noms = {u"supportBas"_s, u"supportGauche"_s, u"flaconNaOH"_s, u"flaconAgNO3"_s, u"tub1"_s, u"tub2"_s,
                              u"tub3"_s, u"tub4"_s, u"tub5"_s, u"tub6"_s, u"affichage"_s, u"etagereG"_s, u"etagereD"_s,
                              u"table"_s};
    EXPECT_EQ(test::ions::empilement(*act, noms), noms);
    PropRef r = act->racine();
    // The list above proves only a relative order. These three pin the absolute bottom of the
    // stack: child index 0 is drawn first, behind everything else.
    EXPECT_EQ(r->childAt(0)->name(), u"table"_s);
    EXPECT_EQ(r->childAt(1)->name(), u"etagereD"_s);
    EXPECT_EQ(r->childAt(2)->name(), u"etagereG"_s);
    EXPECT_EQ(act->nombreOccurences, static_cast<unsigned>(r->numChildren()));
    // Slots of plan count from 1, so the loop runs up to kPlans included. Each must hold a valid
    // child index, from 0 to numChildren() - 1.
    for (int k = 1; k <= AC305_recIons::kPlans; ++k) {
        EXPECT_GE(act->plan[k], 0);
        EXPECT_LT(act->plan[k], r->numChildren());
    }
}

TEST_F(Ions, ABottleReleasedAtY250OrAboveGoesHomeAndBelowLandsOnTheBenchWhateverItsX)
{
    allerReactifs();
    // Exactly 250 still counts as the shelf side: the bottle snaps back to (400, 160) at its small
    // scale, and the screen stays 2.
    poserFlacon(u"flaconNaOH"_s, 420, 250);
    kit.ticks(1);
    PropRef soude = at(u"flaconNaOH"_s);
    EXPECT_EQ(act->ecranCourant(), 2);
    EXPECT_EQ(soude->x(), 400);
    EXPECT_EQ(soude->y(), 160);
    EXPECT_EQ(soude->scaleX(), 0.45);
    EXPECT_TRUE(soude->child(u"bouchon"_s)->visible());
    EXPECT_EQ(texte(u"affichage"_s), ac305::kMessage1);
    EXPECT_EQ(texte(u"flaconNaOH.etiquette"_s), ac305::kProduitFlacon1);

    // One pixel lower is enough to land. The far-off x of 880 shows that only y decides, since the
    // bottle is then placed at (100, 300) whatever its x was.
    poserFlacon(u"flaconNaOH"_s, 880, 251);
    kit.ticks(1);
    EXPECT_EQ(act->ecranCourant(), 3);
    EXPECT_EQ(soude->x(), 100);
    EXPECT_EQ(soude->y(), 300);
    EXPECT_EQ(soude->scaleX(), 0.75);
    EXPECT_TRUE(soude->child(u"bouchon"_s)->visible());  // until the hand takes it
    EXPECT_EQ(texte(u"affichage"_s), QString());
}

TEST_F(Ions, APressLiftsTheBottleAboveEverythingAtThreeQuarters)
{
    allerReactifs();
    // The button is still held after this call, so the checks below see the bottle while it is
    // being dragged.
    porterFlacon(u"flaconAgNO3"_s, 470, 190);
    PropRef nitrate = at(u"flaconAgNO3"_s);
    EXPECT_EQ(kit.stage().dragged().get(), nitrate.get());
    EXPECT_EQ(nitrate->scaleX(), 0.75);
    // A lifted bottle takes the child index kept in slot 1 of plan, the front place of the bench.
    EXPECT_EQ(act->racine()->childIndex(nitrate), act->plan[1]);
    kit.release();
}

TEST_F(Ions, ABottleCarriedThroughTheBandSendsTheOtherHomeButNotOnItsEdges)
{
    allerReactifs();
    PropRef nitrate = at(u"flaconAgNO3"_s);
    // Carried next to y, the other bottle moved off its shelf, then one move onto y.
    for (const auto& [avant, y, renvoye] : {std::tuple{199.0, 200.0, false}, std::tuple{251.0, 250.0, false},
                                            std::tuple{224.0, 225.0, true}}) {
        SCOPED_TRACE(y);
        porterFlacon(u"flaconNaOH"_s, 400, avant);
        // Displaced only after the carry, because the way from the shelf down to 251 crosses the
        // band and could already have sent this bottle home. From here on, a single move decides
        // the result.
        nitrate->setPosition(560, 90);
        nitrate->child(u"bouchon"_s)->setVisible(false);
        // The bottle is gripped 40 px below its origin, so a pointer at y + 40 puts the origin
        // exactly on y. For 225 the pointer goes to 265.
        kit.move(400, y + 40);
        EXPECT_EQ(at(u"flaconNaOH"_s)->y(), y);
        EXPECT_EQ(nitrate->x(), renvoye ? 500 : 560);
        EXPECT_EQ(nitrate->y(), renvoye ? 160 : 90);
        EXPECT_EQ(nitrate->child(u"bouchon"_s)->visible(), renvoye);
        // The pointer at 190 puts the bottle at y = 150, above the landing limit of 250. The
        // release then sends it home and the next case starts again from screen 2.
        kit.move(400, 190);
        kit.release();
        ASSERT_EQ(act->ecranCourant(), 2);
    }
}

TEST_F(Ions, TheStopperHandTakesTheStopperOffOnFrame12AndLaysItOnTheBench)
{
    for (const char* nom : {"flaconNaOH", "flaconAgNO3"}) {
        SCOPED_TRACE(nom);
        const bool soude = QString::fromLatin1(nom) == u"flaconNaOH"_s;
        act->allerEcran(1);
        kit.ticks(1);
        allerReactifs();
        poserFlacon(QString::fromLatin1(nom), 150, 320);
        PropRef main = at(u"mainBouchon1"_s);
        PropRef flacon = at(QString::fromLatin1(nom));
        EXPECT_EQ(main->currentFrame(), 1);
        EXPECT_TRUE(main->isPlaying());
        EXPECT_EQ(act->racine()->childIndex(main), act->plan[1] + 1);  // slot 1 of the bench, now one prop more
        // The hand starts on frame 1 and advances one frame per tick, so ten ticks give frame 11,
        // the last one before the stopper comes off. Neither experiment flag may be set yet.
        kit.ticks(10);
        EXPECT_EQ(main->currentFrame(), 11);
        EXPECT_FALSE(act->experienceNaOH || act->experienceAgNO3);
        kit.ticks(1);
        EXPECT_EQ(main->currentFrame(), 12);
        EXPECT_EQ(texte(u"affichage"_s), ac305::kMessage2);
        EXPECT_FALSE(flacon->child(u"bouchon"_s)->visible());
        EXPECT_EQ(at(u"mainBouchon1.mainBouch0"_s)->currentFrame(), 2);
        EXPECT_EQ(act->experienceNaOH, soude);
        EXPECT_EQ(act->experienceAgNO3, !soude);
        EXPECT_FALSE(at(u"bouchon"_s)->visible());
        // Between frames 12 and 22 the stopper is in the hand: gone from the bottle, not yet shown
        // on the bench. At 22 the bench stopper appears and the inner hand returns to frame 1.
        kit.ticks(10);
        EXPECT_EQ(main->currentFrame(), 22);
        EXPECT_TRUE(at(u"bouchon"_s)->visible());
        EXPECT_EQ(at(u"mainBouchon1.mainBouch0"_s)->currentFrame(), 1);
        kit.ticks(11);
        EXPECT_EQ(main->currentFrame(), 33);
        // Five further ticks show that frame 33 is a real stop and not a frame the animation is
        // passing through.
        kit.ticks(5);
        EXPECT_EQ(main->currentFrame(), 33);
        EXPECT_FALSE(main->isPlaying());
        clic(u"btInitialiser"_s);
        kit.ticks(1);
    }
}

TEST_F(Ions, TheQuizNumbersItsElevenQuestionsAndRevealsTheBoardsOverlayOnly)
{
    clic(u"btDebut2"_s);
    kit.stage().runPosted();
    kit.ticks(1);
    // Picture frame by question. Frame 1 goes with the questions without a board; questions 3, 6,
    // 8, 10 and 11 show boards on frames 2 to 6.
    const int cadres[] = {1, 1, 2, 1, 1, 3, 1, 4, 1, 5, 6};
    const int bons[] = {2, 3, 1, 3, 1, 4, 4, 2, 1, 3, 2};
    PropRef image = at(u"imageReponse"_s);
    PropRef recommencer = at(u"btRecommencerTout"_s);
    for (int i = 1; i <= 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texte(u"numeroQuestion"_s), u"%1 / 11"_s.arg(i));
        EXPECT_EQ(image->currentFrame(), cadres[i - 1]);
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(at(u"option%1"_s.arg(k))->currentFrame(), 1);
        // Before an answer the restart button shows on question 1 only. From question 2 on it is
        // hidden until the pupil has answered.
        EXPECT_EQ(recommencer->visible(), i == 1);
        EXPECT_EQ(texte(u"btRecommencerTout.etiquette"_s), u"Recommencer tout"_s);
        // The overlay lives on the boards only, hidden until the answer.
        EXPECT_EQ(image->exists(u"bonneReponse"_s), cadres[i - 1] > 1);
        // The overlay does not exist on frame 1, so it may be looked up only when a board is
        // shown.
        if (cadres[i - 1] > 1) {
            EXPECT_FALSE(image->child(u"bonneReponse"_s)->visible());
        }
        repondre(bons[i - 1]);
        EXPECT_TRUE(recommencer->visible());
        if (cadres[i - 1] > 1) {
            EXPECT_TRUE(image->child(u"bonneReponse"_s)->visible());
        }
        clic(u"btPoursuivre"_s);
        kit.ticks(1);
    }
    // Moving on from question 11 leads to the results on frame 5, and eleven right answers out of
    // eleven give the full mark of 20.
    EXPECT_EQ(act->racine()->currentFrame(), 5);
    EXPECT_EQ(act->quiz().noteFinale, 20);
    EXPECT_EQ(texte(u"noteSurVingt.etiquette"_s), u"20"_s);
    EXPECT_TRUE(recommencer->visible());  // the results keep the restart button
}

TEST_F(Ions, RecommencerToutOnTheQuizLeadsToTheStartWithEveryCellCovered)
{
    PropRef ancien = act->bilan;
    // One cell is uncovered beforehand, so the final check that all cells are on frame 1 cannot
    // pass merely because nothing had changed.
    ancien->child(u"cac13"_s)->gotoAndStop(2);
    clic(u"btDebut2"_s);
    kit.stage().runPosted();
    kit.ticks(1);
    repondre(1);
    clic(u"btPoursuivre"_s);
    kit.ticks(1);
    EXPECT_FALSE(at(u"btRecommencerTout"_s)->visible());
    // Option 5 is "Je ne sais pas", never the right choice, and it still counts as an answer that
    // brings the restart button back.
    repondre(5);
    ASSERT_TRUE(at(u"btRecommencerTout"_s)->visible());
    clic(u"btRecommencerTout"_s);
    kit.ticks(1);
    EXPECT_EQ(act->ecranCourant(), 1);
    EXPECT_EQ(act->racine()->currentFrame(), 1);
    // The restart must install a new panel, not cover the cells of the old one again.
    EXPECT_NE(act->bilan.get(), ancien.get());
    for (int r : {1, 2})
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(act->cellule(r, k)->currentFrame(), 1);
}

// Reads the question file directly, without starting the activity, so a mistake in the data shows
// up here apart from any fault in the quiz screens.
TEST(BanqueIons, HoldsItsElevenQuestionsInTheirOrderWithTheirOptionalFields)
{
    QFile f(files::resolve(u"xml/QC305_recIons.xml"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texte = QString::fromUtf8(f.readAll());
    EXPECT_FALSE(texte.contains(QChar(0x00A0)));
    XmlDocument doc;
    ASSERT_TRUE(doc.parse(texte, u"xml/QC305_recIons.xml"_s));
    const XmlElement& ph = doc.root();
    // The count must be exact before going on, since the loop below reaches for children 0 to 10
    // and the tables hold eleven entries.
    ASSERT_EQ(ph.childCount(), 11);
    // questionB, reponseB, reponseC by question; reponseImage.
    const bool qB[] = {0, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1};
    const bool rB[] = {1, 1, 1, 0, 1, 1, 0, 1, 0, 1, 1};
    const bool rC[] = {0, 1, 1, 0, 0, 1, 0, 1, 0, 1, 1};
    const int image[] = {1, 1, 2, 1, 1, 3, 1, 4, 1, 5, 6};
    QStringList prenoms;
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i + 1);
        const XmlElement& d = ph.child(i);
        EXPECT_EQ(d.attribute(u"id"_s), QString::number(i + 1));
        // The expected child names are built in file order, then compared as a whole, so a
        // missing, extra or misplaced element fails. Question 1 has reponseB only, giving
        // reponseA, reponseB, reponseImage; question 2 adds reponseC before the image and
        // questionB after it.
        QStringList ordre = {u"questionA"_s, u"option1"_s, u"option2"_s, u"option3"_s, u"option4"_s, u"option5"_s,
                             u"bonChoix"_s, u"reponseA"_s};
        if (rB[i]) ordre << u"reponseB"_s;
        if (rC[i]) ordre << u"reponseC"_s;
        ordre << u"reponseImage"_s;
        if (qB[i]) ordre << u"questionB"_s;
        QStringList lus;
        for (int j = 0; j < d.childCount(); ++j) lus << d.child(j).name();
        EXPECT_EQ(lus, ordre);
        EXPECT_EQ(d.childText(u"option5"_s), u"Je ne sais pas"_s);
        EXPECT_EQ(d.childText(u"reponseImage"_s), QString::number(image[i]));
        // toInt() gives 0 for an absent or non-numeric text, which the range check then rejects.
        // The upper bound is 4 because option 5 is the "don't know" choice.
        const int bon = d.childText(u"bonChoix"_s).toInt();
        EXPECT_TRUE(bon >= 1 && bon <= 4);
        if (image[i] > 1) {
            QStringList p;
            for (int k = 1; k <= 4; ++k) p << d.childText(u"option%1"_s.arg(k));
            // The first board, question 3, supplies the four names; the later boards must repeat
            // them in the same order.
            if (prenoms.isEmpty()) prenoms = p;
            EXPECT_EQ(p, prenoms) << "the same four pupils";
            // The right pupil is named in the answer with the ion's symbol.
            EXPECT_TRUE(d.childText(u"reponseA"_s).startsWith(p[bon - 1] + u" a raison"_s));
        }
    }
}
