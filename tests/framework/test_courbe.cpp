// The framework's flexible lead on a headless stage: its curve from the fixed
// end to the plug, the display-wide listeners from the first press on, which
// go with the lead; and a gating row that switches a prop's children off the
// mouse.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <memory>
#include "framework/controls/CourbeDynamique.h"
#include "framework/shell/Vivacite.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Stage.h"
#include "platform/TestKit.h"
#include "tests/support/DossierProgramme.h"

using namespace lab;
using namespace lab::fw;

namespace {

// Main puts two props on the stage: the lead, with its fixed end at (0, 100) and its plug at (100,
// 0) in its own coordinates, and a case holding one button.
const char* const kLibrary = R"(symbol Bout frames=2 play=0
  art ../framework/bouton_boucle.svg
  place metal Pointe
symbol Pointe
  art ../framework/bouton_boucle.svg sx=0.2 sy=0.2
symbol Conducteur class=conducteurEssai
  place p_g Bout x=0 y=100
  place p_d Bout x=100 y=0
symbol Boitier
  place bouton Pointe x=20 y=20
symbol Main
  place cordon Conducteur x=200 y=200
  place boitier Boitier x=600 y=100
)";

// One 3 px stroke, as the laws of voltage draw theirs; counts its drawings.
class ConducteurEssai : public CourbeDynamique {
public:
    explicit ConducteurEssai(Prop& p) : CourbeDynamique(p, {}) {}
    int traces = 0;
    // Control point handed over at the latest drawing, kept so that the tests can check the
    // geometry without reading it back from the path.
    QPointF controle;

protected:
    QRectF zone() const override { return QRectF(100, 0, 430, 130); }
    // The base supplies the three points in the order start, control, end. Nothing is cleared
    // here, so a drawing that replaces the previous one depends on the base having emptied the
    // graphics.
    void tracer(Graphics& g, QPointF a, QPointF c, QPointF b) override
    {
        ++traces;
        controle = c;
        g.lineStyle(3, 0xff0000);
        g.moveTo(a.x(), a.y());
        g.curveTo(c.x(), c.y(), b.x(), b.y());
    }
};

class Courbe : public ::testing::Test {
protected:
    // The library the test writes goes to a folder of its own.
    test::DossierProgramme programme_;

