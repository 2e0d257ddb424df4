// The random-input runner as CI runs it: its arguments, its report, and its
// verdict on screens never reached.
#include <gtest/gtest.h>
#include <QProcess>
#include <QRegularExpression>
#include <string>
#include "platform/Files.h"

namespace {

// Runs the built monkey program as a child process and judges it by its exit code and its two
// output streams. Code 0 is a pass, 1 a run that failed (a screen never reached, a module that did
// not load) and 2 bad arguments; the report goes to standard output, complaints to standard error.
// An Outcome starts at -1 and keeps that value when the process does not start, crashes or takes
// over two minutes, so none of these can pass for a verdict.
struct Outcome {
    int code = -1;
    QString out, err;
};

Outcome monkey(const QStringList& args)
{
    QProcess p;
    // The child starts in the program's own directory, so the result does not depend on where the
    // tests were launched.
    p.setWorkingDirectory(lab::files::programDir());
    p.start(lab::files::programDir() + QStringLiteral("/monkey"), args);
    Outcome r;
    // False covers both a timeout and a failed start. A child still running is killed when the
    // QProcess is destroyed on return.
    if (!p.waitForFinished(120000)) return r;
    // exitCode() means something only after a normal exit, so a crash is reported as -1.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

TEST(Monkey, BadArgumentsGetTheUsage)
{
    struct Case {
        QStringList args;
        const char* says;
    };
    // Each text is only a part of the expected message, so some rows give just its beginning. The
    // pair 5 and 6 is the smallest step over the rule that cycles may not exceed ticks.
    const Case cases[] = {
        {{}, "no module named"},
        {{"Fixture", "--seed", "abc"}, "--seed takes a whole number, not \"abc\""},
        {{"Fixture", "--seed", "-3"}, "--seed takes a whole number"},
        {{"Fixture", "--ticks", "0"}, "--ticks takes a whole number from 1 to 10000000, not \"0\""},
        {{"Fixture", "--ticks", "12x"}, "--ticks takes a whole number"},
        {{"Fixture", "--events", "0"}, "--events takes a whole number from 1 to 1000"},
        {{"Fixture", "--cycles", "0"}, "--cycles takes a whole number"},
        {{"Fixture", "--ticks", "5", "--cycles", "6"}, "--cycles cannot exceed --ticks"},
        {{"Fixture", "--ticks"}, "--ticks needs a value"},
        {{"Fixture", "--ticks", "5", "--ticks", "6"}, "--ticks given twice"},
        {{"Fixture", "--speed", "3"}, "unknown option --speed"},
        {{"Fixture", "extra"}, "unknown option extra"},
        {{"../Fixture"}, "not a module name: ../Fixture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome r = monkey(c.args);
        EXPECT_EQ(r.code, 2) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("usage: monkey MODULE|launcher"))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << "nothing run";
    }
    // Asked for, the usage is an answer and goes to standard output with code 0; after an error it
    // goes to standard error with code 2.
    const Outcome help = monkey({QStringLiteral("--help")});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("usage: monkey MODULE|launcher"))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("--cycles C")));
}

TEST(Monkey, ReportsEveryScreenWithTheEventsSentThereAndDrawsEveryFrame)
{
    // The fixed seed makes the random run repeatable, so a failure can be reproduced with the same
    // arguments.
    const Outcome r = monkey({QStringLiteral("Fixture"), QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("--ticks"),
                          QStringLiteral("300"), QStringLiteral("--events"), QStringLiteral("4")});
    ASSERT_EQ(r.code, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("monkey Fixture seed 7: 300 ticks, "))) << r.out.toStdString();
    const QRegularExpression drawn(QStringLiteral("(\\d+) frames drawn"));
    const auto m = drawn.match(r.out);
    ASSERT_TRUE(m.hasMatch()) << r.out.toStdString();
    EXPECT_GE(m.captured(1).toInt(), 300) << "one frame a tick at least";
    for (int s = 1; s <= 3; ++s) {
        // The line breaks at both ends tie the pattern to one whole report line, and " +" allows
        // for column padding.
        const QRegularExpression line(QStringLiteral("\\n  screen %1 +(\\d+) events +(\\d+) ticks\\n").arg(s));
        const auto l = line.match(r.out);
        ASSERT_TRUE(l.hasMatch()) << "screen " << s << " in:\n" << r.out.toStdString();
        EXPECT_GT(l.captured(1).toInt(), 0);
    }
}

TEST(Monkey, FailsWhenAScreenIsNeverReached)
{
    // One tick: the fixture's second and third screens are never shown.
    const Outcome r = monkey({QStringLiteral("Fixture"), QStringLiteral("--ticks"), QStringLiteral("1"), QStringLiteral("--events"), QStringLiteral("1")});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("monkey: screen 2 never reached"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("monkey: screen 3 never reached"))) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("  screen 1 "))) << "the report is printed all the same";
}

TEST(Monkey, AModuleThatDoesNotLoadFails)
{
    // NotAModule is a well-formed name, so it passes the argument check and fails at loading: code
    // 1, not 2.
    const Outcome r = monkey({QStringLiteral("NotAModule"), QStringLiteral("--ticks"), QStringLiteral("5")});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("monkey: module NotAModule did not load"))) << r.err.toStdString();
}

}
