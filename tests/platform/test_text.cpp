// Text fields: lines, formats, autosize, word wrap, scrolling, password
// fields and typed input.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include "tests/platform/kit_support.h"

using namespace lab;

namespace {

// The three autosized fields share x=300 and w=100, so their left, centre and right edges start at
// 300, 350 and 400. champ and autre are a pair of input fields between which the focus can move,
// and bloc names no format or input option, so it shows the defaults.
const char* kTextLibrary = R"(
symbol Main
  text champ x=10 y=10 w=200 h=24 input=1
  text autre x=10 y=50 w=200 h=24 input=1
  text secret x=10 y=90 w=200 h=24 input=1 password=1
  text gauche x=300 y=10 w=100 h=20 autosize=left value="Bonjour"
  text centre x=300 y=50 w=100 h=20 autosize=center value="Bonjour"
  text droite x=300 y=90 w=100 h=20 autosize=right value="Bonjour"
  text long x=500 y=10 w=120 h=60 wrap=1
  text ligne x=500 y=100 w=200 h=20 multiline=0
  text titre x=10 y=200 w=300 h=30 size=20 bold=1 color=#aa0000 align=center value="Titre"
  text bloc x=10 y=300 w=300 h=100
)";

class TextFields : public labtest::Faultless {
protected:
    void SetUp() override
    {
        Faultless::SetUp();
        assets = std::make_unique<labtest::AssetDir>(labtest::uniqueModule(), QString::fromUtf8(kTextLibrary));
        kit.open(assets->module());
        ASSERT_TRUE(kit.find("bloc"));
    }
    void TearDown() override
    {
        kit.close();
        Faultless::TearDown();
    }
    // Hands out a plain reference, which does not keep the field alive; it holds as long as Main
    // keeps its children.
    Prop& field(const char* name)
    {
        PropRef p = kit.find(name);
        EXPECT_TRUE(p) << name;
        return *p;
    }
    std::unique_ptr<labtest::AssetDir> assets;
    TestKit kit;
};

TEST_F(TextFields, TextIsSplitIntoLinesAtEveryKindOfBreak)
{
    Prop& t = field("bloc");
    // The sample mixes the three kinds of break. "\r\n" counts as one break, not two, and text()
    // gives them all back as "\n".
    t.setText("un\ndeux\r\ntrois\rquatre");
    EXPECT_EQ(t.text(), "un\ndeux\ntrois\nquatre");
    ASSERT_EQ(t.numLines(), 4);
    EXPECT_EQ(t.layout().lines[3], "quatre");
    // textHeight() is the bare lines without the box's margin; textWidth() is likewise the widest
    // line.
    EXPECT_NEAR(t.textHeight(), 4 * t.layout().lineHeight, 1e-9);
    EXPECT_GT(t.layout().widths[3], t.layout().widths[0]);
    EXPECT_DOUBLE_EQ(t.textWidth(), *std::max_element(t.layout().widths.begin(), t.layout().widths.end()));
    t.appendText("\ncinq");
    EXPECT_EQ(t.numLines(), 5);

    // A one-line field turns breaks into spaces.
    Prop& one = field("ligne");
    one.setText("a\nb");
    EXPECT_EQ(one.text(), "a b");
    EXPECT_EQ(one.numLines(), 1);

    // Empty text measures 0 both ways, not one blank line high.
    t.setText("");
    EXPECT_EQ(t.textHeight(), 0);
    EXPECT_EQ(t.textWidth(), 0);
}

TEST_F(TextFields, PartialFormatChangesOnlyWhatItNames)
{
    Prop& t = field("titre");
    // Taken as a copy, since the test goes on to change the field's format and compares against
    // this one.
    const TextFormat authored = t.format();
    EXPECT_EQ(authored.size, 20);
    EXPECT_EQ(authored.bold, true);
    EXPECT_EQ(authored.color, 0xaa0000u);
    EXPECT_EQ(authored.align, Align::Center);
    EXPECT_EQ(authored.font, "DejaVu Sans");
    const double wide = t.textWidth();

    // Members left unset in a TextFormat mean "leave as it is". The same single change is made to
    // want, so comparing whole formats also catches a member that was reset by mistake.
    TextFormat size;
    size.size = 10;
    t.setFormat(size);
    TextFormat want = authored;
    want.size = 10;
    EXPECT_EQ(t.format(), want);
    EXPECT_LT(t.textWidth(), wide) << "laid out again at the new size";

    TextFormat colourAndAlign;
    colourAndAlign.color = 0x0000ff;
    colourAndAlign.align = Align::Left;
    t.setFormat(colourAndAlign);
    want.color = 0x0000ff;
    want.align = Align::Left;
    EXPECT_EQ(t.format(), want);

    // The revision is compared as well as the format, because setting equal values could still
    // count as a change.
    const unsigned rev = t.revision();
    t.setFormat(TextFormat{});
    EXPECT_EQ(t.format(), want);
    EXPECT_EQ(t.revision(), rev) << "an empty format changes nothing";

    // A plain field starts from the defaults.
    EXPECT_EQ(field("bloc").format(), TextFormat::defaults());
}

