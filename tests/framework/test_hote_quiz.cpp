// The quiz, its score bar and its results run by an activity that is not a
// shell: a start screen, the quiz and the results, with no panel, no bubble,
// no step label and no navigation buttons.
#include <gtest/gtest.h>
#include <memory>
#include "framework/quiz/HoteQuiz.h"
#include "framework/quiz/MoteurQuestions.h"
#include "platform/Stage.h"
#include "platform/TestKit.h"
#include "tests/platform/kit_support.h"

using namespace lab;
using namespace lab::fw;

namespace {

// The placed names imageReponse and btRecommencerTout must match the names SetUp gives the quiz.
// Main's frames 2 and 3 carry EcranQuestions, but the picture and the button stand on frame 2
// alone. The picture and its overlay have two frames, as the bank run here has two questions.
const char* kBibliotheque = R"(include framework

symbol ReponseSeule frames=2
  art ../Fixture/glow.svg
symbol ImageSeule class=PourImportImage frames=2
  art ../Fixture/flask.svg
  place bonneReponse ReponseSeule

symbol Main frames=3
  art ../Fixture/bench.svg frames=1
  use EcranQuestions frames=2-3
  place imageReponse ImageSeule x=618 y=138 frames=2
  place btRecommencerTout BoutonNavigation x=600 y=520 frames=2
)";

struct QuizSansCoquille : labtest::Faultless {
    TestKit kit;
    std::unique_ptr<labtest::AssetDir> dir;
    std::unique_ptr<HoteQuizAutonome> hote;
    int recommencements = 0;

    void SetUp() override
    {
        Faultless::SetUp();
        dir = std::make_unique<labtest::AssetDir>(labtest::uniqueModule(), QString::fromUtf8(kBibliotheque));
        // The host needs the Scope, so it is built inside this callback, which has run by the time
        // open returns; the assertion below relies on that.
        kit.open(dir->module(), [&](Scope& s) {
            ParametresQuiz p;
            p.cheminBanque = QStringLiteral("assets/ActiviteEssai/questions.xml");
            p.nombreQuestions = 2;
            p.illustration = QStringLiteral("imageReponse");
            p.boutonRecommencer = BoutonRecommencer::btRecommencerTout;
            p.nettoyageQuestions = NettoyageQuestions::aucun();
            hote = std::make_unique<HoteQuizAutonome>(s, p, 2);
            hote->recommencerTout = [this] {
                ++recommencements;
                hote->racineQuiz()->gotoAndStop(1);
            };
            // Main has three frames: it is held on the first until allerQuestions is called.
            hote->racineQuiz()->stop();
        });
        ASSERT_TRUE(hote);
    }
    void TearDown() override
    {
        // The program closes while the host built on its scope, and the folder it was opened from,
        // still exist.
        kit.close();
        hote.reset();
        dir.reset();
        Faultless::TearDown();
    }
    // Clicks the centre of option k, counted from 1, with a plain press and release at that point.
    void repondre(int k)
    {
        const QPointF c = kit.centreOf(QStringLiteral("option%1").arg(k));
        kit.move(c.x(), c.y());
        kit.press();
        kit.release();
    }
    // The path must name a prop present on the current frame, as what find returns is used at
    // once.
    QString texte(const char* chemin) { return kit.find(QString::fromUtf8(chemin))->text(); }
};

TEST_F(QuizSansCoquille, RunsItsBankToTheMark)
{
    // Posted work is run, then one tick, before anything on the quiz screen is read.
    hote->allerQuestions();
    kit.stage().runPosted();
    kit.ticks(1);
    EXPECT_TRUE(hote->quizAffiche());
    EXPECT_EQ(texte("numeroQuestion"), "1 / 2");
    EXPECT_EQ(kit.find("btRecommencerTout.etiquette")->text(), "Recommencer tout");
    repondre(1);  // right
    kit.ticks(1);
    // The answer text is compared up to its first line break.
    EXPECT_EQ(texte("texteReponse").section(QLatin1Char('\n'), 0, 0), "Tu as fait glisser la fiole près de la lampe.");
    ASSERT_TRUE(kit.clickOn(QStringLiteral("btPoursuivre")));
    EXPECT_EQ(texte("numeroQuestion"), "2 / 2");
    repondre(2);  // wrong
    kit.ticks(1);
    ASSERT_TRUE(kit.clickOn(QStringLiteral("btPoursuivre")));
    // The second question is the last, since nombreQuestions is 2, so carrying on from it leads to
    // the results on frame 3.
    EXPECT_EQ(kit.find(QString())->currentFrame(), 3);
    EXPECT_EQ(kit.find("nombreBonnesReponses.etiquette")->text(), "1");
    EXPECT_EQ(kit.find("nombreMauvaisesReponses.etiquette")->text(), "1");
    EXPECT_EQ(kit.find("noteSurVingt.etiquette")->text(), QString::number(hote->quiz().noteFinale));
    EXPECT_EQ(hote->quiz().noteFinale, MoteurQuestions::calculerNoteFinale(hote->quiz().note, 2));
}

TEST_F(QuizSansCoquille, RecommencerToutDoesWhatTheActivitySays)
{
    hote->allerQuestions();
    kit.stage().runPosted();
    kit.ticks(1);
    // The return to frame 1 is made by the recommencerTout callback set in SetUp, which also
    // counts the call.
    ASSERT_TRUE(kit.clickOn(QStringLiteral("btRecommencerTout")));
    EXPECT_EQ(recommencements, 1);
    EXPECT_EQ(kit.find(QString())->currentFrame(), 1);
    // Entered again, the quiz starts again from its first question.
    hote->allerQuestions();
    kit.stage().runPosted();
    kit.ticks(1);
    EXPECT_EQ(texte("numeroQuestion"), "1 / 2");
    EXPECT_EQ(hote->quiz().note, 0);
}

}
