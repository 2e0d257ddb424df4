// The laws of voltage activity where its scenarios cannot look: the constant
// data of its index, every release bound of the two schematics, which screen
// the voltmeters' handlers serve, a release the drag rectangle holds off the
// pointer, the drop zones against the drawings, the layout, and the form of
// its question bank.
#include <gtest/gtest.h>
#include <QFile>
#include <map>
#include <set>
#include <vector>
#include "activities/AP407_LoisU/LoisU.h"
#include "framework/quiz/BanqueQuestions.h"
#include "framework/quiz/MoteurQuestions.h"
#include "platform/Files.h"
#include "platform/Stage.h"
#include "platform/TestKit.h"
#include "tests/support/ActiviteEnTest.h"
#include "tests/support/Lignes.h"
#include "tests/support/Verifications.h"

using namespace lab;
using ap407::AP407_LoisU;
using ap407::EcranVoltmetres;

namespace {

struct LoisU : lab::test::ActiviteEnTest<AP407_LoisU> {
    LoisU() : ActiviteEnTest(QStringLiteral("AP407_LoisU")) {}

    void entrer(int k)
    {
        if (act->ecranCourant() != 1) clic(QStringLiteral("btIndex"));
        kit.ticks(1);
        if (k > 1) clic(QStringLiteral("btOption%1").arg(k - 1));
        kit.ticks(2);
    }
    // Drags voltmeter n from where it stands so that its origin is released at (x, y).
    void lacher(int n, double x, double y)
    {
        const QString nom = QStringLiteral("voltmetre%1").arg(n);
        ASSERT_TRUE(kit.drag(nom, x, y)) << nom.toStdString();
        kit.ticks(1);
    }
};

TEST_F(LoisU, TheIndexGivesTheConstantDataOnEveryEntry)
{
    for (int tour = 0; tour < 2; ++tour) {
        SCOPED_TRACE(tour);
        EXPECT_EQ(act->zoneDeplacement2, QRectF(40, 170, 560, 190));
        const std::array<QString, 7> lettres{"O", "A", "B", "C", "D", "E", "F"};
        EXPECT_EQ(act->cibles, lettres);
        // A value changed meanwhile is given again by the next entry.
        act->zoneDeplacement2 = QRectF();
        act->cibles[1] = QStringLiteral("Z");
        entrer(2);
        entrer(1);
    }
}

// Every bound of both tables: where a voltmeter released at (x, y) snaps,
// turned, with which look and which face (none: home, upright, look 1, no face).
TEST_F(LoisU, EachReleaseBoundOfBothSchematicsAsTheirTablesGiveThem)
{
    struct Cas {
        int ecran;
        double x, y;
        bool place;
        QPointF point;
        double rotation;
        int aspect;
        int visage;
    };
    const Cas cas[] = {
        // series: the left wire and its bounds
        {2, 175, 265, true, {136, 265}, -90, 1, 2},
        {2, 100, 265, false, {}, 0, 1, 0},
        {2, 101, 265, true, {136, 265}, -90, 1, 2},
        {2, 150, 200, false, {}, 0, 1, 0},
        {2, 150, 330, false, {}, 0, 1, 0},
        // series: the upper and lower halves, y 250 in the lower
        {2, 176, 249, true, {230, 180}, 0, 3, 1},
        {2, 275, 250, true, {230, 350}, 0, 4, 1},
        {2, 276, 249, true, {320, 225}, 0, 1, 2},
        {2, 370, 359, true, {320, 305}, 0, 1, 2},
        {2, 371, 171, true, {410, 180}, 0, 3, 1},
        {2, 460, 250, true, {410, 350}, 0, 4, 2},
        {2, 550, 329, true, {505, 265}, 90, 1, 2},
        {2, 551, 265, false, {}, 0, 1, 0},
        {2, 500, 200, false, {}, 0, 1, 0},
        // parallel: the switch before the branch, whose zone is y 230 to 300
        {4, 272, 240, true, {230, 180}, 0, 3, 2},
        {4, 276, 240, true, {368, 265}, 90, 3, 1},
        {4, 276, 299, true, {368, 265}, 90, 3, 1},
        {4, 276, 300, false, {}, 0, 1, 0},
        {4, 276, 230, false, {}, 0, 1, 0},
        {4, 272, 260, true, {368, 265}, 90, 3, 1},
        {4, 200, 250, true, {230, 350}, 0, 4, 1},
        {4, 400, 240, true, {410, 180}, 0, 3, 1},
        {4, 400, 250, true, {410, 305}, 0, 1, 2},
        {4, 461, 201, true, {505, 265}, 90, 1, 2},
        {4, 320, 340, false, {}, 0, 1, 0},
        {4, 120, 240, true, {136, 265}, -90, 1, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "screen " << c.ecran << " at " << c.x << ", " << c.y);
        entrer(c.ecran);
        lacher(2, c.x, c.y);
        PropRef v = at(QStringLiteral("voltmetre2"));
        const QPointF attendu = c.place ? c.point : QPointF(50, 250);
        EXPECT_EQ(v->x(), attendu.x());
        EXPECT_EQ(v->y(), attendu.y());
        EXPECT_EQ(v->rotation(), c.rotation);
        EXPECT_EQ(v->currentFrame(), c.aspect);
        PropRef face = v->child(QStringLiteral("smiley"));
        EXPECT_EQ(face->visible(), c.visage != 0);
        EXPECT_EQ(face->currentFrame(), c.visage ? c.visage : 2);
    }
}

// The slot flags and the done state on both screens, with any voltmeter on
// any right place; a taken place sends a second voltmeter home, and a
// voltmeter released on its own place keeps it.
TEST_F(LoisU, AnyVoltmeterOnAnyRightPlaceCountsAndARightPlaceTakesOne)
{
    struct Cas {
        int ecran;
        QPointF places[3];  // right places 1 to 3, as dropped
    };
    for (const Cas& c : {Cas{2, {{230, 240}, {410, 200}, {230, 300}}}, Cas{4, {{300, 265}, {410, 200}, {230, 300}}}}) {
        SCOPED_TRACE(c.ecran);
        entrer(c.ecran);
        EcranVoltmetres& e = c.ecran == 2 ? act->serie : act->derivation;
        // voltmeters 3, 1, 2 onto places 1, 2, 3
        const int ordre[3] = {3, 1, 2};
        for (int p = 0; p < 3; ++p) {
            lacher(ordre[p], c.places[p].x(), c.places[p].y());
            kit.ticks(1);
            EXPECT_TRUE(e.ctrl[static_cast<std::size_t>(p + 1)]);
            EXPECT_EQ(e.termine, p == 2);
        }
        EXPECT_EQ(at(QStringLiteral("lampe1"))->currentFrame(), 2);
        // a voltmeter from place 3 dropped on place 1, taken: home
        lacher(2, c.places[0].x(), c.places[0].y());
        kit.ticks(1);
        EXPECT_EQ(at(QStringLiteral("voltmetre2"))->x(), 50);
        EXPECT_FALSE(e.ctrl[3]);
        EXPECT_TRUE(e.ctrl[1]);
        EXPECT_FALSE(e.termine);
        // voltmeter 3 pressed and released on its own place keeps it
        const QPointF p1 = EcranVoltmetres::placesJustes(e.circuit)[1];
        kit.move(p1.x(), p1.y());
        kit.press();
        kit.ticks(1);
        EXPECT_FALSE(at(QStringLiteral("voltmetre3.smiley"))->visible());
        EXPECT_FALSE(e.termine);
        kit.release();
        kit.ticks(1);
        EXPECT_EQ(at(QStringLiteral("voltmetre3"))->x(), p1.x());
        EXPECT_EQ(at(QStringLiteral("voltmetre3"))->y(), p1.y());
        EXPECT_TRUE(at(QStringLiteral("voltmetre3.smiley"))->visible());
        EXPECT_EQ(at(QStringLiteral("voltmetre3.smiley"))->currentFrame(), 1);
    }
}

// Each screen's voltmeters carry that screen's drags only, which act by its own table.
TEST_F(LoisU, TheVoltmetersHandlersServeTheirOwnScreenOnly)
{
    entrer(2);
    entrer(4);
    PropRef v = at(QStringLiteral("voltmetre1"));
    const fw::Deplacement* serie = act->serie.deplacements()[0].get();
    const fw::Deplacement* derivation = act->derivation.deplacements()[0].get();
    EXPECT_TRUE(v->has(EventType::Press, HandlerKey::of(derivation, &fw::Deplacement::presser)));
    EXPECT_FALSE(v->has(EventType::Press, HandlerKey::of(serie, &fw::Deplacement::presser)));
    EXPECT_EQ(v->handlerCount(EventType::Press), 1);
    // By screen 4's table, a release at (272, 260) lands on the branch; by
    // screen 2's it would lie on the lamp.
    lacher(1, 272, 260);
    EXPECT_EQ(v->x(), 368);
    EXPECT_EQ(v->rotation(), 90);
}

// A release while the drag rectangle holds the voltmeter off the pointer
// ends nothing: it follows the pointer again until released over it.
TEST_F(LoisU, AReleaseOffTheVoltmeterHeldByItsRectangleEndsNothing)
{
    entrer(2);
    PropRef v = at(QStringLiteral("voltmetre1"));
    kit.move(50, 200);
    kit.press();
    kit.move(300, 120);
    kit.move(800, 500);
    EXPECT_EQ(v->x(), 600);
    EXPECT_EQ(v->y(), 360);
    kit.release();
    kit.ticks(1);
    EXPECT_TRUE(kit.stage().dragged());
    EXPECT_EQ(v->currentFrame(), 2);
    kit.move(420, 210);
    EXPECT_EQ(v->x(), 420) << "it keeps its offset from the pointer";
    EXPECT_EQ(v->y(), 210);
    kit.move(410, 190);
    kit.move(400, 230);
    kit.release();
    kit.ticks(1);
    EXPECT_FALSE(kit.stage().dragged());
    EXPECT_EQ(v->x(), 410);
    EXPECT_EQ(v->y(), 180);
    EXPECT_EQ(v->currentFrame(), 3);
}

// The panel's lines, before and once all three are right, show whole and end
// above the schematic's sheet.
TEST_F(LoisU, TheGuidanceEndsAboveTheSchematic)
{
    for (int k : {2, 4}) {
        SCOPED_TRACE(k);
        entrer(k);
        auto verifier = [&] {
            kit.ticks(2);
            PropRef a = at(QStringLiteral("affichage"));
            EXPECT_LE(a->textHeight(), a->textBox().height() + 0.5) << a->text().toStdString();
            const QRectF box = a->textBox();
            const QRectF texte = a->worldTransform().mapRect(QRectF(box.topLeft(), QSizeF(box.width(), a->textHeight())));
            EXPECT_LT(texte.bottom(), 142);
        };
        verifier();
        lacher(1, k == 2 ? 230 : 300, k == 2 ? 240 : 265);
        lacher(2, 410, 200);
        lacher(3, 230, 300);
        kit.ticks(1);
        EXPECT_EQ(at(QStringLiteral("interrupteur"))->currentFrame(), 2);
        verifier();
    }
}

// A voltmeter's face, on every place of both schematics, lies inside the
// sheet (x 12 to 628, y 142 to 388, inside its outline).
TEST_F(LoisU, EveryFaceLiesInsideTheSheet)
{
    const QRectF feuille(12.75, 142.75, 614.5, 244.5);
    for (int k : {2, 4}) {
        entrer(k);
        const fw::Deplacement& d = *act->ecranObjet(k)->deplacements()[0];
        int place = 0;
        for (const fw::ZoneDepot& z : d.reglages().zones) {
            SCOPED_TRACE(QStringLiteral("screen %1, place %2").arg(k).arg(++place).toStdString());
            PropRef v = d.prop();
            v->setPosition(z.point->x(), z.point->y());
            z.effet();
            PropRef face = v->child(QStringLiteral("smiley"));
            ASSERT_TRUE(face->visible());
            const QRectF b = face->boundsIn(nullptr);
            EXPECT_TRUE(feuille.contains(b)) << b.left() << ", " << b.top() << " to " << b.right() << ", " << b.bottom();
        }
    }
}

// Each line of every explanation holds on one line of the answer field.
TEST_F(LoisU, EveryExplanationLineHoldsOnOneLine)
{
    act->allerEcran(act->ecranQuestions());
    kit.ticks(2);
    PropRef champ = at(QStringLiteral("texteReponse"));
    const fw::BanqueQuestions& banque = act->quiz().arboXML;
    ASSERT_GT(banque.nombre(), 0u);
    for (unsigned i = 0; i < banque.nombre(); ++i) {
        const fw::Question& q = banque.question(i);
        for (const QString& ligne : {q.reponseA, q.reponseB, q.reponseC}) {
            champ->setText(ligne);
            EXPECT_EQ(champ->numLines(), 1) << q.id.toStdString() << ": " << ligne.toStdString();
        }
    }
}

// ---------------------------------------------------------------- the bank

TEST(BanqueLoisU, ElevenQuestionsInTheBanksForm)
{
    QFile f(files::programDir() + QStringLiteral("/xml/P407_questLoisU.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString brut = QString::fromUtf8(f.readAll());
    test::verifierTexteBanque(brut);
    EXPECT_FALSE(brut.contains(QChar(0x00A0))) << "this bank has no no-break space";

    const std::vector<test::Devoir> devoirs = test::lireDevoirs(brut);
    ASSERT_EQ(devoirs.size(), 11u);
    const char* bons[] = {"4", "1", "1", "1", "4", "4", "2", "3", "1", "1", "4"};
    for (int k = 1; k <= 11; ++k) {
        SCOPED_TRACE(k);
        const test::Devoir& d = devoirs[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(d.id, QString::number(k));
        std::vector<QString> attendus = {"questionA", "option1", "option2", "option3", "option4", "option5", "bonChoix", "reponseA", "reponseB"};
        if (k != 4) attendus.push_back(QStringLiteral("reponseC"));
        if (k >= 5) attendus.push_back(QStringLiteral("questionB"));
        EXPECT_EQ(d.enfants, attendus);
        EXPECT_EQ(d.textes.at(QStringLiteral("option5")), QStringLiteral("Je ne sais pas"));
        EXPECT_EQ(d.textes.at(QStringLiteral("bonChoix")), QString::fromLatin1(bons[k - 1]));
        EXPECT_LE(d.textes.at(QStringLiteral("questionA")).size(), 108);
        if (k >= 5) {
            EXPECT_LE(d.textes.at(QStringLiteral("questionB")).size(), 91);
        }
        for (int o = 1; o <= 4; ++o) EXPECT_LE(d.textes.at(QStringLiteral("option%1").arg(o)).size(), 81);
        EXPECT_LE(d.textes.at(QStringLiteral("reponseA")).size(), 160);
    }

    fw::BanqueQuestions banque;
    ASSERT_TRUE(banque.lire(brut, f.fileName()));
    EXPECT_EQ(banque.nombre(), 11u);
    EXPECT_TRUE(banque.question(3).reponseC.isEmpty());
    EXPECT_FALSE(banque.question(4).questionB.isEmpty());
}

}
