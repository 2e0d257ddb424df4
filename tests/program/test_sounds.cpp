// Sounds on authored frames reach the sound sink; the Qt Multimedia sink runs
// silent without an audio output.
#include <gtest/gtest.h>
#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include "platform/Files.h"
#include "platform/SoundPlayer.h"
#include "tests/platform/kit_support.h"
#include "tests/program/program_support.h"

using namespace lab;
using labtest::LogCapture;
using labtest::RecordingSink;

namespace {

class FrameSounds : public labtest::FixtureCase {
protected:
    void SetUp() override
    {
        FixtureCase::SetUp();
        stage().setSoundSink(&sink);
    }
    void TearDown() override
    {
        FixtureCase::TearDown();
        stage().setSoundSink(nullptr);
    }
    // Screen 2 with its lamp on frame 1.
    Prop* lampOnScreen2()
    {
        toScreen2();
        PropRef lamp = root().child("lampe");
        EXPECT_TRUE(lamp);
        EXPECT_EQ(lamp->currentFrame(), 1);
        sink.calls.clear();  // screen 1's props leaving
        return lamp.get();
    }
    RecordingSink sink;
};

TEST_F(FrameSounds, TheLampSoundsOnFrameSixAndStopsOnFrameNine)
{
    Prop* lamp = lampOnScreen2();
    ASSERT_NE(lamp, nullptr);
    kit.ticks(4);
    EXPECT_EQ(lamp->currentFrame(), 5);
    EXPECT_TRUE(sink.calls.empty());

    kit.ticks(1);
    ASSERT_EQ(sink.plays().size(), 1u);
    const RecordingSink::Call c = sink.plays()[0];
    EXPECT_EQ(c.scope, kit.scope());
    EXPECT_EQ(c.prop, lamp);
    EXPECT_TRUE(QFileInfo(c.file).isAbsolute()) << c.file.toStdString();
    EXPECT_TRUE(c.file.endsWith(QStringLiteral("assets/Fixture/tinte.wav"))) << c.file.toStdString();
    EXPECT_EQ(c.file, files::assetsDir() + QStringLiteral("/Fixture/tinte.wav"));
    EXPECT_TRUE(QFileInfo::exists(c.file));
    EXPECT_EQ(module->lampFrameActions, 1);

    kit.ticks(2);  // frames 7 and 8
    EXPECT_TRUE(sink.sounding(lamp));
    kit.ticks(1);
    EXPECT_EQ(lamp->currentFrame(), 9);
    EXPECT_TRUE(sink.stoppedProp(lamp));
    EXPECT_FALSE(sink.sounding(lamp));
    EXPECT_EQ(sink.plays().size(), 1u);

    // Looping round (10, 1 .. 6) sounds it again.
    kit.ticks(7);
    EXPECT_EQ(lamp->currentFrame(), 6);
    EXPECT_EQ(sink.plays().size(), 2u);
    EXPECT_TRUE(sink.sounding(lamp));
}

// What ends a sounding lamp: its screen left (the lamp goes), or its scope closed.
enum class Ending { LeaveScreen, CloseScope };

class LampSoundEnds : public FrameSounds, public ::testing::WithParamInterface<Ending> {};

TEST_P(LampSoundEnds, StopsTheLampsSound)
{
    Prop* lamp = lampOnScreen2();
    ASSERT_NE(lamp, nullptr);
    kit.ticks(5);
    ASSERT_TRUE(sink.sounding(lamp));

    if (GetParam() == Ending::LeaveScreen) {
        clickOn("btSuite");
        ASSERT_EQ(module->screen, 3);
        EXPECT_FALSE(root().probe("lampe"));
        EXPECT_TRUE(sink.stoppedProp(lamp));
    } else {
        Scope* scope = kit.scope();
        kit.close();
        EXPECT_TRUE(sink.stoppedScope(scope));
    }
    EXPECT_TRUE(sink.voices.empty());
    kit.ticks(24);
    EXPECT_EQ(sink.plays().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Endings, LampSoundEnds, ::testing::Values(Ending::LeaveScreen, Ending::CloseScope),
                         [](const auto& info) {
                             return std::string(info.param == Ending::LeaveScreen ? "LeaveScreen" : "CloseScope");
                         });

// The machine running the tests has no audio output: the player says so once,
// as information rather than a fault, and every call is harmless.
class SilentPlayer : public labtest::FixtureCase {};

TEST_F(SilentPlayer, SaysSoOnceAndIgnoresEveryCall)
{
    if (!QMediaDevices::audioOutputs().isEmpty()) GTEST_SKIP() << "this machine has an audio output";
    LogCapture log;
    SoundPlayer player;
    EXPECT_TRUE(player.silent());
    const QString wav = files::assetsDir() + QStringLiteral("/Fixture/tinte.wav");
    for (int i = 0; i < 3; ++i) player.play(kit.scope(), &root(), wav);
    player.play(nullptr, nullptr, QStringLiteral("/no/such/file.wav"));
    player.stopProp(&root());
    player.stopProp(nullptr);
    player.stopScope(kit.scope());
    player.stopScope(nullptr);

    // As the stage's sink, through a lamp that sounds, stops and goes.
    stage().setSoundSink(&player);
    toScreen2();
    kit.ticks(12);
    clickOn("btSuite");
    kit.close();
    stage().setSoundSink(nullptr);

    EXPECT_EQ(log.lines().filter(QStringLiteral("silent")).size(), 1) << log.all();
}

}
