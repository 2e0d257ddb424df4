// Every drop zone of the activity against the drawings, and what a pupil
// reads and presses on every screen: nothing in the corner where the launcher
// puts "Sommaire", before and after the props are put where the lesson puts them.
#include <QRectF>
#include "activities/AC409_ConservMass/AC409_ConservMass.h"
#include "tests/support/ActiviteEnTest.h"
#include "tests/support/Verifications.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace {

class ZonesMasse : public test::ActiviteEnTest<ac409::AC409_ConservMass> {
protected:
    ZonesMasse() : ActiviteEnTest(u"AC409_ConservMass"_s) {}

    void coinLibre(const QString& quand)
    {
        const auto trouves = readOrPressedIn(*act->racine(), kSommaireCorner);
        EXPECT_TRUE(trouves.empty()) << quand.toStdString() << ":\n" << describe(trouves).toStdString();
    }
};

}

// Screen 4's zones are bounded on one side only (a flask anywhere right of
// x 230 and above y 290 lands on the pan): what is drawn over the target
// lands, what is drawn on the side it comes from does not.
TEST_F(ZonesMasse, OnScreen4WhatIsDrawnOverItsTargetLands)
{
    aller(4);
    fw::Ecran* e = act->ecranObjet(4);
    ASSERT_TRUE(e);
    ASSERT_EQ(e->deplacements().size(), 2u);
    fw::Deplacement& flacon = *e->deplacements()[0];
    fw::Deplacement& craie = *e->deplacements()[1];
    const QRectF plateau = at(u"balance.plateau"_s)->boundsIn(nullptr);

    // The flask's foot (30 px below its origin) on the pan's middle; on the
    // bench left of the balance.
    PropRef f = flacon.prop();
    f->setPosition(plateau.center().x(), plateau.center().y() - 30);
    EXPECT_TRUE(flacon.zoneAccepte(flacon.reglages().zones[0]));
    f->setPosition(plateau.left() - 40, plateau.center().y() - 30);
    EXPECT_FALSE(flacon.zoneAccepte(flacon.reglages().zones[0]));

    // The chalk it holds (10 right, 18 above its origin): on the pan beside
    // the flask, or over the dish it comes from.
    PropRef main = craie.prop();
    main->setVisible(true);
    main->setPosition(plateau.center().x() - 10, plateau.center().y() + 18);
    EXPECT_TRUE(craie.zoneAccepte(craie.reglages().zones[0]));
    const QRectF coupelle = at(u"coupelle"_s)->boundsIn(nullptr);
    main->setPosition(coupelle.center().x() - 10, coupelle.center().y() + 18);
    EXPECT_FALSE(craie.zoneAccepte(craie.reglages().zones[0]));
    // Over the free part of the pan right of the flask, to its right end;
    // not beyond it.
    for (double x = 352; x <= plateau.right(); x += 8) {
        main->setPosition(x - 10, plateau.center().y() + 18);
        EXPECT_TRUE(craie.zoneAccepte(craie.reglages().zones[0])) << x;
    }
    main->setPosition(plateau.right() + 12 - 10, plateau.center().y() + 18);
    EXPECT_FALSE(craie.zoneAccepte(craie.reglages().zones[0]));

    // Above the mouth of the flask standing on the pan, or beside it.
    f->setPosition(317, 250);
    const QRectF bouchon = at(u"flacon.bouchon"_s)->boundsIn(nullptr);
    main->setPosition(bouchon.center().x() - 10, bouchon.top() - 8);
    EXPECT_TRUE(craie.zoneAccepte(craie.reglages().zones[1]));
    for (double cote : {-1.0, 1.0}) {
        main->setPosition(bouchon.center().x() - 10 + cote * 40, bouchon.top() - 8);
        EXPECT_FALSE(craie.zoneAccepte(craie.reglages().zones[1])) << cote;
    }
}

