// The conservation of mass activity: what its scenarios cannot say. Its texts
// hold the lines they are written for and none wraps in the panel; its bank
// has the form of every bank with this activity's elements; the balance
// reads as each screen writes it; the dissolution screen keeps the stacking
// in range and counts its strokes from its set-up.
#include <gtest/gtest.h>
#include <QStringList>
#include <map>
#include <set>
#include "activities/AC409_ConservMass/AC409_ConservMass.h"
#include "activities/AC409_ConservMass/Balance.h"
#include "activities/AC409_ConservMass/Classes.h"
#include "activities/AC409_ConservMass/EcranDissolution.h"
#include "framework/quiz/MoteurQuestions.h"
#include "platform/Xml.h"
#include "tests/support/ActiviteEnTest.h"
#include "tests/support/Lignes.h"
#include "tests/support/Verifications.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace {

// Resolved to a file by lireBanque(); given to parse() it only names the source in the log.
const QString kBanque = u"xml/C409_questConservMass.xml"_s;

class Masse : public test::ActiviteEnTest<ac409::AC409_ConservMass> {
protected:
    Masse() : ActiviteEnTest(u"AC409_ConservMass"_s) {}

    // The cast is valid only while the object of screen 2 is an EcranDissolution.
    ac409::EcranDissolution& ecran2() { return *static_cast<ac409::EcranDissolution*>(act->ecranObjet(2)); }

    // Screen 2 from its entry up to step 5 (the lump dropped into the beaker).
    void jusquALEtape(unsigned cible)
    {
        // Plays the pupil's gestures in order and returns once the step asked for is reached. Each
        // call begins again from step 0, so it cannot carry on from step 3 to step 5; a test that
        // stops on the way has to make the remaining gestures itself.
        clic(u"balance.bt_OnOff"_s);
        kit.ticks(2);
        if (cible <= 1) return;
        kit.drag(u"becher"_s, 300, 253);
        kit.ticks(2);
        if (cible <= 2) return;
        kit.move(460, 300);
        kit.ticks(20);
        if (cible <= 3) return;
        kit.drag(u"mainD"_s, 348, 316);
        kit.ticks(2);
        if (cible <= 4) return;
        // StackingPlacesOutOfRangeStayOnTheDisplay repeats the gestures from step 3 onwards by
        // hand, so a position or a wait changed here has to change there too.
        kit.wait(2.1);
        kit.ticks(1);
        kit.move(335, 293);
        kit.ticks(2);
        kit.drag(u"mainD"_s, 323, 176);
        kit.ticks(10);
    }
};

}

// ---------------------------------------------------------------- texts

TEST_F(Masse, EveryTextHoldsItsLinesAndNoneWrapsInThePanel)
{
    // Texts written on several lines; every other one is a single line.
    // message272 begins with a line break of its own, message290 ends with one.
    const std::map<QString, int> lignes = {
        {u"message13"_s, 2},  {u"message272"_s, 2}, {u"message280"_s, 3}, {u"message283"_s, 2},
        {u"message290"_s, 2}, {u"message34"_s, 2},  {u"message380"_s, 4}, {u"message383"_s, 2},
        {u"message390"_s, 3}, {u"message47"_s, 3},  {u"message481"_s, 2}, {u"message482"_s, 3},
        {u"message483"_s, 3}, {u"message484"_s, 3}, {u"message485"_s, 2}, {u"message50"_s, 2},
        {u"message52"_s, 4},  {u"message53"_s, 4},  {u"message54"_s, 5},
    };
    // The bubble wraps its definitions and grows with them: one line each.
    const test::CompteTextes n = test::verifierLignesTextes(*act, kit, lignes);
    const std::map<QString, QString> t = test::textesNumerotes(*act);
    EXPECT_TRUE(t.at(u"message272"_s).startsWith(QLatin1Char('\n')));
    EXPECT_TRUE(t.at(u"message290"_s).endsWith(QLatin1Char('\n')));
    // 76 numbered texts of the activity and the six closing lines.
    EXPECT_EQ(n.textes, 76 + 6);
    EXPECT_EQ(n.definitions, 21);
}

