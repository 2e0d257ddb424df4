// The motion activity: what its scenarios cannot say. Its bank holds the
// questions it is written for; the pairs of screens move one pair at a time
// and keep one update attached; the ride's segments, each run from its start
// to its stop frame at its zoom; a held segment button; the index preview.
#include <gtest/gtest.h>
#include <QStringList>
#include "activities/AP511-Mouvement/EcranManege.h"
#include "activities/AP511-Mouvement/Mouvement.h"
#include "framework/quiz/MoteurQuestions.h"
#include "platform/Scope.h"
#include "tests/support/ActiviteEnTest.h"
#include "tests/support/Lignes.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace {

const QString kBanque = u"xml/P511_questMouvement.xml"_s;

class Mouvement : public test::ActiviteEnTest<ap511::AP511_Mouvement> {
protected:
    Mouvement() : ActiviteEnTest(u"AP511-Mouvement"_s) {}

    int attachees() const
    {
        int n = 0;
        for (int k = 2; k <= 7; ++k) n += act->boucleAttachee(k) ? 1 : 0;
        return n;
    }
    QString ligne(int n) const { return act->ligne(n); }
    QString texte(const char* nom) const { return act->texte(QString::fromLatin1(nom)); }
    // Screen 6 run to its end: the part buttons shown.
    void finVent()
    {
        kit.wait(2.1);
        kit.ticks(310);
        kit.wait(2.1);
        kit.ticks(2);
        ASSERT_EQ(act->etapeCourante(), 5u);
    }
    // Option 2, the whole journey run: step 1, the segment buttons shown.
    void trajetEntier()
    {
        clic(u"btOption2"_s);
        kit.ticks(1);
        clic(u"bt_Lancer"_s);
        kit.ticks(ap511::EcranManege::kFinMain + 10);
        ASSERT_EQ(act->etapeCourante(), 1u);
    }
};

}

TEST(BanqueMouvement, HoldsItsSeventeenQuestionsWithTheirRightOptions)
{
    const int bons[] = {1, 3, 1, 2, 1, 1, 1, 2, 3, 3, 4, 2, 1, 2, 4, 3, 2};
    test::verifierTexteBanque(test::lireFichier(kBanque));
    test::verifierDevoirs(
        test::lireFichier(kBanque), kBanque, 17,
        [](int id) {
            return test::FormeDevoir{id != 1 && id != 7, id == 2 || id == 3 || id == 5 || id == 6, false};
        },
        [&](int id, const XmlElement& d) { EXPECT_EQ(d.childText(u"bonChoix"_s), QString::number(bons[id - 1])); },
        [](int, const QString& nom, const QString& t) { EXPECT_FALSE(t.contains(QChar(0x00A0))) << nom.toStdString(); });
    // Question 7: rectilinear, its first option the straight segment.
    const auto devoirs = test::lireDevoirs(test::lireFichier(kBanque));
    ASSERT_EQ(devoirs.size(), 17u);
    EXPECT_TRUE(devoirs[6].textes.at(u"option1"_s).contains(u"portion de droite"_s));
}

TEST_F(Mouvement, TheIndexPreviewPlaysOverAnOptionAndFreezesWhereItIsOut)
{
    PropRef ballons = at(u"aniDepart.ballons"_s);
    EXPECT_FALSE(ballons->isPlaying());
    EXPECT_EQ(at(u"aniDepart.ballons.ballonA"_s)->currentFrame(), 2);
    EXPECT_EQ(at(u"aniDepart.ballons.ballonB"_s)->currentFrame(), 2);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        PropRef o = at(QStringLiteral("btOption%1").arg(k));
        EXPECT_TRUE(o->handCursor());
        const int avant = ballons->currentFrame();
        kit.move(o->boundsIn(nullptr).center().x(), o->boundsIn(nullptr).center().y());
        kit.ticks(5);
        EXPECT_TRUE(ballons->isPlaying());
        kit.move(300, 580);
        kit.ticks(3);
        EXPECT_FALSE(ballons->isPlaying());
        // Frozen where it was, further on than before the hover.
        EXPECT_NE(ballons->currentFrame(), avant);
        const int arret = ballons->currentFrame();
        kit.ticks(3);
        EXPECT_EQ(ballons->currentFrame(), arret);
    }
}