TEST_F(TextFields, AutoSizeFitsTheTextAndKeepsOneEdge)
{
    struct Case {
        const char* name;
        AutoSize mode;
        double kept;  // the authored left, centre or right
    };
    const Case cases[] = {{"gauche", AutoSize::Left, 300}, {"centre", AutoSize::Center, 350}, {"droite", AutoSize::Right, 400}};
    for (const Case& c : cases) {
        Prop& t = field(c.name);
        EXPECT_EQ(t.autoSize(), c.mode) << c.name;
        // Measures the edge that must stay put, in the parent's coordinates, because a centred or
        // right-aligned field has to move its left side as its width changes.
        auto edge = [&] {
            const QRectF b = t.boundsIn(t.parentProp());
            return c.mode == AutoSize::Left ? b.left() : c.mode == AutoSize::Center ? b.center().x() : b.right();
        };
        // The texts follow one another in the same field, growing, shrinking and going to two
        // lines, so an edge that drifted a little at each change would show up.
        for (const char* text : {"Bonjour", "Bonjour tout le monde", "Oh", "deux\nlignes de texte"}) {
            t.setText(text);
            EXPECT_NEAR(edge(), c.kept, 1e-9) << c.name << " / " << text;
            // The box is the text plus 4 px in each direction. The same 4 px leave 120 - 4 = 116
            // for a line in the word wrap test.
            EXPECT_NEAR(t.width(), t.textWidth() + 4, 1e-9) << c.name << " / " << text;
            EXPECT_NEAR(t.height(), t.textHeight() + 4, 1e-9) << c.name << " / " << text;
        }
    }
    // Left autosize on a fixed field: the width shrinks to the text, x stays.
    Prop& fixed = field("bloc");
    fixed.setText("court");
    fixed.setAutoSize(AutoSize::Left);
    EXPECT_EQ(fixed.x(), 10);
    EXPECT_LT(fixed.width(), 100);
    EXPECT_NEAR(fixed.width(), fixed.textWidth() + 4, 1e-9);
}

TEST_F(TextFields, WordWrapBreaksBetweenWordsWithinTheWidth)
{
    Prop& t = field("long");
    const QString words = "Le cuivre chauffe dans la flamme bleue du bec";
    t.setText(words);
    ASSERT_GT(t.numLines(), 2);
    for (size_t i = 0; i < t.layout().lines.size(); ++i) {
        EXPECT_LE(t.layout().widths[i], 116) << t.layout().lines[i].toStdString();
        EXPECT_FALSE(t.layout().lines[i].startsWith(' '));
        EXPECT_FALSE(t.layout().lines[i].endsWith(' '));
    }
    // The space at a break belongs to neither line, so joining the lines with one space must
    // restore the sentence with no word lost or doubled.
    QStringList lines(t.layout().lines.begin(), t.layout().lines.end());
    EXPECT_EQ(lines.join(' '), words);
    EXPECT_EQ(t.width(), 120) << "the box keeps its width";

    // A word wider than the line is broken between characters.
    t.setText("Anticonstitutionnellement");
    ASSERT_GT(t.numLines(), 1);
    lines = QStringList(t.layout().lines.begin(), t.layout().lines.end());
    // Here nothing is dropped at a break, so the pieces join without a separator.
    EXPECT_EQ(lines.join(""), "Anticonstitutionnellement");
    for (double w : t.layout().widths) EXPECT_LE(w, 116);

    // Without wrap, one line however long.
    t.setWordWrap(false);
    EXPECT_EQ(t.numLines(), 1);
    EXPECT_GT(t.textWidth(), 116);

    // Wrapped and autosized: the width stays, the height follows the lines.
    t.setWordWrap(true);
    t.setText(words);
    t.setAutoSize(AutoSize::Left);
    EXPECT_EQ(t.width(), 120);
    // The height comes from the wrapped line count, so the width has to be settled before the
    // lines are broken.
    EXPECT_NEAR(t.height(), t.numLines() * t.layout().lineHeight + 4, 1e-9);
}

