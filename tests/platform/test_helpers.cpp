/*
 * Checks the small helpers for text, numbers and random values, and the counter of logged faults.
 * Most tests walk a table of inputs and expected results and print the input on failure, so one
 * bad row does not hide the others. Exact equality of doubles is intended throughout, because the
 * number helpers promise exact values and not close ones. The fault counter is shared by the whole
 * process, so its test works with differences from a starting count and resets it only at the end.
 */
#include <gtest/gtest.h>
#include <QLoggingCategory>
#include <cmath>
#include <limits>
#include <ostream>
#include "platform/Helpers.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

struct NumberCase {
    const char* what;
    double value;
    const char* text;
};

// gtest finds this by argument-dependent lookup, so it must stay in the same namespace as
// NumberCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.what; }

class NumberToText : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberToText, PrintsShortestFixedText)
{
    const NumberCase& c = GetParam();
    EXPECT_EQ(lab::numberToText(c.value).toStdString(), c.text) << c.what;
}

const double inf = std::numeric_limits<double>::infinity();

// Expects the shortest digits that read back as the same double. The sum 0.1 + 0.2 is not the
// double nearest 0.3, so it needs all 17 digits, while 195.4 + 5.1 comes out as plain 200.5.
INSTANTIATE_TEST_SUITE_P(Helpers, NumberToText, ::testing::Values(
    NumberCase{"sum with binary noise", 195.4 + 5.1, "200.5"},
    NumberCase{"whole sum", 350.0 + 55.0, "405"},
    NumberCase{"product", 6.09 * 2, "12.18"},
    NumberCase{"negative zero from a product", -6.09 * 0, "0"},
    NumberCase{"negative zero", -0.0, "0"},
    NumberCase{"zero", 0.0, "0"},
    NumberCase{"no exponent for large", 100000.0, "100000"},
    NumberCase{"no exponent for huge", 1e21, "1000000000000000000000"},
    NumberCase{"no exponent for small", 1e-7, "0.0000001"},
    NumberCase{"round trip keeps all digits", 0.1 + 0.2, "0.30000000000000004"},
    NumberCase{"negative fraction", -3.5, "-3.5"},
    NumberCase{"negative whole", -42.0, "-42"},
    NumberCase{"not a number", std::nan(""), "NaN"},
    NumberCase{"positive infinity", inf, "Infinity"},
    NumberCase{"negative infinity", -inf, "-Infinity"}));

TEST(Helpers, NumberToTextReadsBackAtTheExtremes)
{
    // The largest double has 309 digits before the point and the smallest denormal more than 300
    // zeros after it, so fixed notation is tried at both ends.
    for (double v : {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                     std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
                     -1.0 / 3.0, 123456789.123456789}) {
        const QString text = lab::numberToText(v);
        EXPECT_FALSE(text.contains(u'e') || text.contains(u'E')) << text.toStdString();
        bool ok = false;
        EXPECT_EQ(text.toDouble(&ok), v) << text.toStdString();
        EXPECT_TRUE(ok) << text.toStdString();
    }
}

TEST(Helpers, RoundHalfUp)
{
    // Ties go towards positive infinity: -2.5 gives -2, where std::round would give -3. The value
    // 1e300 must come back unchanged, which rules out a detour through an integer type.
    const struct { double in, out; } cases[] = {
        {2.5, 3}, {-2.5, -2}, {0.5, 1}, {1.4999, 1}, {-1.5, -1}, {-1.6, -2},
        {7.0, 7}, {-7.0, -7}, {1e300, 1e300},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lab::roundHalfUp(c.in), c.out) << c.in;

    // Results that are zero are never negative zero.
    for (double v : {-0.5, -0.2, -0.0, 0.0, 0.4}) {
        const double r = lab::roundHalfUp(v);
        EXPECT_EQ(r, 0.0) << v;
        // The equality above cannot see the sign, since -0.0 == 0.0 holds; only signbit tells them
        // apart.
        EXPECT_FALSE(std::signbit(r)) << v;
    }
    EXPECT_TRUE(std::isnan(lab::roundHalfUp(std::nan(""))));
}