// One click on "Activité suivante" moves one pair on, from either screen of it.
TEST_F(Mouvement, ActiviteSuivanteMovesOnePairFromEitherScreen)
{
    struct Cas {
        int depuis, vers;
    } cas[] = {{2, 4}, {3, 4}, {4, 6}, {5, 6}, {6, 8}, {7, 8}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.depuis);
        if (act->ecranCourant() != 1) clic(u"btIndex"_s);
        kit.ticks(1);
        const int option = c.depuis <= 3 ? 1 : c.depuis <= 5 ? 2 : 3;
        if (c.depuis != 5) {
            clic(QStringLiteral("btOption%1").arg(option));
            kit.ticks(1);
        }
        if (c.depuis == 3) {
            clic(u"regle.btRegle2"_s);
            kit.ticks(2);
        }
        if (c.depuis == 5) {
            trajetEntier();
            kit.move(at(u"bt_DE"_s)->boundsIn(nullptr).center().x(), at(u"bt_DE"_s)->boundsIn(nullptr).center().y());
            kit.press();
            kit.ticks(2);
            kit.release();
        }
        if (c.depuis == 7) {
            finVent();
            clic(u"btnAB"_s);
        }
        kit.ticks(1);
        ASSERT_EQ(act->ecranCourant(), c.depuis);
        clic(u"btSuite"_s);
        kit.ticks(2);
        EXPECT_EQ(act->ecranCourant(), c.vers);
        EXPECT_EQ(attachees(), c.vers == 8 ? 0 : 1);
    }
}

TEST_F(Mouvement, TheRulerMovesBetweenItsTwoScreensAndStepZeroClearsTheProgress)
{
    clic(u"btOption1"_s);
    kit.ticks(1);
    EXPECT_EQ(at(u"affichage"_s)->text(), texte("message99") + u"\n\n\n\n"_s);
    EXPECT_FALSE(at(u"btReset"_s)->visible());
    for (int k : {2, 4, 1}) {
        clic(QStringLiteral("regle.btRegle%1").arg(k));
        kit.ticks(1);
    }
    EXPECT_EQ(act->ecranCourant(), 3);
    EXPECT_TRUE(ligne(4).isEmpty());
    // Step 0 before the fourth: screen 2 again, the steps seen cleared.
    clic(u"bulle"_s);
    clic(u"regle.btRegle0"_s);
    kit.ticks(2);
    EXPECT_EQ(act->ecranCourant(), 2);
    EXPECT_EQ(at(u"regle"_s)->currentFrame(), 1);
    EXPECT_EQ(at(u"bulle"_s)->currentFrame(), 1);
    EXPECT_EQ(attachees(), 1);
    for (int k : {3, 1, 2}) {
        clic(QStringLiteral("regle.btRegle%1").arg(k));
        kit.ticks(1);
        EXPECT_TRUE(ligne(4).isEmpty());
    }
    // The bubble opened on screen 3 stays open from tick to tick.
    clic(u"bulle"_s);
    kit.ticks(3);
    EXPECT_EQ(at(u"bulle"_s)->currentFrame(), 2);
    clic(u"regle.btRegle4"_s);
    kit.ticks(1);
    EXPECT_EQ(ligne(4), texte("message94"));
    clic(u"regle.btRegle2"_s);
    kit.ticks(1);
    EXPECT_EQ(ligne(4), texte("message94"));
    EXPECT_EQ(attachees(), 1);
}

