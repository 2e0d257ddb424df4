// The direction of current activity, where its scenarios cannot look: the
// perspective its 3D poses are drawn under, its motors' two loops, and the
// form of its question bank.
#include <gtest/gtest.h>
#include <QFile>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include "activities/AP503-SensCourant/SensCourant.h"
#include "framework/quiz/BanqueQuestions.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/TestKit.h"
#include "tests/support/ActiviteEnTest.h"
#include "tests/support/Lignes.h"

using namespace lab;

namespace {

// Fixture that runs the real activity. click() asserts inside a void helper, so a path that can't
// be clicked records a fatal failure but returns only from the helper: the test body goes on with
// its next line.
struct SensCourant : lab::test::ActiviteEnTest<ap503::AP503_SensCourant> {
    SensCourant() : ActiviteEnTest(QStringLiteral("AP503-SensCourant")) {}
    void click(const char* path) { ASSERT_TRUE(kit.clickOn(QString::fromUtf8(path))) << path; }
};

// The same pose rebuilt outside the activity: a sign at (x, y) in a prop at
// (px, py), turned about its vertical axis, under the given perspective (none:
// the runtime's default).
QTransform poseDeReference(double px, double py, double x, double y, double angle, std::optional<std::pair<double, QPointF>> perspective)
{
    // Three nested containers mirror the activity's nesting: the perspective sits on the root, two
    // levels above the sign, so it reaches the sign only through its ancestors. The local pointers
    // hold all three until the transform is returned by value.
    auto racine = std::make_shared<Prop>(Prop::Kind::Container, nullptr);
    // With std::nullopt the root is left untouched; that is how the caller obtains the default
    // pose.
    if (perspective) racine->setPerspective(perspective->first, perspective->second);
    auto scene = std::make_shared<Prop>(Prop::Kind::Container, nullptr);
    scene->setPosition(px, py);
    auto panneau = std::make_shared<Prop>(Prop::Kind::Container, nullptr);
    panneau->setPosition(x, y);
    panneau->setRotationY(angle);
    racine->addChild(PropRef(scene));
    scene->addChild(PropRef(panneau));
    return panneau->worldTransform();
}

bool memesTransformations(const QTransform& a, const QTransform& b)
{
    // All nine coefficients count: m13, m23 and m33 carry the projective part, where a perspective
    // shows and an affine comparison would miss it. The tolerance is absolute, for rounding only.
    const double va[] = {a.m11(), a.m12(), a.m13(), a.m21(), a.m22(), a.m23(), a.m31(), a.m32(), a.m33()};
    const double vb[] = {b.m11(), b.m12(), b.m13(), b.m21(), b.m22(), b.m23(), b.m31(), b.m32(), b.m33()};
    for (int i = 0; i < 9; ++i)
        if (std::abs(va[i] - vb[i]) > 1e-9) return false;
    return true;
}

TEST_F(SensCourant, TheAnalogysSignsAreDrawnUnderThePerspectiveSetOnceForTheWholeActivity)
{
    EXPECT_EQ(act->reglagesPerspective, 1) << "set when the activity joins the display";
    // Every screen, the analogy's twice, and the whole of both runs.
    for (const char* option : {"btOption1", "btOption2", "btOption3", "btOption4", "btOption5", "btOption3"}) {
        // Option 3 comes twice in the list, so a perspective set again on each entry would push
        // the counter past 1.
        click(option);
        kit.ticks(2);
        click("btIndex");
    }
    click("btOption3");
    click("regle.btRegle2");
    kit.ticks(45);
    click("regle.btRegle3");
    kit.ticks(30);
    PropRef anti = kit.at(QStringLiteral("antiRetour"));
    // Pins the frame on which the signs are read: the angles of -45 and 45 below are those of
    // frame 61, and the waits of 45 and 30 ticks must bring the prop there.
    EXPECT_EQ(anti->currentFrame(), 61);
    EXPECT_EQ(act->reglagesPerspective, 1);

    const std::pair<double, QPointF> perspective{62.410833, QPointF(275, 200)};
    for (const auto& [nom, angle] : {std::pair{"antiRetour.panneauG", -45.0}, std::pair{"antiRetour.panneauD", 45.0}}) {
        SCOPED_TRACE(nom);
        PropRef panneau = kit.at(QString::fromUtf8(nom));
        EXPECT_DOUBLE_EQ(panneau->rotationY(), angle);
        const QTransform vu = panneau->worldTransform();
        // Positions are read from the live props, so a sign moved in the layout doesn't fail here;
        // the angle and the perspective are the expected values.
        EXPECT_TRUE(memesTransformations(vu, poseDeReference(anti->x(), anti->y(), panneau->x(), panneau->y(), angle, perspective)));
        // The counter-check: if the perspective had no effect on the pose, the comparison above
        // would pass whatever the activity had set.
        EXPECT_FALSE(memesTransformations(vu, poseDeReference(anti->x(), anti->y(), panneau->x(), panneau->y(), angle, std::nullopt)))
            << "the default perspective would draw it otherwise";
    }
}

TEST_F(SensCourant, EachOfTheMotorsRunsLoopsWithinItsOwnFrames)
{
    // The index's motor, and the quiz's (the same class).
    struct Cas {
        const char* etiquette;
        int premiere, derniere;
    };
    PropRef moteur = kit.at(QStringLiteral("dipoleC"));
    // The two loops share no frame: 2 to 12 and 14 to 25, with 1 and 13 in neither.
    for (const Cas& c : {Cas{"droite", 2, 12}, Cas{"gauche", 14, 25}}) {
        SCOPED_TRACE(c.etiquette);
        moteur->gotoAndStop(QString::fromUtf8(c.etiquette));
        EXPECT_EQ(moteur->currentFrame(), c.premiere) << "the motor screen reads this frame as its direction";
        moteur->play();
        std::set<int> vues;
        // 60 ticks are five times the longer loop's 12 frames, which leaves room to wrap and to
        // show a playhead that strays outside.
        for (int t = 0; t < 60; ++t) {
            kit.ticks(1);
            vues.insert(moteur->currentFrame());
            ASSERT_TRUE(moteur->isPlaying());
        }
        // The set is sorted, so its ends are the lowest and highest frames seen. With the size
        // they prove that no frame was skipped: for "droite", 12 - 2 + 1 = 11 distinct frames.
        EXPECT_EQ(*vues.begin(), c.premiere);
        EXPECT_EQ(*vues.rbegin(), c.derniere);
        EXPECT_EQ(static_cast<int>(vues.size()), c.derniere - c.premiere + 1);
    }
    // Played from its still frame, it turns clockwise.
    moteur->gotoAndStop(1);
    moteur->play();
    kit.ticks(40);
    EXPECT_GE(moteur->currentFrame(), 2);
    EXPECT_LE(moteur->currentFrame(), 12);
}

// ---------------------------------------------------------------- the bank

TEST(BanqueSensCourant, NineQuestionsInTheBanksForm)
{
    QFile f(files::programDir() + QStringLiteral("/xml/P503_questSensCourant.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The same raw text feeds the form check, the test's own parser and, at the end, the quiz's
    // reader.
    const QString brut = QString::fromUtf8(f.readAll());
    test::verifierTexteBanque(brut);

    const std::vector<test::Devoir> devoirs = test::lireDevoirs(brut);
    // Fatal, because the loop below indexes nine entries.
    ASSERT_EQ(devoirs.size(), 9u);
    const std::set<int> avecQuestionB = {2, 3};
    const std::set<int> avecReponseB = {3, 6, 7, 8};
    const QChar insecable(0x00A0);
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE(k);
        const test::Devoir& d = devoirs[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(d.id, QString::number(k));
        // The comparison is sensitive to order, and questionB goes after reponseB. Question 3
        // expects ten names ending in reponseA, reponseB, questionB; question 2 expects nine, with
        // questionB straight after reponseA.
        std::vector<QString> attendus = {"questionA", "option1", "option2", "option3", "option4", "option5", "bonChoix", "reponseA"};
        if (avecReponseB.contains(k)) attendus.push_back(QStringLiteral("reponseB"));
        if (avecQuestionB.contains(k)) attendus.push_back(QStringLiteral("questionB"));
        EXPECT_EQ(d.enfants, attendus);
        EXPECT_EQ(d.textes.at(QStringLiteral("option5")), QStringLiteral("Je ne sais pas"));
        const QString bon = d.textes.at(QStringLiteral("bonChoix"));
        // "5" is refused: option 5 is "Je ne sais pas", which must not be a right answer.
        EXPECT_TRUE(bon == "1" || bon == "2" || bon == "3" || bon == "4") << bon.toStdString();
        // Within the lengths the banks keep to.
        EXPECT_LE(d.textes.at(QStringLiteral("questionA")).size(), 108);
        if (avecQuestionB.contains(k)) {
            EXPECT_LE(d.textes.at(QStringLiteral("questionB")).size(), 91);
        }
        for (int o = 1; o <= 4; ++o) EXPECT_LE(d.textes.at(QStringLiteral("option%1").arg(o)).size(), 81);
        EXPECT_LE(d.textes.at(QStringLiteral("reponseA")).size(), 160);
        // One no-break space in the bank: before question 8's question mark.
        for (const auto& [nom, texte] : d.textes) {
            const bool attendu = k == 8 && nom == QStringLiteral("questionA");
            // Counting in every text, with the ending checked below, fixes both the number and the
            // place: a second no-break space in question 8 fails just as one elsewhere does.
            EXPECT_EQ(texte.count(insecable), attendu ? 1 : 0) << nom.toStdString();
            if (attendu) {
                EXPECT_TRUE(texte.endsWith(QString(insecable) + QLatin1Char('?')));
            }
        }
    }

    // As the quiz reads it.
    fw::BanqueQuestions banque;
    ASSERT_TRUE(banque.lire(brut, f.fileName()));
    EXPECT_EQ(banque.nombre(), 9u);
    // Here questions are indexed from 0: question(0) is number 1, which has no questionB, and
    // question(8) is number 9. No entry has a reponseC, so an absent child must read as empty.
    EXPECT_TRUE(banque.question(0).questionB.isEmpty());
    EXPECT_TRUE(banque.question(8).reponseC.isEmpty());
}

}