TEST(Helpers, TrimXmlSpace)
{
    // A no-break space is not white space in XML and must survive, although QString::trimmed()
    // would remove it.
    const QString nbsp(QChar(0x00A0));
    const struct { QString in, out; } cases[] = {
        {QString(), QString()},
        {QStringLiteral(" \t\r\n"), QString()},
        {QStringLiteral("\n\t a  b \r\n"), QStringLiteral("a  b")},
        {QStringLiteral("abc"), QStringLiteral("abc")},
        {nbsp + QStringLiteral("x") + nbsp, nbsp + QStringLiteral("x") + nbsp},
        {QStringLiteral(" ") + nbsp + QStringLiteral(" "), nbsp},
        // Other Unicode spaces and controls are content.
        {QStringLiteral("\u2003x\v"), QStringLiteral("\u2003x\v")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lab::trimXmlSpace(c.in), c.out) << c.in.toStdString();
}

TEST(Helpers, CharAndDigitAtPosition)
{
    // Six characters long: position 4 is the digit, 5 the last character and 6 the first position
    // past the end.
    const QString name = QStringLiteral("case3b");
    const struct { int position; const char* ch; int digit; } cases[] = {
        {0, "c", -1}, {4, "3", 3}, {5, "b", -1}, {6, "", -1}, {100, "", -1}, {-1, "", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lab::charAt(name, c.position).toStdString(), c.ch) << c.position;
        EXPECT_EQ(lab::digitAt(name, c.position), c.digit) << c.position;
    }
    // The digit 0 must give 0, distinct from the -1 that means no digit.
    EXPECT_EQ(lab::digitAt(QStringLiteral("b0"), 1), 0);
    EXPECT_EQ(lab::digitAt(QStringLiteral("b9"), 1), 9);
    EXPECT_TRUE(lab::charAt(QString(), 0).isEmpty());
    // Only ASCII digits count (U+0663 is ARABIC-INDIC DIGIT THREE).
    EXPECT_EQ(lab::digitAt(QStringLiteral("x\u0663"), 1), -1);
}

TEST(Random, SameSeedSameSequence)
{
    lab::Random a(1234), b(1234), c(4321);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const double x = a.next();
        EXPECT_EQ(x, b.next());
        // Once a difference is found the short circuit stops drawing from c, so c falls behind the
        // other two; nothing after the loop relies on its position.
        differs = differs || x != c.next();
    }
    EXPECT_TRUE(differs);

    const double first = lab::Random(99).next();
    // By now a has given 100 numbers, so this shows that seeding restarts the sequence whatever
    // was drawn before.
    a.seed(99);
    EXPECT_EQ(a.next(), first);
}

TEST(Random, StaysInRange)
{
    // A fixed seed makes a failure repeatable, and the ASSERT forms stop at the first bad draw
    // instead of reporting thousands.
    lab::Random r(7);
    for (int i = 0; i < 10000; ++i) {
        const double x = r.next();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        const int k = r.below(6);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 6);
    }
    // With no values to choose from the result is still 0, so a caller picking from a list must
    // check that it is not empty before using this as an index.
    EXPECT_EQ(r.below(0), 0);
    EXPECT_EQ(r.below(-3), 0);
}

Q_LOGGING_CATEGORY(otherCategory, "other.stuff")

TEST(FaultCounter, CountsOnlyLabWarningsAndWorse)
{
    // Earlier tests may already have logged faults, so only the increase from here counts.
    const int before = lab::faultCount();
    qCInfo(lcRuntime) << "info is not a fault";
    qCDebug(lcRuntime) << "debug is not a fault";
    qCWarning(otherCategory) << "not one of ours";
    qWarning() << "default category is not ours";
    EXPECT_EQ(lab::faultCount(), before);
    qCWarning(lcAssets) << "expected warning";
    qCCritical(lcSound) << "expected critical";
    // One warning and one critical message, from two different categories, add up to 2.
    EXPECT_EQ(lab::faultCount(), before + 2);

    lab::installFaultCounter(); // a second install must not count twice
    qCWarning(lcModules) << "expected warning";
    EXPECT_EQ(lab::faultCount(), before + 3);

    // Comes last because it makes the starting count taken above meaningless.
    lab::resetFaultCount();
    EXPECT_EQ(lab::faultCount(), 0);
}

}