// Each segment: held on its start frame at its zoom while the button is
// pressed, run to its stop frame on the release, its question and its tick.
TEST_F(Mouvement, EachSegmentRunsFromItsStartToItsStopFrameAtItsZoom)
{
    trajetEntier();
    for (int k = 0; k < 4; ++k) {
        const ap511::Segment& s = ap511::EcranManege::kSegments[k];
        SCOPED_TRACE(s.bouton);
        PropRef bouton = at(QString::fromLatin1(s.bouton));
        ASSERT_TRUE(bouton->visible());
        const QPointF c = bouton->boundsIn(nullptr).center();
        kit.move(c.x(), c.y());
        kit.press();
        kit.ticks(3);
        PropRef manege = at(u"manege"_s);
        EXPECT_EQ(act->ecranCourant(), 5);
        EXPECT_EQ(act->etapeCourante(), 2u + k);
        EXPECT_EQ(manege->currentFrame(), s.debut);
        EXPECT_DOUBLE_EQ(manege->scaleX(), s.echelle);
        EXPECT_DOUBLE_EQ(manege->x(), s.position.x());
        EXPECT_DOUBLE_EQ(manege->y(), s.position.y());
        EXPECT_TRUE(at(u"manege.mobile.pointP"_s)->visible());
        kit.release();
        kit.ticks(s.fin - s.debut + 5);
        EXPECT_EQ(manege->currentFrame(), s.fin);
        EXPECT_FALSE(manege->isPlaying());
        EXPECT_EQ(ligne(2), texte(s.question));
        EXPECT_EQ(ligne(3), texte("message46"));
        EXPECT_EQ(at(QStringLiteral("cac%1").arg(k + 1))->currentFrame(), 2);
        // The car's point P on the stage, whole, clear of the buttons' column.
        const QRectF p = at(u"manege.mobile"_s)->boundsIn(nullptr);
        EXPECT_GT(p.top(), 180);
        EXPECT_LT(p.bottom(), 594);
        EXPECT_LT(p.right(), 895);
    }
    kit.ticks(1);
    EXPECT_EQ(ligne(4), texte("message94"));
    // A released away from its button: the car stays held on the start.
    const QPointF c = at(u"bt_CD"_s)->boundsIn(nullptr).center();
    kit.move(c.x(), c.y());
    kit.press();
    kit.ticks(2);
    kit.move(500, 300);
    kit.release();
    kit.ticks(20);
    EXPECT_EQ(at(u"manege"_s)->currentFrame(), 36);
    // "Recommencer l'activité" on screen 5: screen 4 at the start, one update.
    clic(u"btReset"_s);
    kit.ticks(2);
    EXPECT_EQ(act->ecranCourant(), 4);
    EXPECT_EQ(attachees(), 1);
    EXPECT_EQ(act->etapeCourante(), 0u);
    EXPECT_EQ(at(u"manege"_s)->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(at(u"manege"_s)->scaleX(), 1);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(at(QStringLiteral("cac%1").arg(k))->currentFrame(), 1);
    EXPECT_FALSE(at(u"bt_AB"_s)->visible());
    EXPECT_EQ(at(u"mainMobile"_s)->currentFrame(), 2);
}

// The launch button by the ride's frame: live on 1, inert on the way, the
// press on the last frame back to 1 for a second journey.
TEST_F(Mouvement, TheLaunchButtonIsLiveOnTheRidesFirstAndLastFramesOnly)
{
    clic(u"btOption2"_s);
    kit.ticks(1);
    PropRef lancer = at(u"bt_Lancer"_s);
    PropRef main = at(u"mainMobile"_s);
    EXPECT_TRUE(lancer->handCursor());
    EXPECT_FALSE(at(u"bt_AB"_s)->visible());
    const QPointF c = lancer->boundsIn(nullptr).center();
    kit.move(c.x(), c.y());
    kit.ticks(1);
    EXPECT_EQ(main->currentFrame(), 1);
    kit.press();
    kit.release();
    kit.ticks(2);
    EXPECT_FALSE(lancer->handCursor());
    for (int i = 0; i < 240 && at(u"manege"_s)->currentFrame() < at(u"manege"_s)->totalFrames(); ++i) {
        const int f = at(u"manege"_s)->currentFrame();
        EXPECT_EQ(main->visible(), f < 3 || f > 235) << f;
        kit.ticks(1);
    }
    kit.ticks(1);
    EXPECT_EQ(act->etapeCourante(), 1u);
    EXPECT_EQ(ligne(1), texte("message42"));
    EXPECT_EQ(ligne(3), texte("message43"));
    EXPECT_TRUE(at(u"bt_AB"_s)->visible());
    EXPECT_TRUE(lancer->handCursor());
    kit.press();
    kit.ticks(1);
    kit.release();
    kit.ticks(1);
    EXPECT_EQ(at(u"manege"_s)->currentFrame(), 2);
    EXPECT_EQ(act->etapeCourante(), 1u);
}

TEST_F(Mouvement, TheQuizNumbersByTheIdAloneAndSeventeenRightAnswersMakeTwenty)
{
    const int bons[] = {1, 3, 1, 2, 1, 1, 1, 2, 3, 3, 4, 2, 1, 2, 4, 3, 2};
    clic(u"btOption2"_s);
    kit.ticks(2);
    clic(u"btIndex"_s);
    kit.ticks(1);
    clic(u"btOption4"_s);
    kit.ticks(2);
    kit.stage().runPosted();
    kit.ticks(1);
    EXPECT_EQ(act->ecranCourant(), 8);
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(ligne(n).isEmpty());
    EXPECT_TRUE(at(u"affichage"_s)->text().isEmpty());
    for (int id = 1; id <= 17; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(at(u"numeroQuestion"_s)->text(), QString::number(id));
        EXPECT_EQ(at(u"imageReponse"_s)->currentFrame(), id);
        clic(QStringLiteral("option%1").arg(bons[id - 1]));
        kit.ticks(1);
        clic(u"btPoursuivre"_s);
        kit.ticks(1);
    }
    EXPECT_EQ(act->ecranCourant(), 9);
    EXPECT_EQ(at(u"noteSurVingt.etiquette"_s)->text(), u"20"_s);
}

// A quick click on a segment button (pressed and released between two
// ticks) runs that segment from its start, wherever the car stood.
TEST_F(Mouvement, AQuickClickOnASegmentButtonRunsItFromItsStart)
{
    trajetEntier();
    for (const char* bouton : {"bt_AB", "bt_DE", "bt_CD"}) {
        SCOPED_TRACE(bouton);
        const ap511::Segment* s = nullptr;
        for (const ap511::Segment& g : ap511::EcranManege::kSegments)
            if (QLatin1String(g.bouton) == QLatin1String(bouton)) s = &g;
        ASSERT_TRUE(s);
        clic(QString::fromLatin1(bouton));
        kit.ticks(1);
        EXPECT_EQ(at(u"manege"_s)->currentFrame(), s->debut + 1);
        kit.ticks(s->fin - s->debut + 5);
        EXPECT_EQ(at(u"manege"_s)->currentFrame(), s->fin);
    }
}