// Screen 3: the flask's foot set anywhere on the pan's drawn top face, from
// its back to its front edge, lands; below the front edge it does not.
TEST_F(ZonesMasse, OnScreen3TheFlaskLandsAnywhereOnThePansTopFace)
{
    aller(3);
    fw::Deplacement& fiole = *act->ecranObjet(3)->deplacements()[0];
    const fw::ZoneDepot& zone = fiole.reglages().zones[0];
    const QRectF plateau = at(u"balance.plateau"_s)->boundsIn(nullptr);
    for (double y : {plateau.top() + 1, plateau.center().y(), plateau.bottom() - 2}) {
        test::centrerPartie(fiole, QPointF(plateau.center().x() + 20, y));
        EXPECT_TRUE(fiole.zoneAccepte(zone)) << y;
    }
    test::centrerPartie(fiole, QPointF(plateau.center().x(), plateau.bottom() + 12));
    EXPECT_FALSE(fiole.zoneAccepte(zone));
}

TEST_F(ZonesMasse, NothingLiesUnderSommaireOnAnyScreenOrStep)
{
    coinLibre(u"index"_s);
    for (int k = 2; k < act->ecranQuestions(); ++k) {
        aller(k);
        kit.ticks(2);
        coinLibre(u"screen %1"_s.arg(k));
        clic(u"btIndex"_s);
    }
    // Screen 2 with its hand over the bowl, on the pan and over the beaker,
    // the rod in the beaker, and the ruler.
    aller(2);
    clic(u"balance.bt_OnOff"_s);
    kit.ticks(2);
    kit.drag(u"becher"_s, 300, 253);
    kit.ticks(2);
    kit.move(460, 300);
    kit.ticks(20);
    coinLibre(u"screen 2, the hand over the bowl"_s);
    kit.drag(u"mainD"_s, 348, 316);
    kit.ticks(2);
    kit.wait(2.1);
    kit.ticks(1);
    kit.move(335, 293);
    kit.ticks(2);
    coinLibre(u"screen 2, the hand on the pan"_s);
    kit.drag(u"mainD"_s, 323, 176);
    kit.ticks(60);
    coinLibre(u"screen 2, the rod in the beaker"_s);
    kit.ticks(100);
    coinLibre(u"screen 2, the ruler"_s);
    clic(u"bulle"_s);
    kit.ticks(2);
    coinLibre(u"screen 2, the bubble open"_s);

    // Screen 3: the flask on the balance under the magnifier, in the bath.
    clic(u"btIndex"_s);
    aller(3);
    clic(u"balance.bt_OnOff"_s);
    kit.ticks(2);
    kit.drag(u"mainFiole"_s, 156, 224);
    kit.ticks(2);
    kit.move(285, 235);
    kit.press();
    kit.ticks(1);
    coinLibre(u"screen 3, the magnifier held"_s);
    kit.release();
    kit.drag(u"mainFiole"_s, 436, 244);
    kit.ticks(90);
    kit.move(700, 450);
    kit.ticks(1);
    kit.move(430, 240);
    kit.ticks(1);
    coinLibre(u"screen 3, the flask of water in the hand"_s);

    // Screen 4: the chalk hand, the stopper hand and the model.
    clic(u"btIndex"_s);
    aller(4);
    kit.drag(u"flacon"_s, 300, 248);
    kit.ticks(2);
    kit.move(490, 337);
    kit.ticks(14);
    coinLibre(u"screen 4, the chalk hand over the dish"_s);
    kit.drag(u"mainCraie"_s, 348, 269);
    kit.ticks(14);
    kit.move(380, 335);
    kit.ticks(14);
    kit.drag(u"mainCraie"_s, 308, 139);
    kit.ticks(12);
    coinLibre(u"screen 4, the stopper lifted"_s);
    kit.ticks(150);
    ASSERT_EQ(act->etapeCourante(), 7u);
    clic(u"regle.btRegle1"_s);
    kit.ticks(2);
    coinLibre(u"screen 4, the reaction picture"_s);
}
