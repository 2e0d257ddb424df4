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

TEST_F(ZonesMasse, EveryZoneTakesADropOverItsTargetAndNoneBesideIt)
{
    int zones = 0;
    test::verifierZones(*act, kit, [&](int ecran, fw::Deplacement& d) {
        for (const auto& z : d.reglages().zones)
            if (!z.cible.isEmpty()) ++zones;
        if (ecran != 2) return;
        // The hand of the sugar as it is carried, the beaker on the pan.
        if (d.reglages().chemin == u"mainD"_s) {
            PropRef mainD = act->prop(u"mainD"_s);
            mainD->setVisible(true);
            mainD->gotoAndStop(mainD->totalFrames());
            act->prop(u"mainD.mainD0"_s)->gotoAndStop(2);
            act->prop(u"becher"_s)->setPosition(310, 280);
        }
    });
    EXPECT_EQ(zones, 3);  // the beaker on the pan; the lump on the pan, into the beaker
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
}

TEST_F(ZonesMasse, TheQuizShowsEveryTextWholeAndKeepsTheCornerFree)
{
    clic(u"btOption5"_s);
    kit.ticks(2);
    test::verifierQuiz(*act, kit);
}
