// The gravitation activity: what its scenarios cannot say. Its bank holds
// the questions it is written for; the stand's index at every place of its
// rails on both screens; "Recommencer l'activité" on screen 4 sets it up,
// leaves its update and enters screen 3; the demonstration's update lasts as
// long as screen 4 shows; the ruler's animations and the demonstration with
// a knob held tick without allocating.
#include <gtest/gtest.h>
#include <QFile>
#include <QStringList>
#include <vector>
#include "activities/AP309_Gravitation/AP309_Gravitation.h"
#include "activities/AP309_Gravitation/EcranPotences.h"
#include "framework/controls/GravitMassDist.h"
#include "platform/Files.h"
#include "platform/Xml.h"
#include "tests/support/ActiviteEnTest.h"
#include "tests/support/Allocations.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace {

const QString kBanque = u"xml/QP309_Gravitation.xml"_s;

class Gravitation : public test::ActiviteEnTest<ap309::AP309_Gravitation> {
protected:
    Gravitation() : ActiviteEnTest(u"AP309_Gravitation"_s) {}

    ap309::EcranPotence& potences(int k) { return *static_cast<ap309::EcranPotence*>(act->ecranObjet(k)); }
    ap309::EcranAimantLourd& ecran4() { return *static_cast<ap309::EcranAimantLourd*>(act->ecranObjet(4)); }
};

QString lireBanque()
{
    QFile f(files::resolve(kBanque));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}

TEST(BanqueGravitation, HoldsItsFourteenQuestionsWithTheirElements)
{
    XmlDocument doc;
    ASSERT_TRUE(doc.parse(lireBanque(), kBanque));
    const XmlElement& ph = doc.root();
    ASSERT_EQ(ph.childCount(), 14);
    const QStringList bonsChoix = {u"3"_s, u"3"_s, u"1"_s, u"1"_s, u"4"_s, u"2"_s, u"4"_s};
    for (int i = 0; i < ph.childCount(); ++i) {
        const XmlElement& d = ph.child(i);
        const int id = i + 1;
        SCOPED_TRACE(id);
        EXPECT_EQ(d.attribute(u"id"_s), QString::number(id));
        for (const char* nom : {"questionA", "option1", "option2", "option3", "option4", "bonChoix", "reponseA"})
            EXPECT_FALSE(d.childText(QString::fromLatin1(nom)).isEmpty()) << nom;
        EXPECT_EQ(d.childText(u"option5"_s), u"Je ne sais pas"_s);
        EXPECT_TRUE(d.child(u"reponseImage"_s).isNull());
        if (id <= 7) EXPECT_EQ(d.childText(u"bonChoix"_s), bonsChoix[i]);
        if (id > 6) continue;
        // The first six: reponseB in all, reponseC in 3 to 5, questionB (last) in 1, 5 and 6.
        EXPECT_FALSE(d.child(u"reponseB"_s).isNull());
        EXPECT_EQ(!d.child(u"reponseC"_s).isNull(), id >= 3 && id <= 5);
        const bool questionB = id == 1 || id == 5 || id == 6;
        EXPECT_EQ(!d.child(u"questionB"_s).isNull(), questionB);
        if (questionB) EXPECT_EQ(d.child(d.childCount() - 1).name(), u"questionB"_s);
        for (int k = 0; k < d.childCount(); ++k)
            EXPECT_FALSE(d.child(k).text().contains(QChar(0x00A0))) << d.child(k).name().toStdString();
    }
    // Question 1: Newton, in the 17th century.
    EXPECT_TRUE(ph.child(0).childText(u"option3"_s).contains(u"Newton"_s));
    EXPECT_TRUE(ph.child(0).childText(u"option3"_s).contains(u"XVIIe"_s));
}

// The index (465 - x) / 10 rounded half up, less 6 on screen 3: what the
// label shows and the frames of the key and the magnet (1 unless above 0).
TEST_F(Gravitation, TheStandsIndexAndFramesAlongTheRails)
{
    struct Cas {
        int ecran;
        double x;
        int indice;
        int image;
    };
    const Cas cas[] = {
        {3, 465, -6, 1}, {3, 406, 0, 1}, {3, 405, 0, 1}, {3, 404, 0, 1}, {3, 400, 1, 1}, {3, 395, 1, 1},
        {3, 394, 1, 1},  {3, 361, 4, 4}, {3, 360, 5, 5}, {3, 350, 6, 6}, {3, 300, 11, 11},
        {4, 465, 0, 1},  {4, 460, 1, 1}, {4, 415, 5, 5}, {4, 410, 6, 6},  {4, 405, 6, 6}, {4, 360, 11, 11},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QStringLiteral("screen %1, x %2").arg(c.ecran).arg(c.x).toStdString());
        if (act->ecranCourant() != c.ecran) {
            if (act->ecranCourant() != 1) clic(u"btIndex"_s);
            aller(c.ecran);
        }
        at(u"potenceDroite"_s)->setX(c.x);
        kit.ticks(1);
        EXPECT_EQ(potences(c.ecran).nombreImg, c.indice);
        EXPECT_EQ(at(u"etiquetImg"_s)->text(), QString::number(c.indice));
        EXPECT_EQ(at(u"clePotence"_s)->currentFrame(), c.image);
        EXPECT_EQ(at(u"potenceDroite.aimant"_s)->currentFrame(), c.image);
    }
}

