// The speed of sound activity, screens 5 and 6: what their scenarios cannot
// say. The podium's drops act on the label carried alone; the computed
// models, seeded: their molecules, speeds, walls and life with the screen.
#include <gtest/gtest.h>
#include <cmath>
#include <map>
#include "activities/AP411_VitSon/AP411_VitSon.h"
#include "activities/AP411_VitSon/Modeles.h"
#include "platform/Random.h"
#include "tests/support/ActiviteEnTest.h"

using namespace lab;
using namespace Qt::StringLiterals;
using ap411::AgitationMoleculaire;

namespace {

class Etats : public test::ActiviteEnTest<ap411::AP411_VitSon> {
protected:
    Etats() : ActiviteEnTest(u"AP411_VitSon"_s) {}

    AgitationMoleculaire& modele(const char* nom) { return *at(QString::fromLatin1(nom))->behaviourAs<AgitationMoleculaire>(); }
    QPointF place(const char* nom) { return {at(QString::fromLatin1(nom))->x(), at(QString::fromLatin1(nom))->y()}; }
    // Screen 6 entered with the model's random source seeded.
    void entrer6(std::uint64_t graine)
    {
        kit.scope()->random().seed(graine);
        act->allerEcran(6);
    }
};

// Every molecule's centre within its model's box.
void dansLaBoite(const AgitationMoleculaire& m)
{
    for (std::size_t i = 0; i < m.mo.size(); ++i) {
        SCOPED_TRACE(i + 100);
        EXPECT_GE(m.mo[i]->x(), 0);
        EXPECT_LE(m.mo[i]->x(), m.largeur);
        EXPECT_GE(m.mo[i]->y(), 0);
        EXPECT_LE(m.mo[i]->y(), m.hauteur);
    }
}

}

// A press away from any label, released over one, moves nothing; the solid
// label carried over the liquid's and let go there goes back to its own
// home, the liquid's staying where it was.
TEST_F(Etats, ADropActsOnTheLabelCarriedAloneWithItsOwnHome)
{
    aller(5);
    kit.move(700, 500);
    kit.press();
    kit.move(595, 270);
    kit.release();
    kit.ticks(1);
    EXPECT_EQ(place("element1"), QPointF(595, 270));
    EXPECT_FALSE(at(u"element1.smiley"_s)->visible());
    // Pressed at its home (595, 340), the solid is lifted to the drag's
    // bottom, y 330; let go over the liquid's label, it goes home.
    kit.move(595, 340);
    kit.press();
    EXPECT_EQ(at(u"element2"_s)->y(), 330);
    kit.move(595, 300);
    kit.move(595, 275);
    kit.release();
    kit.ticks(1);
    EXPECT_EQ(place("element2"), QPointF(595, 340));
    EXPECT_EQ(place("element1"), QPointF(595, 270));
    EXPECT_EQ(place("element0"), QPointF(595, 200));
    EXPECT_TRUE(kit.stage().dragged().empty());
}

// Created, the models hold 30 and 100 molecules of scale 0.8, numbered from
// 100, molecule 100 at 20° and each n at 11 n degrees; their sizes in whole
// pixels; every molecule inside its box, the speeds within their bounds.
TEST_F(Etats, TheModelsAreMadeWithTheirMolecules)
{
    entrer6(7);
    for (const auto& [nom, nombre, vmax] : {std::tuple{"animMolGaz", 30u, 8}, std::tuple{"animMolLiq", 100u, 1}}) {
        SCOPED_TRACE(nom);
        const AgitationMoleculaire& m = modele(nom);
        ASSERT_EQ(m.mo.size(), nombre);
        EXPECT_EQ(m.largeur, 280u);
        EXPECT_EQ(m.hauteur, 180u);
        EXPECT_EQ(m.mo[0]->name(), u"mo100"_s);
        EXPECT_EQ(m.mo.back()->name(), u"mo%1"_s.arg(99 + nombre));
        EXPECT_NEAR(m.mo[0]->rotation(), 20, 1e-9);
        EXPECT_NEAR(m.mo[1]->rotation(), std::remainder(11.0 * 101, 360.0), 1e-9);
        EXPECT_EQ(m.mo[0]->scaleX(), 0.8);
        // On top of the walls.
        EXPECT_EQ(at(QString::fromLatin1(nom))->childIndex(m.mo[0]), 4);
        for (std::size_t i = 0; i < m.mo.size(); ++i) {
            EXPECT_LE(std::abs(m.vX[i]), vmax);
            EXPECT_LE(std::abs(m.vY[i]), vmax);
        }
        dansLaBoite(m);
    }
}