TEST_F(TextFields, ScrollStaysWithinTheLines)
{
    Prop& t = field("bloc");
    QStringList ten;
    for (int i = 1; i <= 10; ++i) ten << QStringLiteral("ligne %1").arg(i);
    t.setText(ten.join('\n'));
    // The 4 px of margin are added first. The half line left over does not count as visible, so
    // three lines show and the last scroll position is 10 - 3 + 1 = 8.
    t.setHeight(4 + 3.5 * t.layout().lineHeight);  // room for three lines
    EXPECT_EQ(t.numLines(), 10);
    EXPECT_EQ(t.maxScrollV(), 8);
    EXPECT_EQ(t.scrollV(), 1);
    EXPECT_EQ(t.bottomScrollV(), 3);

    struct Step {
        int set, scroll, bottom;
    };
    // Scroll positions count from 1 and name the top line shown; the bottom one is two further, so
    // 5 gives 7. 100 is held to 8, and 0 and -4 to 1. The last step leaves the field at 8, from
    // where the shorter text below must pull it back.
    for (const Step& s : {Step{5, 5, 7}, Step{100, 8, 10}, Step{0, 1, 3}, Step{-4, 1, 3}, Step{8, 8, 10}}) {
        t.setScrollV(s.set);
        EXPECT_EQ(t.scrollV(), s.scroll) << "set " << s.set;
        EXPECT_EQ(t.bottomScrollV(), s.bottom) << "set " << s.set;
    }

    // Fewer lines: the scroll falls back within them.
    t.setText("une\ndeux");
    EXPECT_EQ(t.maxScrollV(), 1);
    EXPECT_EQ(t.scrollV(), 1);
    EXPECT_EQ(t.bottomScrollV(), 2);
}

TEST_F(TextFields, PasswordFieldShowsStarsAndKeepsTheText)
{
    Prop& s = field("secret");
    EXPECT_TRUE(s.isPassword());
    // The click gives the field the focus, without which the typed text would be lost.
    kit.clickOn("secret");
    kit.type("sel");
    EXPECT_EQ(s.text(), "sel");
    EXPECT_EQ(s.shownText(), "***");
    ASSERT_EQ(s.numLines(), 1);
    // The layout is built from the shown text, so the stars are what gets measured and drawn,
    // while text() keeps the real characters.
    EXPECT_EQ(s.layout().lines[0], "***");
    // Turning the option off must lay the field out again even though its text has not changed.
    s.setPassword(false);
    EXPECT_EQ(s.shownText(), "sel");
    EXPECT_EQ(s.layout().lines[0], "sel");
    field("bloc").setPassword(true);
    // Spaces are starred too: five characters give five stars.
    field("bloc").setText("ab cd");
    EXPECT_EQ(field("bloc").shownText(), "*****");
}

TEST_F(TextFields, TypingGoesToTheFocusedInputFieldOnly)
{
    Prop& a = field("champ");
    Prop& b = field("autre");
    // Nothing has the focus yet, so this text is dropped; it must not turn up in the field clicked
    // next.
    kit.type("perdu");
    EXPECT_EQ(a.text(), "");
    EXPECT_EQ(b.text(), "");

    kit.clickOn("champ");
    EXPECT_EQ(kit.stage().focus().get(), &a);
    EXPECT_TRUE(kit.stage().textCursorShown());
    kit.type("Na");
    kit.clickOn("autre");
    kit.type("Cl");
    kit.type("2");
    // Backspace goes to the focused field as typing does: "Cl2" becomes "Cl", and champ keeps
    // "Na".
    kit.stage().typeBackspace();
    EXPECT_EQ(a.text(), "Na");
    EXPECT_EQ(b.text(), "Cl");

    // A field that is not typed into takes no focus, and clicking it drops the focus.
    kit.clickOn("bloc");
    EXPECT_FALSE(kit.stage().focus());
    kit.type("x");
    EXPECT_EQ(b.text(), "Cl");
    EXPECT_EQ(field("bloc").text(), "");

    // Off the display, a focused field takes nothing.
    kit.clickOn("champ");
    PropRef moduleRoot = kit.find("");
    // moduleRoot holds the root so that it can be put back on the stage afterwards.
    kit.stage().root().removeChild(moduleRoot);
    ASSERT_TRUE(moduleRoot) << "the scope keeps its root";
    kit.type("+");
    EXPECT_EQ(a.text(), "Na");
    // No click follows, so the field takes typing again once it is back on the display. The single
    // "+" in the result shows that the one typed meanwhile was dropped, not saved up.
    kit.stage().root().addChild(moduleRoot);
    kit.type("+");
    EXPECT_EQ(a.text(), "Na+");
}

}