    void SetUp() override
    {
        // Taken before the kit opens, so that TearDown compares against it and faults raised while
        // loading count too.
        faults_ = faultCount();
        // The test's own name goes into the module name, which keeps the tests of this fixture in
        // separate asset folders.
        module_ = QStringLiteral("T_Courbe_%1").arg(QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        dir_ = files::assetsDir() + QLatin1Char('/') + module_;
        QDir(dir_).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir_));
        QFile f(dir_ + QStringLiteral("/library.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(kLibrary);
        f.close();
        kit.open(module_, [](Scope& s) {
            s.defineClass(QStringLiteral("conducteurEssai"),
                          [](Prop& p) -> std::unique_ptr<Behaviour> { return std::make_unique<ConducteurEssai>(p); });
        });
        // cordon() dereferences its prop unchecked, so a lead that did not load has to stop the
        // test here.
        ASSERT_TRUE(kit.find(QStringLiteral("cordon")));
    }
    void TearDown() override
    {
        // Closed before the folder goes and before the count is compared, so faults raised by
        // closing are caught as well.
        kit.close();
        QDir(dir_).removeRecursively();
        EXPECT_EQ(faultCount(), faults_);
    }
    ConducteurEssai& cordon() { return *kit.at(QStringLiteral("cordon"))->behaviourAs<ConducteurEssai>(); }

    TestKit kit;
    QString module_, dir_;
    int faults_ = 0;
};

TEST_F(Courbe, TheCurveRunsFromTheFixedEndThroughHalfTheWayUpToThePlug)
{
    ConducteurEssai& c = cordon();
    PropRef lead = kit.at(QStringLiteral("cordon"));
    EXPECT_FALSE(lead->mouseEnabled()) << "only the plug takes the pointer";
    EXPECT_EQ(kit.at(QStringLiteral("cordon.p_g"))->currentFrame(), 2);
    EXPECT_EQ(kit.at(QStringLiteral("cordon.p_d"))->currentFrame(), 1);
    EXPECT_EQ(c.zoneDeplacement, QRectF(100, 0, 430, 130));
    PropRef courbe = kit.at(QStringLiteral("cordon.courbe"));
    EXPECT_EQ(lead->childIndex(courbe), lead->numChildren() - 1) << "the curve above both ends";
    EXPECT_FALSE(courbe->mouseEnabled());
    // The control x is half the span between the ends: (100 - 0) / 2 = 50. Its y stays at -100
    // below, when the plug drops from y 0 to y 50.
    EXPECT_EQ(c.controle, QPointF(50, -100));

    // Moving the plug by code is followed by an explicit redraw, which reads the new position:
    // half of 300 gives 150 for both ecartLargeur and the control x.
    kit.at(QStringLiteral("cordon.p_d"))->setPosition(300, 50);
    c.redessiner();
    EXPECT_EQ(c.pointArriveeX, 300);
    EXPECT_EQ(c.pointArriveeY, 50);
    EXPECT_EQ(c.ecartLargeur, 150);
    EXPECT_EQ(c.controle, QPointF(150, -100));
    const auto& traits = courbe->graphicsIfAny()->strokes();
    // The lead was already drawn once on opening, so a single stroke shows that redrawing replaces
    // the curve instead of piling up a second one.
    ASSERT_EQ(traits.size(), 1u);
    EXPECT_EQ(traits[0].width, 3);
    EXPECT_EQ(traits[0].color, 0xff0000u);
    EXPECT_EQ(traits[0].path.elementAt(0), QPointF(0, 100));
    EXPECT_EQ(traits[0].path.currentPosition(), QPointF(300, 50));
}

TEST_F(Courbe, FromTheFirstPressEveryMoveAndReleaseRedrawsUntilTheLeadGoes)
{
    ConducteurEssai& c = cordon();
    Scope& scope = *kit.scope();
    // Opening has already drawn the lead, so the counts below are relative to this one.
    const int avant = c.traces;
    kit.move(10, 10);
    kit.release();
    EXPECT_EQ(c.traces, avant) << "nothing before the first press";
    c.prendre();
    EXPECT_EQ(kit.at(QStringLiteral("cordon.p_d"))->currentFrame(), 2);
    EXPECT_TRUE(kit.at(QStringLiteral("cordon.p_d.metal"))->visible());
    kit.move(20, 20);
    EXPECT_EQ(c.traces, avant + 1);
    kit.press();
    kit.release();
    // Press and release together add one drawing, the release's; the press itself redraws nothing.
    EXPECT_EQ(c.traces, avant + 2);
    c.poser(true);
    EXPECT_EQ(kit.at(QStringLiteral("cordon.p_d"))->currentFrame(), 1);
    EXPECT_FALSE(kit.at(QStringLiteral("cordon.p_d.metal"))->visible());
    // Putting the plug down leaves the listeners in place. The cast gives the base pointer, the
    // type to which the listening method belongs.
    EXPECT_TRUE(scope.has(EventType::StageMove, static_cast<CourbeDynamique*>(&c), &CourbeDynamique::actualiserClip));

    // Off the display: its listeners go with it, and moves touch nothing.
    PropRef lead = kit.at(QStringLiteral("cordon"));
    // After the removal this pointer serves as a lookup key and is not dereferenced by the test,
    // since the behaviour may be gone with its prop.
    CourbeDynamique* base = &c;
    lead->parentProp()->removeChild(lead);
    // Drops the test's own reference, which would otherwise keep the prop alive past its removal.
    lead = {};
    EXPECT_FALSE(scope.has(EventType::StageMove, base, &CourbeDynamique::actualiserClip));
    EXPECT_FALSE(scope.has(EventType::StageRelease, base, &CourbeDynamique::actualiserClip));
    kit.move(30, 30);
    kit.press();
    kit.release();
}

TEST_F(Courbe, AGatingRowCanSwitchAPropsChildrenOffTheMouse)
{
    bool vivant = false;
    PropRef boitier = kit.at(QStringLiteral("boitier"));
    // The table asks for the parent through this function, which gives an empty reference once the
    // case is off the display.
    TableVivacite table([&] { return boitier->parentProp() ? boitier->parent() : PropRef(); });
    // The row's condition reads vivant by reference, so changing the variable has no effect until
    // appliquer() runs.
    table.ligne(QStringLiteral("boitier"), [&] { return vivant; }, {}, Vivacite::sourisEnfants);
    const QPointF bouton = kit.centreOf(QStringLiteral("boitier.bouton"));
    // Ending on false again checks the switch in both directions, not just from the initial state.
    for (bool v : {false, true, false}) {
        SCOPED_TRACE(v);
        vivant = v;
        table.appliquer();
        EXPECT_EQ(boitier->mouseChildren(), v);
        EXPECT_TRUE(boitier->mouseEnabled());
        // Inert, the button counts as its meter; live, it takes the pointer itself.
        EXPECT_EQ(kit.stage().hitTest(bouton).get(), v ? kit.at(QStringLiteral("boitier.bouton")).get() : boitier.get());
    }
}

}
