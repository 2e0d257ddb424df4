// Drag and drop and gating rows on the fixture module's screen 3: the flask
// (dragged) lies under the plug (placed after it), as a dragged prop may pass
// under a prop where it is dropped.
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include "framework/shell/Deplacement.h"
#include "framework/shell/Vivacite.h"
#include "platform/Log.h"
#include "platform/Scope.h"
#include "platform/Stage.h"
#include "platform/TestKit.h"

using namespace lab;
using namespace lab::fw;

namespace {

// The plug's behaviour: counts the presses on the plug or on its tip.
struct Prise : Behaviour {
    explicit Prise(Prop& p) : Behaviour(p) {}
    int appuis = 0;
    void appuyer(Event&) { ++appuis; }
};

struct Glisser : ::testing::Test {
    TestKit kit;
    int faults = 0;
    int effets = 0;
    std::unique_ptr<Deplacement> flacon;

    void SetUp() override
    {
        faults = faultCount();
        kit.open(QStringLiteral("Fixture"), [](Scope& s) {
            s.defineClass(QStringLiteral("Main"), [](Prop& p) {
                p.stop();
                return std::make_unique<Behaviour>(p);
            });
            s.defineClass(QStringLiteral("Plug"), [](Prop& p) { return std::make_unique<Prise>(p); });
        });
        kit.find(QString())->gotoAndStop(3);
    }
    void TearDown() override
    {
        flacon.reset();
        kit.close();
        EXPECT_EQ(faultCount(), faults) << "an authoring fault was logged";
    }
    // The flask's drag: one zone over the socket, home at (300, 470) unless
    // told to go home by itself.
    void glisser(Deplacement::Reglages r, bool maison = true)
    {
        r.chemin = QStringLiteral("flacon");
        r.zones = {{.cible = QStringLiteral("borne"),
                    .bornes = [](double x, double) { return x > 700; },
                    .point = QPointF(760, 470),
                    .effet = [this] { ++effets; }}};
        if (maison) r.maison = QPointF(300, 470);
        if (flacon) kit.at(QStringLiteral("flacon"))->off(EventType::Press, flacon.get(), &Deplacement::presser);
        flacon = std::make_unique<Deplacement>(*kit.scope(), [this](const QString& c) { return kit.at(c); }, std::move(r));
        kit.at(QStringLiteral("flacon"))->on(EventType::Press, flacon.get(), &Deplacement::presser);
    }
    PropRef fiole() { return kit.at(QStringLiteral("flacon")); }
    // Presses on the flask's middle beside the plug and carries it by (dx, dy).
    void prendre(double dx, double dy)
    {
        const QRectF b = fiole()->boundsIn(nullptr);
        const QPointF depart(b.center().x(), b.bottom() - 4);
        kit.move(depart.x(), depart.y());
        kit.press();
        ASSERT_EQ(kit.stage().dragged().get(), fiole().get());
        for (int i = 1; i <= 4; ++i) kit.move(depart.x() + dx * i / 4, depart.y() + dy * i / 4);
    }
};

}

// Released over the flask while the plug lies above it: the drag ends with
// one drop, whether the drop lands or goes home.
TEST_F(Glisser, AReleaseOverTheDraggedPropEndsTheDragWhateverLiesAbove)
{
    glisser({});
    PropRef prise = kit.at(QStringLiteral("prise"));
    ASSERT_GT(kit.find(QString())->childIndex(prise), kit.find(QString())->childIndex(fiole()));
    for (double dx : {200.0, 470.0}) {
        SCOPED_TRACE(dx);
        prise->setPosition(300 + dx, 470);
        fiole()->setPosition(300, 470);
        prendre(dx, 0);
        ASSERT_EQ(kit.stage().hitTest(kit.stage().pointer()).get(), prise.get()) << "the plug lies above the flask";
        kit.release();
        EXPECT_FALSE(kit.stage().dragged());
        kit.move(100, 300);
        EXPECT_EQ(fiole()->x(), dx > 400 ? 760 : 300) << "it no longer follows the pointer";
        EXPECT_EQ(fiole()->y(), 470);
    }
    EXPECT_EQ(effets, 1);
}

// Released off the flask, which its rectangle holds back: the drag goes on,
// unless a release anywhere ends it.
TEST_F(Glisser, AReleaseOffThePropEndsTheDragOnlyWhereItSaysSo)
{
    for (bool partout : {false, true}) {
        SCOPED_TRACE(partout);
        glisser({.rectangle = QRectF(200, 470, 400, 0), .relacheSurScene = partout});
        kit.at(QStringLiteral("prise"))->setPosition(100, 300);
        fiole()->setPosition(300, 470);
        prendre(600, 0);
        EXPECT_EQ(fiole()->x(), 600);
        kit.release();
        EXPECT_EQ(static_cast<bool>(kit.stage().dragged()), !partout);
        if (!partout) {
            kit.move(kit.stage().pointer().x() - 500, kit.stage().pointer().y());
            EXPECT_LT(fiole()->x(), 600) << "it follows the pointer again";
            kit.release();
            EXPECT_FALSE(kit.stage().dragged());
        }
        EXPECT_EQ(fiole()->x(), 300) << "home";
        flacon->lacher();
    }
}

