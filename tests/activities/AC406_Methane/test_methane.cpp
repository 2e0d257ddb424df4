// The combustion of methane activity: what its scenarios cannot say. Its texts
// hold the lines they are written for and none wraps in its field; its
// question bank has the form of every bank, with this activity's elements.
#include <gtest/gtest.h>
#include <QStringList>
#include <map>
#include <memory>
#include <set>
#include "activities/AC406_Methane/AC406_Methane.h"
#include "framework/quiz/MoteurQuestions.h"
#include "tests/support/ActiviteEnTest.h"
#include "tests/support/Lignes.h"
#include "tests/support/Verifications.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace {

const QString kBanque = u"xml/C406_questMethane.xml"_s;

// The activity on a headless stage, on its index.
class Methane : public test::ActiviteEnTest<ac406::AC406_Methane> {
protected:
    Methane() : ActiviteEnTest(u"AC406_Methane"_s) {}

};

}

// ---------------------------------------------------------------- texts

TEST_F(Methane, EveryTextHoldsItsLinesAndNoneWrapsInThePanel)
{
    // Texts written on several lines; every other one is a single line.
    // message440 and message450 are a heading followed by a line break.
    const std::map<QString, int> lignes = {
        {u"message224"_s, 2}, {u"message233"_s, 2}, {u"message301"_s, 2}, {u"message312"_s, 2},
        {u"message331"_s, 2}, {u"message352"_s, 2}, {u"message353"_s, 2}, {u"message40"_s, 2},
        {u"message440"_s, 2}, {u"message441"_s, 3}, {u"message442"_s, 3}, {u"message443"_s, 3},
        {u"message444"_s, 2}, {u"message450"_s, 2}, {u"message451"_s, 3}, {u"message452"_s, 4},
        {u"message453"_s, 5}, {u"message454"_s, 2}, {u"message52"_s, 3}, {u"message53"_s, 2},
        {u"message54"_s, 2}, {u"message541"_s, 2}, {u"message542"_s, 2},
    };
    // The bubble wraps its definitions and grows with them: one line each.
    const test::CompteTextes n = test::verifierLignesTextes(*act, kit, lignes);
    // 66 numbered texts of the activity and the six closing lines.
    EXPECT_EQ(n.textes, 66 + 6);
    EXPECT_EQ(n.definitions, 15);
}

// ---------------------------------------------------------------- question bank

namespace {

// Which optional elements each question uses.
test::FormeDevoir formeDe(int id)
{
    static const std::set<int> avecQuestionB = {8, 9, 11, 12};
    static const std::set<int> sansReponseB = {5, 7, 13};
    static const std::set<int> avecReponseC = {3, 4, 9, 11, 12};
    return {avecQuestionB.contains(id), !sansReponseB.contains(id), avecReponseC.contains(id)};
}

QString lireBanque() { return test::lireFichier(kBanque); }

}

TEST(BanqueMethane, HasThirteenQuestionsInTheFormOfEveryBank)
{
    std::set<QString> bonsChoix;
    // No no-break space in this bank.
    const auto champ = [](int, const QString& nom, const QString& t) {
        EXPECT_FALSE(t.contains(QChar(0x00A0))) << nom.toStdString();
    };
    test::verifierDevoirs(lireBanque(), kBanque, 13, formeDe, {}, champ, &bonsChoix);
    EXPECT_EQ(bonsChoix.size(), 4u) << "the right answer is not always in the same place";
}

TEST_F(Methane, EveryQuestionFitsTheQuizScreen)
{
    // The explanation: one to three lines, each on a line of its own.
    test::verifierQuestionsDansQuiz(*act, kit, 13, 2, 2, 2);
}