TEST_F(Masse, TheClosingLinesAreTheSharedOnesAndTheRepeatedTextsRepeat)
{
    const std::map<QString, QString> t = test::textesNumerotes(*act);
    EXPECT_EQ(t.at(u"message90"_s), u"Quand tu auras terminé, tu pourras poursuivre l'activité."_s);
    EXPECT_EQ(t.at(u"message91"_s), u"Quand tu auras terminé, tu pourras passer à l'activité suivante."_s);
    EXPECT_EQ(t.at(u"message92"_s), u"Quand tu auras terminé, tu pourras répondre aux questions."_s);
    EXPECT_EQ(t.at(u"message93"_s), u"Si tu as bien compris, tu peux poursuivre l'activité."_s);
    EXPECT_EQ(t.at(u"message94"_s), u"Si tu as bien compris, passe à l'activité suivante."_s);
    EXPECT_EQ(t.at(u"message95"_s), u"Si tu as bien compris, tu peux répondre aux questions."_s);
    EXPECT_EQ(t.at(u"message32"_s), t.at(u"message21"_s));
    EXPECT_EQ(t.at(u"message391"_s), t.at(u"message291"_s));
    // The facts the lesson teaches.
    EXPECT_TRUE(t.at(u"message271"_s).contains(u"6 atomes de carbone, 12 d'hydrogène et 6 d'oxygène"_s));
    EXPECT_TRUE(t.at(u"message481"_s).contains(u"méthane (1)"_s));
    EXPECT_TRUE(t.at(u"message481"_s).contains(u"dioxygène (2)"_s));
    EXPECT_TRUE(t.at(u"message481"_s).contains(u"dioxyde de carbone (3)"_s));
    EXPECT_TRUE(t.at(u"message481"_s).contains(u"eau (4)"_s));
}

// ---------------------------------------------------------------- question bank

namespace {

test::FormeDevoir formeDe(int id)
{
    static const std::set<int> avecQuestionB = {2, 4, 5, 6, 8, 9, 10};
    static const std::set<int> avecReponseC = {2, 4, 5, 7, 8, 9, 10};
    return {avecQuestionB.contains(id), id != 1, avecReponseC.contains(id)};
}

QString lireBanque() { return test::lireFichier(kBanque); }

}

TEST(BanqueMasse, HasTenQuestionsInTheFormOfEveryBank)
{
    std::set<QString> bonsChoix;
    int espacesInsecables = 0;
    const auto devoir = [&](int, const XmlElement& d) {
        // Four different options.
        std::set<QString> options;
        for (int k = 1; k <= 4; ++k) options.insert(d.childText(u"option%1"_s.arg(k)));
        EXPECT_EQ(options.size(), 4u);
    };
    // French high punctuation after a no-break space.
    const auto champ = [&](int, const QString& nom, const QString& t) {
        EXPECT_FALSE(t.contains(u" :"_s) || t.contains(u" ?"_s)) << nom.toStdString();
        espacesInsecables += static_cast<int>(t.count(QChar(0x00A0)));
    };
    test::verifierDevoirs(lireBanque(), kBanque, 10, formeDe, devoir, champ, &bonsChoix);
    EXPECT_EQ(bonsChoix.size(), 4u) << "the right answer is not always in the same place";
    EXPECT_GT(espacesInsecables, 0);
}

TEST(BanqueMasse, AnswersTheChalkQuestionsWithTheStopperOnAndOff)
{
    XmlDocument doc;
    ASSERT_TRUE(doc.parse(lireBanque(), kBanque));
    // Takes the 0-based index, so 7 is the question with id 8. A bonChoix of "2" makes the name
    // "option2", whose text is returned; the expected values below therefore survive a reordering
    // of the options.
    const auto bonneOption = [&](int i) {
        const XmlElement& d = doc.root().child(i);
        return d.childText(u"option"_s + d.childText(u"bonChoix"_s));
    };
    EXPECT_EQ(bonneOption(7), u"208 g"_s);
    EXPECT_EQ(bonneOption(8), u"198 g"_s);
    EXPECT_EQ(bonneOption(0), u"270 g"_s);   // 250 g of water and 20 g of sugar
    EXPECT_EQ(bonneOption(9), u"36 g"_s);    // 16 g + 64 g - 44 g
}

TEST_F(Masse, EveryQuestionFitsTheQuizScreen)
{
    test::verifierQuestionsDansQuiz(*act, kit, 10, 2, 2, 2);
}

// ---------------------------------------------------------------- the balance

TEST(LectureBalance, WritesEachScreensForm)
{
    using F = ac409::Lecture::Forme;
    struct Cas {
        F forme;
        double masse;
        const char* texte;
    };
    // The first form writes zero with two decimals and other masses with only the decimals they
    // need; the second keeps one decimal throughout. The sums are left as floating-point
    // additions, so a rounding residue must not show in the text.
    const Cas cas[] = {
        {F::zeroCentiemes, 0, "0.00"},       {F::zeroCentiemes, 195.4, "195.4"},
        {F::zeroCentiemes, 195.4 + 5.1, "200.5"}, {F::zeroCentiemes, 5.1, "5.1"},
        {F::zeroCentiemes, 193.18, "193.18"},
        {F::pointZero, 0, "0.0"},            {F::pointZero, 350, "350.0"},
        {F::pointZero, 350 + 55, "405.0"},   {F::pointZero, 350 + 55 + 30, "435.0"},
    };
    for (const Cas& c : cas) EXPECT_EQ(ac409::Lecture::texte(c.forme, c.masse), QString::fromUtf8(c.texte)) << c.masse;
}

