// The presence of water activity: what its scenarios cannot say. Its texts
// hold the lines they are written for and none wraps in the panel; its bank
// has the form of every bank, with this activity's elements; its drop zones
// agree with the drawings; nothing lies under "Sommaire"; the stacking of
// screens 3 and 4 stays in range; the pipette hand carried from screen 3 has
// screen 4's handlers only.
#include <gtest/gtest.h>
#include <map>
#include <set>
#include "activities/AC502_PresencEau/EcranLiquides.h"
#include "activities/AC502_PresencEau/EcranSolides.h"
#include "activities/AC502_PresencEau/EcranTestEau.h"
#include "activities/AC502_PresencEau/PresencEau.h"
#include "framework/quiz/MoteurQuestions.h"
#include "framework/shell/Empilement.h"
#include "platform/Xml.h"
#include "tests/support/ActiviteEnTest.h"
#include "tests/support/Lignes.h"
#include "tests/support/Verifications.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace {

const QString kBanque = u"xml/C502_questPresencEau.xml"_s;

class PresenceEau : public test::ActiviteEnTest<ac502::AC502_PresencEau> {
protected:
    PresenceEau() : ActiviteEnTest(u"AC502_PresencEau"_s) {}

    // Presses a prop where it is drawn and lets go at a point moved by (dx, dy).
    void glisser(QPointF prise, double dx, double dy)
    {
        kit.move(prise.x(), prise.y());
        kit.press();
        kit.move(prise.x() + dx, prise.y() + dy);
        kit.release();
    }
};

QString lireBanque() { return test::lireFichier(kBanque); }

}

// ---------------------------------------------------------------- texts

TEST_F(PresenceEau, EveryTextHoldsItsLinesAndNoneWrapsInThePanel)
{
    const std::map<QString, int> lignes = {{u"message20"_s, 2}, {u"definition02"_s, 2}, {u"message22"_s, 3},
                                           {u"message43"_s, 2}, {u"definition05"_s, 2}};
    const test::CompteTextes n = test::verifierLignesTextes(*act, kit, lignes);
    // The 33 texts: 27 of the activity and the six closing lines.
    EXPECT_EQ(n.textes, 33);
    // The fixed ones, as they stand.
    EXPECT_EQ(act->texte(u"message32"_s),
              u"A l'aide de la pipette, laisse tomber quelques gouttes d'eau sur le sulfate de cuivre anhydre"_s);
    EXPECT_EQ(act->texte(u"message21"_s), u"Prends un peu de sulfate de cuivre bleu, à l'aide d'une cuillère, et chauffe-le."_s);
    EXPECT_EQ(act->texte(u"message31"_s), u"Prends un peu de sulfate de cuivre anhydre et dépose-le dans la coupelle."_s);
    EXPECT_EQ(act->texte(u"message42"_s), u"Choisis un liquide et dépose quelques gouttes sur le tas correspondant."_s);
    EXPECT_EQ(act->texte(u"message51"_s), u"Utilise le sulfate de cuivre anhydre pour savoir s'ils contiennent de l'eau."_s);
    EXPECT_TRUE(act->texte(u"message20"_s).endsWith(u"\nPrends une allumette et allume le bec Bunsen."_s));
}

// ---------------------------------------------------------------- question bank

TEST(BanquePresenceEau, HasNineQuestionsInTheFormOfEveryBank)
{
    const char* const bons[] = {"3", "1", "2", "4", "2", "3", "1", "2", "4"};
    const std::set<int> avecQuestionB = {6, 8, 9}, avecReponseC = {1, 2, 4};
    const auto forme = [&](int id) {
        return test::FormeDevoir{avecQuestionB.contains(id), id != 5, avecReponseC.contains(id)};
    };
    const auto devoir = [&](int id, const XmlElement& d) {
        EXPECT_EQ(d.childText(u"bonChoix"_s), QString::fromLatin1(bons[id - 1]));
        // The no-break spaces: before the question mark of questions 6 and 8,
        // inside the explanation of 8, nowhere else.
        for (int k = 0; k < d.childCount(); ++k) {
            const XmlElement& e = d.child(k);
            const bool attendu = (e.name() == u"questionB"_s && (id == 6 || id == 8)) || (e.name() == u"reponseB"_s && id == 8);
            EXPECT_EQ(e.text().contains(QChar(0x00A0)), attendu) << e.name().toStdString();
        }
        if (id == 6 || id == 8) EXPECT_TRUE(d.childText(u"questionB"_s).endsWith(QString(QChar(0x00A0)) + u"?"_s));
    };
    const auto champ = [](int, const QString& nom, const QString& t) {
        EXPECT_FALSE(t.contains(u" ?"_s) || t.contains(u" :"_s)) << nom.toStdString();
    };
    test::verifierDevoirs(lireBanque(), kBanque, 9, forme, devoir, champ);
}

TEST_F(PresenceEau, EveryQuestionFitsTheQuizScreen)
{
    test::verifierQuestionsDansQuiz(*act, kit, 9, 0, 3, 1);
}

