// The scenario player driving the fixture module file: actions, expectations,
// screenshots, and failures reported with their line.
#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include "platform/ModuleHost.h"
#include "platform/Stage.h"
#include "tests/platform/kit_support.h"
#include "tools/Scenario.h"

using namespace lab;

namespace {

// Each test gets its own Scenario with the Fixture module already loaded, so its script starts on
// screen 1. A failed assertion in SetUp keeps the test body from running on a stage without a
// module.
class ScenarioRun : public labtest::Faultless {
protected:
    void SetUp() override
    {
        Faultless::SetUp();
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(sc.open(QStringLiteral("Fixture"))) << sc.error().toStdString();
        sc.setOutputDir(dir.path());
    }
    // Reads the live frame of the module's root; the tests use it as the number of the screen
    // shown.
    int screen() { return sc.find(QStringLiteral("root"))->currentFrame(); }
    std::string error() const { return sc.error().toStdString(); }

    // Declared before sc, so the player is destroyed before the folder it writes to is removed.
    QTemporaryDir dir;
    Scenario sc;
};

TEST_F(ScenarioRun, AScriptThroughTheFirstTwoScreensPasses)
{
    // In a raw string \n stays a backslash and an n, so the script line is not cut there; the
    // player turns the pair into a newline when it unquotes the value. The drag releases the
    // pointer at 590, 440, yet the flask must read 600, 470: the drop snaps it into place.
    const QString script = QStringLiteral(R"(# screen 1, then the option
expect stage module Fixture
expect affichage text "Écran 1 : clique sur le bouton pour commencer."
expect btOption.etiquette text 1) Commencer
expect flacon exists false
click btOption
expect root frame 2
tick 2
expect affichage text "Écran 2\nFais glisser la fiole près de la lampe."

# beside the lamp, not over it
drag flacon 590 440
expect stage dragging false
expect flacon x 600
expect flacon y 470
tick 1
expect affichage text "Écran 2\nBravo : la fiole est à sa place."
shot shots/screen2.png
)");
    const QString file = dir.filePath(QStringLiteral("screen2.txt"));
    {
        // The inner block closes the file, which flushes it, before runFile opens it again.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(script.toUtf8());
    }
    ASSERT_TRUE(sc.runFile(file)) << error();
    EXPECT_EQ(sc.find(QStringLiteral("flacon"))->x(), 600);

    // The shots folder does not exist beforehand; the shot action has to create it.
    const QString shot = dir.filePath(QStringLiteral("shots/screen2.png"));
    EXPECT_TRUE(sc.log().contains(QStringLiteral("shot %1").arg(shot))) << sc.log().join(QLatin1Char('|')).toStdString();
    const QImage img(shot);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(1024, 640));
    // The shot shows the flask's water where it snapped, and the bare wall where it stood.
    const QColor water = labtest::pixel(img, 600, 450), wall = labtest::pixel(img, 300, 450);
    // Compares channels rather than an exact colour: water must be clearly bluer than red, the
    // wall hardly so.
    EXPECT_GT(water.blue() - water.red(), 40) << water.name().toStdString();
    EXPECT_LT(wall.blue() - wall.red(), 20) << wall.name().toStdString();
}

TEST_F(ScenarioRun, AFailedExpectationNamesItsLineAndStopsThere)
{
    const QString script = QStringLiteral("# comment\n"
                                          "expect root frame 1\n"
                                          "expect affichage text \"nope\"\n"
                                          "click btOption\n");
    EXPECT_FALSE(sc.run(script, QStringLiteral("stop.txt")));
    EXPECT_EQ(sc.error(), QStringLiteral("stop.txt:3: expected affichage text to be \"nope\", got \"Écran 1 : clique sur "
                                         "le bouton pour commencer.\""));
    EXPECT_EQ(screen(), 1) << "the click after the failure did not run";
}

// One faulty second line each; the click on line 3 must never run.
struct BadLine {
    const char* line;
    // The message without its "s:2: " prefix, which the test adds.
    const char* error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in BadLine's namespace;
// failures then show the script line instead of raw bytes.
void PrintTo(const BadLine& b, std::ostream* os) { *os << b.line; }

class ScenarioFault : public ScenarioRun, public ::testing::WithParamInterface<BadLine> {};

TEST_P(ScenarioFault, FailsWithItsLine)
{
    const QString script = QStringLiteral("tick 1\n%1\nclick btOption\n").arg(QString::fromUtf8(GetParam().line));
    EXPECT_FALSE(sc.run(script, QStringLiteral("s")));
    EXPECT_EQ(error(), std::string("s:2: ") + GetParam().error);
    EXPECT_EQ(screen(), 1);
}

// The cases cover the action, property, value, path and argument checks. "move 10" has its x, so
// the number it lacks is the y: word 2 of a two-word line is missing, which gives the same message
// as a malformed number.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScenarioFault,
    ::testing::Values(BadLine{"jump 3", "unknown action jump"},
                      BadLine{"expect btOption colour #ff0000", "unknown property colour"},
                      // flacon is not on screen 1: still an unknown property, not a mismatch
                      BadLine{"expect flacon colour #ff0000", "unknown property colour"},
                      BadLine{"expect stage zoom 2", "unknown property zoom"},
                      BadLine{"expect flacon exists true", "expected flacon exists to be \"true\", got \"false\""},
                      BadLine{"expect btOption x 511", "expected btOption x to be \"511\", got \"512\""},
                      BadLine{"expect stage cursor hand", "expected stage cursor to be \"hand\", got \"arrow\""},
                      BadLine{"click nowhere", "no prop at nowhere"},
                      BadLine{"move 10", "move: expected a number"},
                      BadLine{"expect root", "expect PATH PROPERTY VALUE"}));

TEST_F(ScenarioRun, ExpectationsThatHold)
{
    // One player runs all of these in order, so state carries over: the pointer left over the
    // button by one script is moved away by the next, and the script that changes screen comes
    // last. 512.0000001 differs from 512 by 1e-7, within the tolerance of 1e-6.
    const char* scripts[] = {
        "expect flacon exists false",
        "expect no.such.prop exists false",
        "expect btOption exists true",
        "expect root frames 3",
        "expect btOption x 512.0000001",
        "move 512 330\nexpect stage cursor hand",
        "move 1000 300\nexpect stage cursor arrow",
        "expect prise exists false\nclick btOption\nclick btSuite\nexpect prise exists true",
    };
    for (const char* s : scripts) {
        EXPECT_TRUE(sc.run(QString::fromUtf8(s), QStringLiteral("ok"))) << s << ": " << error();
    }
}

TEST_F(ScenarioRun, AMissingScriptFileFails)
{
    const QString file = dir.filePath(QStringLiteral("absent.txt"));
    EXPECT_FALSE(sc.runFile(file));
    // No line number here: the file fails to open before any line is run.
    EXPECT_EQ(sc.error(), QStringLiteral("cannot read %1").arg(file));
}

}