// A zone takes the flask, then the drag refuses it there: home, without the
// zone's effect; not refused, the zone's effect runs.
TEST_F(Glisser, ARefusedDropGoesHomeWithoutTheZonesEffect)
{
    bool tenu = true;
    int retours = 0;
    glisser({.refus = [&](Prop& p) { return tenu && p.x() == 760; }, .auRetour = [&](Prop&) { ++retours; }});
    prendre(470, 0);
    kit.release();
    EXPECT_EQ(fiole()->x(), 300);
    EXPECT_EQ(effets, 0);
    EXPECT_EQ(retours, 1);
    tenu = false;
    prendre(470, 0);
    kit.release();
    EXPECT_EQ(fiole()->x(), 760);
    EXPECT_EQ(effets, 1);
    EXPECT_EQ(retours, 1);
}

// Dropped off the zone: home is the given point, else the flask's place in
// the library (300, 470), unless it stays where it was let go.
TEST_F(Glisser, ADropOffTheZonesGoesHomeToItsAuthoredPlaceByDefault)
{
    struct Cas {
        const char* nom;
        std::optional<QPointF> maison;
        bool reste;
        double x, y;  // after the drop, from (400, 420) carried by (100, -20)
    };
    const Cas cas[] = {
        {"given home", QPointF(250, 430), false, 250, 430},
        {"authored place", std::nullopt, false, 300, 470},
        {"stays where released", std::nullopt, true, 500, 400},
    };
    kit.at(QStringLiteral("prise"))->setPosition(100, 300);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        glisser({.maison = c.maison, .resteOuLache = c.reste}, false);
        fiole()->setPosition(400, 420);
        prendre(100, -20);
        kit.release();
        EXPECT_FALSE(kit.stage().dragged());
        EXPECT_EQ(fiole()->x(), c.x);
        EXPECT_EQ(fiole()->y(), c.y);
    }
    EXPECT_EQ(effets, 0);
}

// A row of the plug's tip runs a handler of the plug's behaviour, found when
// the row is applied: it is the behaviour of the plug made anew that the row
// attaches after the plug is recreated.
TEST_F(Glisser, ARowRunsTheHandlerOfTheBehaviourOfItsPropOrAnAncestor)
{
    bool vivant = true;
    TableVivacite t([this] { return kit.find(QString()); });
    t.ligne(QStringLiteral("prise.pointe"), [&] { return vivant; }, {{EventType::Press, &Prise::appuyer}})
        .ligne(QStringLiteral("prise"), [&] { return vivant; }, {{EventType::Press, &Prise::appuyer}}, Vivacite::gestionnaires);
    t.appliquer();
    Prise* prise = kit.at(QStringLiteral("prise"))->behaviourAs<Prise>();
    ASSERT_TRUE(prise);
    PropRef pointe = kit.at(QStringLiteral("prise.pointe"));
    EXPECT_TRUE(pointe->handCursor());
    EXPECT_TRUE(pointe->has(EventType::Press, HandlerKey::of(prise, &Prise::appuyer)));
    ASSERT_TRUE(kit.clickOn(QStringLiteral("prise")));
    EXPECT_EQ(prise->appuis, 1) << "the plug's own row; the tip is not under its middle";
    const QPointF p = kit.centreOf(QStringLiteral("prise.pointe"));
    kit.move(p.x(), p.y());
    kit.press();
    kit.release();
    EXPECT_EQ(prise->appuis, 3) << "the tip's row, then the plug's as the press goes up";
    vivant = false;
    t.appliquer();
    EXPECT_FALSE(pointe->handCursor());
    EXPECT_EQ(pointe->handlerCount(EventType::Press), 0);
    kit.press();
    kit.release();
    EXPECT_EQ(prise->appuis, 3);

    // The screen entered again: the plug and its behaviour made anew.
    kit.find(QString())->gotoAndStop(2);
    kit.find(QString())->gotoAndStop(3);
    vivant = true;
    t.appliquer();
    Prise* neuve = kit.at(QStringLiteral("prise"))->behaviourAs<Prise>();
    ASSERT_TRUE(neuve);
    EXPECT_TRUE(kit.at(QStringLiteral("prise.pointe"))->has(EventType::Press, HandlerKey::of(neuve, &Prise::appuyer)));
    EXPECT_EQ(kit.at(QStringLiteral("prise.pointe"))->handlerCount(EventType::Press), 1);
}