// ---------------------------------------------------------------- layout

// Screen 4: parked over a saucer, the drawn tip stands just above that
// saucer's drawn heap, and the drop falls onto the heap; called to a tube,
// the tip is hidden in the tube behind the rack's base.
TEST_F(PresenceEau, ThePipetteParkedOverASaucerHasItsTipOverTheHeap)
{
    aller(4);
    const QRectF socle = at(u"supportTube"_s)->boundsIn(nullptr);
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(kit.clickOn(u"tub%1"_s.arg(k)));
        kit.ticks(17);
        const QRectF bout = at(u"mainGauche.mainG0.long.bout"_s)->boundsIn(nullptr);
        EXPECT_GE(bout.bottom(), 375) << "tip above the rack's base";
        EXPECT_LE(bout.bottom(), socle.bottom());
        PropRef main = at(u"mainGauche"_s);
        glisser(QPointF(main->x() - 9, main->y() + 12), 167 + 78 * (k - 1) - main->x(), -5);
        ASSERT_EQ(at(u"cac%1"_s.arg(k))->currentFrame(), 2);
        const QRectF tas = at(u"coupelle%1.sulfate"_s.arg(k))->boundsIn(nullptr);
        const QRectF pointe = at(u"mainGauche.mainG0.long.bout"_s)->boundsIn(nullptr);
        EXPECT_NEAR(pointe.center().x(), tas.center().x(), 1);
        EXPECT_GT(pointe.bottom(), tas.top() - 25) << "tip far above the heap";
        EXPECT_LT(pointe.bottom(), tas.top() + 2) << "tip in the heap";
        kit.ticks(6);  // the first drop at its lowest
        const QRectF goutte = at(u"mainGauche.mainG0.long.goutte"_s)->boundsIn(nullptr);
        EXPECT_TRUE(goutte.intersects(tas));
    }
}

// ---------------------------------------------------------------- stacking

TEST_F(PresenceEau, StackingPositionsStayInTheRootsRange)
{
    PropRef racine = act->racine();
    aller(4);
    PropRef main = at(u"mainGauche"_s);
    // Far above and below the range: the top and the bottom.
    lab::fw::empiler(main, 1000);
    EXPECT_EQ(racine->childIndex(main), racine->numChildren() - 1);
    lab::fw::empiler(main, -8);
    EXPECT_EQ(racine->childIndex(main), 0);
    // A count taken larger than the root now holds: still on the display, in range.
    act->liquides.nombreOccurences = racine->numChildren() + 50;
    act->liquides.gererPlans3();
    const int haut = racine->numChildren() - 1;
    EXPECT_EQ(racine->childIndex(at(u"supportTube"_s)), haut);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(racine->childIndex(at(u"tub%1"_s.arg(k))), haut - k);
    EXPECT_EQ(racine->childIndex(main), haut - 7);
    // A count below the eight the rack, its tubes and the hand take: all in range.
    act->liquides.nombreOccurences = 3;
    act->liquides.gererPlans3();
    EXPECT_EQ(racine->childIndex(main), 0);
    EXPECT_TRUE(main->onStage());
    act->liquides.nombreOccurences = -5;
    act->liquides.gererPlans3();
    EXPECT_EQ(racine->childIndex(main), 0);
}

TEST_F(PresenceEau, ThePipetteHandCarriedToScreen4HasScreen4sHandlersOnly)
{
    aller(2);
    clic(u"btSuite"_s);
    kit.ticks(1);
    ASSERT_EQ(act->ecranCourant(), 3);
    // The spoon over the dish, then the pipette hand comes and is live.
    kit.move(550, 215);
    kit.ticks(12);
    glisser(QPointF(740, 150), -240, 130);
    kit.ticks(60);
    ASSERT_EQ(act->etapeCourante(), 3u);
    PropRef main = at(u"mainGauche"_s);
    const fw::Deplacement* pipette3 = act->ecranObjet(3)->deplacements()[1].get();
    ASSERT_TRUE(main->has(EventType::Press, HandlerKey::of(pipette3, &fw::Deplacement::presser)));

    clic(u"btSuite"_s);
    kit.ticks(1);
    ASSERT_EQ(act->ecranCourant(), 4);
    ASSERT_EQ(at(u"mainGauche"_s).get(), main.get()) << "the same hand goes on";
    EXPECT_FALSE(main->has(EventType::Press, HandlerKey::of(pipette3, &fw::Deplacement::presser)));
    const fw::Deplacement* pipette4 = act->ecranObjet(4)->deplacements()[0].get();
    EXPECT_TRUE(main->has(EventType::Press, HandlerKey::of(pipette4, &fw::Deplacement::presser)));
    EXPECT_EQ(main->handlerCount(EventType::Press), 1);
    EXPECT_EQ(main->handlerCount(EventType::Release), 0) << "a drag takes the display-wide release";
    EXPECT_FALSE(main->visible());
}
