// The motor screen's wires and the diode screen's leads, where a scenario
// cannot look: the strands' layout for any placing of the plugs, short
// circuits by chained wires, the stacking index, and one snap per release.
#include "activities/AP503-SensCourant/Classes.h"
#include "activities/AP503-SensCourant/SensCourant.h"
#include "platform/Stage.h"
#include "tests/support/ActiviteEnTest.h"

using namespace lab;
using ap503::AP503_SensCourant;
using ap503::CourbeDynamique;
using ap503::EcranMoteur;

namespace {

struct Conducteurs : lab::test::ActiviteEnTest<AP503_SensCourant> {
    Conducteurs() : ActiviteEnTest(QStringLiteral("AP503-SensCourant")) {}
    void ecran(const char* option)
    {
        ASSERT_TRUE(kit.clickOn(QString::fromUtf8(option)));
        kit.ticks(2);
    }
    void poser(const QString& fiche, double x, double y) { at(fiche)->setPosition(x, y); }
};

TEST_F(Conducteurs, TheStrandsShareOneTop40AboveTheHigherPlugAndEachReachesItsOwnPlug)
{
    ecran("btOption2");
    struct Cas {
        const char* quoi;
        QPointF g, d;        // the plugs, in the wire's space
        int image;           // the strands' frame
        double x, y, largeur, hauteurG, hauteurD;
    };
    const Cas cas[] = {
        {"at the start", {-20, 20}, {20, 20}, 1, 0, -20, 20, 40, 40},
        {"right plug lower", {-20, 20}, {20, 60}, 1, 0, -20, 20, 40, 80},
        {"left plug lower", {-40, 80}, {40, 30}, 1, 0, -10, 40, 90, 40},
        {"plugs crossed", {30, 50}, {-10, 50}, 2, 10, 10, 20, 40, 40},
        {"at the edges of the rectangle", {-50, 0}, {190, 90}, 1, 70, -40, 120, 40, 130},
    };
    for (const Cas& c : cas) {
        poser(QStringLiteral("conducteur1.p_g"), c.g.x(), c.g.y());
        poser(QStringLiteral("conducteur1.p_d"), c.d.x(), c.d.y());
        kit.ticks(12);  // the widths settle from the strands' previous place
        for (const char* brin : {"conducteur1.f_g", "conducteur1.f_d"}) {
            PropRef f = at(QString::fromUtf8(brin));
            EXPECT_EQ(f->currentFrame(), c.image) << c.quoi << " " << brin;
            EXPECT_NEAR(f->x(), c.x, 1e-6) << c.quoi << " " << brin;
            EXPECT_NEAR(f->y(), c.y, 1e-6) << c.quoi << " " << brin;
            EXPECT_NEAR(f->width(), c.largeur, 1e-3) << c.quoi << " " << brin;
        }
        EXPECT_NEAR(at(QStringLiteral("conducteur1.f_g"))->height(), c.hauteurG, 1e-6) << c.quoi;
        EXPECT_NEAR(at(QStringLiteral("conducteur1.f_d"))->height(), c.hauteurD, 1e-6) << c.quoi;
    }
    // Plugs one above the other: the strands keep their frames and widths.
    poser(QStringLiteral("conducteur1.p_g"), 30, 20);
    poser(QStringLiteral("conducteur1.p_d"), 30, 60);
    kit.ticks(1);
    EXPECT_EQ(at(QStringLiteral("conducteur1.f_d"))->currentFrame(), 1);
    EXPECT_NEAR(at(QStringLiteral("conducteur1.f_d"))->width(), 120, 1e-3);
    EXPECT_NEAR(at(QStringLiteral("conducteur1.f_d"))->x(), 30, 1e-6);
}

TEST_F(Conducteurs, LeavingTheScreenDestroysBothWiresAndTheNextEntryMakesNewOnesAtTheirStart)
{
    ecran("btOption2");
    PropRef ancien = at(QStringLiteral("conducteur1"));
    poser(QStringLiteral("conducteur1.p_g"), 60, 60);
    ASSERT_TRUE(kit.clickOn(QStringLiteral("btIndex")));
    kit.ticks(1);
    // Nothing holds a wire once it is off the display: with it go its tick
    // handler and its plugs' handlers.
    EXPECT_TRUE(ancien.empty());
    EXPECT_FALSE(act->existe(QStringLiteral("conducteur2")));
    ecran("btOption2");
    EXPECT_EQ(at(QStringLiteral("conducteur1.p_g"))->x(), -20);
    EXPECT_EQ(at(QStringLiteral("conducteur1"))->scaleX(), EcranMoteur::kEchelleFil);
    EXPECT_EQ(act->moteur.nombreOccurences, act->racine()->numChildren());
}

TEST_F(Conducteurs, AWireOrTwoChainedWiresAcrossTheBatteryShortItWhateverTheOrder)
{
    ecran("btOption2");
    // Snap points, in each wire's space: on the battery's + and - terminals,
    // and one spot where a plug of each wire lies on the other's.
    const QPointF plus1{13, 29.5}, moins1{33.5, 21.5}, plus2{-47, 29.5}, moins2{-26.5, 21.5};
    const QPointF rejoint1{100, 60}, rejoint2{40, 60}, libre1{-40, 70}, libre2{150, 70};
    struct Cas {
        const char* quoi;
        QPointF g1, d1, g2, d2;
        bool court;
    };
    const Cas cas[] = {
        {"one wire, - to +", moins1, plus1, libre2, libre2, true},
        {"the other wire, + to -", libre1, libre1, plus2, moins2, true},
        {"chained: + , wire 1, wire 2, -", plus1, rejoint1, rejoint2, moins2, true},
        {"chained the other way round", rejoint1, moins1, plus2, rejoint2, true},
        {"chained through the second wire's right plug", plus1, rejoint1, moins2, rejoint2, true},
        {"two wires on the battery, not joined", plus1, libre1, moins2, libre2, false},
        {"chained but both ends on +", plus1, rejoint1, rejoint2, plus2, false},
    };
    for (const Cas& c : cas) {
        poser(QStringLiteral("conducteur1.p_g"), c.g1.x(), c.g1.y());
        poser(QStringLiteral("conducteur1.p_d"), c.d1.x(), c.d1.y());
        poser(QStringLiteral("conducteur2.p_g"), c.g2.x(), c.g2.y());
        poser(QStringLiteral("conducteur2.p_d"), c.d2.x(), c.d2.y());
        kit.ticks(1);
        EXPECT_EQ(at(QStringLiteral("pile"))->currentFrame(), c.court ? 2 : 1) << c.quoi;
    }
}

TEST_F(Conducteurs, AShortCircuitStopsATurningMotorAndUndoingItLetsItTurnAgain)
{
    ecran("btOption2");
    PropRef moteur = at(QStringLiteral("moteur"));
    moteur->gotoAndStop(QStringLiteral("gauche"));
    kit.ticks(3);
    ASSERT_TRUE(moteur->isPlaying());
    poser(QStringLiteral("conducteur2.p_g"), -26.5, 21.5);
    poser(QStringLiteral("conducteur2.p_d"), -47, 29.5);
    kit.ticks(1);
    EXPECT_EQ(at(QStringLiteral("pile"))->currentFrame(), 2);
    const int image = moteur->currentFrame();
    kit.ticks(3);
    EXPECT_FALSE(moteur->isPlaying());
    EXPECT_EQ(moteur->currentFrame(), image);
    poser(QStringLiteral("conducteur2.p_d"), 150, 70);
    kit.ticks(2);
    EXPECT_EQ(at(QStringLiteral("pile"))->currentFrame(), 1);
    EXPECT_TRUE(moteur->isPlaying());
}

TEST_F(Conducteurs, BringingTheFirstWireForwardKeepsItsIndexWithinTheStackingOrder)
{
    ecran("btOption2");
    PropRef racine = act->racine();
    PropRef fil = at(QStringLiteral("conducteur1"));
    const int haut = racine->numChildren() - 1;
    struct Cas {
        int compte;
        int index;
    };
    // The count on entry; too large (props gone since) or none at all.
    for (const Cas& c : {Cas{haut + 1, haut}, Cas{haut + 7, haut}, Cas{3, 2}, Cas{0, 0}, Cas{-4, 0}}) {
        act->moteur.nombreOccurences = c.compte;
        act->moteur.conducteurPremierPlan();
        EXPECT_EQ(racine->childIndex(fil), c.index) << c.compte;
        EXPECT_EQ(racine->numChildren(), haut + 1);
    }
}

TEST_F(Conducteurs, OneReleaseSnapsTheLeadsPlugOnceEvenWhenBothItsReleaseHandlersRun)
{
    ecran("btOption4");
    const int& depots = act->polarite.depots[0];
    PropRef fiche = at(QStringLiteral("conduGauche.p_d"));
    fw::Deplacement& d = *act->polarite.deplacements()[0];
    Scope& scope = *kit.scope();

    // Held: the display-wide release carries it; run twice (as the plug's own
    // release and the display-wide one), it snaps once.
    kit.move(270, 200);
    kit.press();
    ASSERT_EQ(kit.stage().dragged().get(), fiche.get());
    EXPECT_FALSE(fiche->has(EventType::Release, &d, &fw::Deplacement::relacher));
    EXPECT_TRUE(scope.has(EventType::StageRelease, &d, &fw::Deplacement::relacher));
    kit.move(275, 360);
    Event e;
    e.type = EventType::Release;
    e.target = fiche;
    d.relacher(e);
    EXPECT_EQ(depots, 1);
    // The plug now lies on borneR; a second run must not snap it again.
    fiche->setPosition(200, 60);
    e.type = EventType::StageRelease;
    d.relacher(e);
    EXPECT_EQ(depots, 1);
    EXPECT_EQ(fiche->x(), 200);
    kit.release();
    EXPECT_EQ(depots, 1);
    EXPECT_FALSE(scope.has(EventType::StageRelease, &d, &fw::Deplacement::relacher));

    // A real release over the plug, and one away from it while the plug is
    // held back by its rectangle: one snap each.
    for (QPointF lache : {QPointF(275, 360), QPointF(700, 600)}) {
        const int avant = depots;
        kit.move(fiche->localToGlobal(QPointF(0, 10)).x(), fiche->localToGlobal(QPointF(0, 10)).y());
        kit.press();
        kit.move(lache.x(), lache.y());
        kit.release();
        EXPECT_EQ(depots, avant + 1) << lache.x();
        EXPECT_TRUE(kit.stage().dragged().empty());
    }
    // A release with nothing held snaps nothing.
    const int avant = depots;
    kit.move(600, 500);
    kit.press();
    kit.release();
    EXPECT_EQ(depots, avant);
}

TEST_F(Conducteurs, TheCurveRunsFromTheFixedPlugToTheHeldOneBowingUpwards)
{
    ecran("btOption4");
    auto* b = at(QStringLiteral("conduDroit"))->behaviourAs<CourbeDynamique>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->hauteurZone, 130u);
    EXPECT_EQ(b->zoneDeplacement, QRectF(70, -20, 150, 130));
    EXPECT_EQ(at(QStringLiteral("conduGauche"))->behaviourAs<CourbeDynamique>()->hauteurZone, 190u);
    // The black lead is mirrored: its plug, seen at (343, 258), moves left
    // on the screen as it moves right in its own space.
    kit.move(343, 258);
    kit.press();
    kit.move(300, 300);
    EXPECT_NEAR(b->pointArriveeX, 143, 1e-6);
    EXPECT_NEAR(b->pointArriveeY, 42, 1e-6);
    EXPECT_NEAR(b->ecartLargeur, 71.5, 1e-6);
    EXPECT_EQ(b->ecartHauteur, -100);
    PropRef courbe = at(QStringLiteral("conduDroit.courbe"));
    ASSERT_FALSE(courbe.empty());
    EXPECT_EQ(at(QStringLiteral("conduDroit"))->childIndex(courbe), at(QStringLiteral("conduDroit"))->numChildren() - 1);
    ASSERT_NE(courbe->graphicsIfAny(), nullptr);
    // The drawn curve starts at (0, 100), ends at the plug and rises above both.
    const QRectF boite = courbe->graphicsIfAny()->bounds();
    EXPECT_LT(boite.top(), 0);
    EXPECT_GT(boite.bottom(), 100);
    EXPECT_LT(boite.left(), 1);
    EXPECT_GT(boite.right(), 142);
    kit.release();
}

}