TEST_F(Masse, TheBalanceIsAsWideAsItsPanBoundsSay)
{
    aller(2);
    PropRef balance = at(u"balance"_s);
    // Measured in the balance's own coordinates, so its place on the screen does not matter: its
    // origin must lie on its left edge.
    const QRectF boite = balance->boundsIn(balance.get());
    EXPECT_NEAR(boite.left(), 0, 1);
    // Ties the constant to the drawing: a balance redrawn wider or narrower by more than 1 needs a
    // new kLargeurBalance.
    EXPECT_NEAR(boite.width(), ac409::kLargeurBalance, 1);
    // A beaker and a lump at their snap points stand on the pan.
    const QRectF plateau = at(u"balance.plateau"_s)->boundsIn(nullptr);
    EXPECT_TRUE(plateau.contains(QPointF(310, 280)));
    EXPECT_TRUE(plateau.contains(QPointF(335, 299)));
}

// ---------------------------------------------------------------- screen 2

TEST_F(Masse, StackingPlacesOutOfRangeStayOnTheDisplay)
{
    aller(2);
    // Entry values that lie beyond the display (more props counted than it
    // holds, a beaker first in the order) are kept within it.
    ecran2().nombreOccurences = 1000;
    ecran2().indexBecher = 0;
    jusquALEtape(3);
    PropRef racine = act->racine();
    PropRef mainD = at(u"mainD"_s);
    // Press and release are separate here, unlike in drag(), so that the order of the props can be
    // read while the lump is held.
    kit.move(473, 306);
    kit.press();
    // With 1000 props counted, the held lump must take the last existing place among the root's
    // children.
    EXPECT_EQ(racine->childIndex(mainD), racine->numChildren() - 1);
    kit.move(348, 316);
    kit.release();
    kit.ticks(2);
    ASSERT_EQ(act->etapeCourante(), 4u);
    kit.wait(2.1);
    kit.ticks(1);
    kit.move(335, 293);
    kit.ticks(2);
    ASSERT_TRUE(kit.drag(u"mainD"_s, 323, 176));
    // The other end of the range: with the beaker's index at 0, the lump goes to place 0 and no
    // lower.
    EXPECT_EQ(racine->childIndex(mainD), 0);
    kit.ticks(10);
    EXPECT_EQ(act->etapeCourante(), 5u);
}

TEST_F(Masse, TheStrokesAreCountedFromTheSetUpAndTheSugarFadesByAHundredthATick)
{
    aller(2);
    jusquALEtape(5);
    ASSERT_EQ(act->etapeCourante(), 5u);
    PropRef agitateur = at(u"mainAgitateur.agitateur"_s);
    PropRef sucre = at(u"becher.sucre"_s);
    // The same pointer is read again after the reset, to see the counter of this very object
    // return to 0.
    auto* coups = agitateur->behaviourAs<ac409::MainAgitateur22>();
    ASSERT_TRUE(coups);
    // Wait until the strokes run, then watch the fade.
    for (int i = 0; i < 60 && !agitateur->isPlaying(); ++i) kit.ticks(1);
    ASSERT_TRUE(agitateur->isPlaying());
    const double avant = sucre->alpha();
    kit.ticks(10);
    // Ten ticks at 0.01 each make 0.10, so a single tick without fading would fail; the tolerance
    // covers only floating-point error.
    EXPECT_NEAR(avant - sucre->alpha(), 0.10, 1e-9);
    EXPECT_EQ(act->etapeCourante(), 5u);

    // A reset in the middle of a stroke stops the rod on frame 1 and counts
    // again from 0.
    kit.ticks(20);
    // At least one stroke must have been counted, otherwise finding 0 after the reset would prove
    // nothing.
    ASSERT_GT(coups->compteur, 0u);
    clic(u"btReset"_s);
    kit.ticks(1);
    EXPECT_EQ(agitateur->currentFrame(), 1);
    EXPECT_FALSE(agitateur->isPlaying());
    EXPECT_EQ(coups->compteur, 0u);
    // Long enough for a rod still moving to count again; both the counter and the step must stay
    // at 0.
    kit.ticks(200);
    EXPECT_EQ(coups->compteur, 0u);
    EXPECT_EQ(act->etapeCourante(), 0u);

    // The second run: exactly five strokes, then step 6 stops the rod.
    jusquALEtape(5);
    // The cap of 400 ticks ends the loop if step 5 never finishes, and the check on step 6 then
    // fails instead of the test hanging.
    int n = 0;
    while (act->etapeCourante() == 5 && n++ < 400) kit.ticks(1);
    EXPECT_EQ(act->etapeCourante(), 6u);
    kit.ticks(2);
    EXPECT_EQ(agitateur->currentFrame(), 1);
    EXPECT_FALSE(agitateur->isPlaying());
    // Compared exactly, unlike the fade above: repeated subtraction of 0.01 may leave a tiny
    // residue, and none may remain at step 6.
    EXPECT_EQ(sucre->alpha(), 0);
}