// The speed draw: r (maxi - mini) + mini to the nearest whole number, halves
// up (-7.5 gives -7, which std::round would make -8); over many draws a
// liquid's -1, 0, 1 come a quarter, a half and a quarter of the time, a
// gas's -8 and 8 a 32nd each.
TEST(VitesseModele, DrawsSpeedsAsTheRuleSays)
{
    EXPECT_EQ(AgitationMoleculaire::vitesse(0.03125, -8, 8), -7);
    EXPECT_EQ(AgitationMoleculaire::vitesse(0.0, -8, 8), -8);
    EXPECT_EQ(AgitationMoleculaire::vitesse(0.999999, -8, 8), 8);
    EXPECT_EQ(AgitationMoleculaire::vitesse(0.25, -1, 1), 0);
    EXPECT_EQ(AgitationMoleculaire::vitesse(0.2499, -1, 1), -1);
    Random hasard(11);
    constexpr int kTirages = 200000;
    std::map<int, int> liquide, gaz;
    for (int i = 0; i < kTirages; ++i) {
        ++liquide[AgitationMoleculaire::vitesse(hasard.next(), -1, 1)];
        ++gaz[AgitationMoleculaire::vitesse(hasard.next(), -8, 8)];
    }
    EXPECT_EQ(liquide.size(), 3u);
    EXPECT_NEAR(liquide[-1] / double(kTirages), 0.25, 0.01);
    EXPECT_NEAR(liquide[0] / double(kTirages), 0.5, 0.01);
    EXPECT_NEAR(liquide[1] / double(kTirages), 0.25, 0.01);
    EXPECT_EQ(gaz.size(), 17u);
    EXPECT_NEAR(gaz[-8] / double(kTirages), 1.0 / 32, 0.004);
    EXPECT_NEAR(gaz[8] / double(kTirages), 1.0 / 32, 0.004);
    EXPECT_NEAR(gaz[0] / double(kTirages), 1.0 / 16, 0.005);
}

// A molecule over the left wall with vX -1 is pushed 5 px a tick, its vX
// changing sign each time, until it is clear of the wall.
TEST_F(Etats, AMoleculeOverTheLeftWallIsPushedOffItTickByTick)
{
    entrer6(3);
    AgitationMoleculaire& m = modele("animMolLiq");
    PropRef mol = m.mo[0];
    PropRef mur = at(u"animMolLiq.gauche"_s);
    PropRef boite = at(u"animMolLiq"_s);
    mol->setPosition(3, 90);
    m.vX[0] = -1;
    m.vY[0] = 0;
    int poussees = 0;
    for (int t = 0; t < 10; ++t) {
        const double x = mol->x(), v = m.vX[0];
        kit.ticks(1);
        if (mol->x() == x + v) break;  // clear of the wall: it only moves
        EXPECT_EQ(mol->x(), x + v + AgitationMoleculaire::kPoussee);
        EXPECT_EQ(m.vX[0], -v);
        ++poussees;
    }
    EXPECT_GE(poussees, 2);
    EXPECT_FALSE(mol->boundsIn(boite.get()).intersects(mur->boundsIn(boite.get())));
}

// 10 000 ticks leave every molecule of both models in its box.
TEST_F(Etats, TenThousandTicksLeaveEveryMoleculeInItsBox)
{
    entrer6(5);
    kit.ticks(10000);
    dansLaBoite(modele("animMolGaz"));
    dansLaBoite(modele("animMolLiq"));
}

// Two entries give different starts; after five exits and entries one tick
// moves each molecule of the models shown once, by its speed (the models of
// the earlier entries have stopped with their screen).
TEST_F(Etats, EachEntryMakesFreshModelsAndTheOldOnesStop)
{
    entrer6(9);
    const QPointF premier(modele("animMolGaz").mo[0]->x(), modele("animMolGaz").mo[0]->y());
    for (int i = 0; i < 5; ++i) {
        clic(u"btIndex"_s);
        kit.ticks(1);
        act->allerEcran(6);
        kit.ticks(1);
    }
    AgitationMoleculaire& g = modele("animMolGaz");
    EXPECT_NE(QPointF(g.mo[0]->x(), g.mo[0]->y()), premier);
    for (const char* nom : {"animMolGaz", "animMolLiq"}) {
        AgitationMoleculaire& m = modele(nom);
        // Far from the walls, a molecule moves by its speed alone.
        for (std::size_t i = 0; i < m.mo.size(); ++i) m.mo[i]->setPosition(140, 90);
        std::vector<QPointF> avant;
        for (const PropRef& p : m.mo) avant.emplace_back(p->x(), p->y());
        kit.ticks(1);
        for (std::size_t i = 0; i < m.mo.size(); ++i) {
            EXPECT_EQ(m.mo[i]->x(), avant[i].x() + m.vX[i]) << nom << " " << i;
            EXPECT_EQ(m.mo[i]->y(), avant[i].y() + m.vY[i]) << nom << " " << i;
        }
    }
}