// "Recommencer l'activité" on screen 4: its set-up runs (its flags false),
// its update stops, and screen 3 is entered in full.
TEST_F(Gravitation, RestartingOnScreen4SetsItUpAndEntersScreen3)
{
    aller(3);
    clic(u"btSuite"_s);
    kit.ticks(1);
    ASSERT_EQ(act->ecranCourant(), 4);
    at(u"potenceDroite"_s)->setX(400);
    kit.ticks(2);
    clic(u"bt_Explic"_s);
    kit.ticks(1);
    ASSERT_EQ(act->etapeCourante(), 2u);
    fw::GravitMassDist* demo = at(u"anim_MD"_s)->behaviourAs<fw::GravitMassDist>();
    ASSERT_TRUE(demo);
    Event e{};
    demo->varierMasse(e);
    kit.ticks(1);
    demo->varierDistance(e);
    kit.ticks(1);
    ASSERT_TRUE(ecran4().ctrl1 && ecran4().ctrl2);

    clic(u"btReset"_s);
    kit.ticks(1);
    EXPECT_EQ(act->ecranCourant(), 3);
    EXPECT_FALSE(ecran4().ctrl1);
    EXPECT_FALSE(ecran4().ctrl2);
    EXPECT_FALSE(act->boucleAttachee(4));
    EXPECT_TRUE(act->boucleAttachee(3));
    EXPECT_EQ(act->etapeCourante(), 0u);
    EXPECT_FALSE(act->actionFinie());
    EXPECT_EQ(at(u"btSuite.etiquette"_s)->text(), u"Poursuivre l'activité"_s);
}

// The demonstration's update runs while screen 4 shows, and each entry of
// screen 4 starts one of its own; none is left once the screen is left.
TEST_F(Gravitation, TheDemonstrationsUpdateEndsWithScreen4)
{
    std::vector<const fw::GravitMassDist*> vues;
    for (int entree = 0; entree < 2; ++entree) {
        SCOPED_TRACE(entree);
        aller(3);
        clic(u"btSuite"_s);
        kit.ticks(1);
        const fw::GravitMassDist* demo = at(u"anim_MD"_s)->behaviourAs<fw::GravitMassDist>();
        ASSERT_TRUE(demo);
        EXPECT_TRUE(kit.scope()->has(EventType::Tick, HandlerKey::of(demo, &fw::GravitMassDist::actualiserClips)));
        vues.push_back(demo);
        clic(u"btSuite"_s);
        kit.ticks(2);
        ASSERT_EQ(act->ecranCourant(), 5);
        for (const fw::GravitMassDist* d : vues)
            EXPECT_FALSE(kit.scope()->has(EventType::Tick, HandlerKey::of(d, &fw::GravitMassDist::actualiserClips)));
        clic(u"btIndex"_s);
        kit.ticks(1);
    }
}

// The ball falling, the Moon turning, and the demonstration with a knob held
// off its centre: each steady tick allocates nothing.
TEST_F(Gravitation, TheAnimationsAndTheDemonstrationTickWithoutAllocating)
{
    clic(u"btOption1"_s);
    kit.ticks(1);
    clic(u"regle.btRegle1"_s);
    test::ticksSansAllocation(*act, kit, 40, "the ball falling");
    clic(u"regle.btRegle2"_s);
    test::ticksSansAllocation(*act, kit, 100, "the Moon turning");
    clic(u"btIndex"_s);

    clic(u"btOption2"_s);
    kit.ticks(1);
    clic(u"btSuite"_s);
    kit.ticks(1);
    at(u"potenceDroite"_s)->setX(400);
    kit.ticks(2);
    clic(u"bt_Explic"_s);
    kit.ticks(2);
    ASSERT_EQ(act->etapeCourante(), 2u);
    for (const double y : {373.0, 433.0}) {
        SCOPED_TRACE(y);
        kit.move(320, y);
        kit.press();
        kit.move(380, y);
        kit.move(420, y);
        kit.ticks(2);
        test::ticksSansAllocation(*act, kit, 60, "a knob held");
        kit.release();
        kit.ticks(2);
        test::ticksSansAllocation(*act, kit, 60, "a knob let go");
    }
    EXPECT_DOUBLE_EQ(at(u"anim_MD.astreD"_s)->x(), 240);
}

