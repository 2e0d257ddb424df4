// The asset library: authoring faults reported with path and line, includes,
// and instances made by name at run time.
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include "tests/platform/kit_support.h"

using namespace lab;
using labtest::AssetDir;
using labtest::LogCapture;

namespace {

// One row per authoring mistake. The test body writes library out as a module's library, loads it,
// then looks in the log for line and says. Lines count from 1 and blank ones count too:
// missing_picture has its art after an empty line and expects 3. Editing a row's text means
// counting its line again.
struct FaultCase {
    const char* what;
    const char* library;
    int line;          // where the fault is reported
    const char* says;  // part of the message
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FaultCase. A failing case is then shown by its short name.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.what; }

class LibraryFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(LibraryFault, IsLoggedWithPathAndLineAndFailsTheLoad)
{
    const FaultCase& c = GetParam();
    AssetDir dir(labtest::uniqueModule(), QString::fromUtf8(c.library));
    // Faults are judged by the growth of a running count. Here any growth will do, since a row
    // does not say how many faults its mistake counts for.
    const int before = faultCount();
    // Set up before the load, so that the load's messages are there to search.
    LogCapture log;
    Library lib;
    EXPECT_FALSE(lib.load(files::assetsDir(), dir.module()));
    EXPECT_GT(faultCount(), before);
    const QString where = QStringLiteral("%1:%2:").arg(dir.libraryPath()).arg(c.line);
    EXPECT_TRUE(log.contains(where)) << "expected " << where.toStdString() << " in:\n" << log.all();
    EXPECT_TRUE(log.contains(QString::fromUtf8(c.says))) << log.all();
}

INSTANTIATE_TEST_SUITE_P(Assets, LibraryFault, ::testing::Values(
    FaultCase{"unclosed_quote", "symbol Main\n  text t x=1 y=1 w=10 h=10 value=\"open\n", 2, "unclosed quote"},
    FaultCase{"item_outside_symbol", "art ../Fixture/flask.svg\nsymbol Main\n", 1, "outside a symbol"},
    FaultCase{"unknown_declaration", "symbol Main\n  art ../Fixture/flask.svg\n  frobnicate 3\n", 3, "frobnicate"},
    FaultCase{"option_of_another_kind", "symbol Main\n  art ../Fixture/flask.svg size=3\n", 2, "unknown option size"},
    FaultCase{"not_a_number", "symbol Flask\n  art ../Fixture/flask.svg\nsymbol Main\n  place f Flask x=abc\n", 4, "abc"},
    FaultCase{"bare_word_option", "symbol Flask\n  art ../Fixture/flask.svg\nsymbol Main\n  place f Flask x=1 loose\n", 4, "loose"},
    FaultCase{"backwards_frames", "symbol Flask\n  art ../Fixture/flask.svg\nsymbol Main\n  place f Flask frames=3-1\n", 4, "3-1"},
    FaultCase{"zero_frame_count", "symbol Main frames=0\n  art ../Fixture/flask.svg\n", 1, "frame count"},
    FaultCase{"key_without_item", "symbol Main\n  key 2 x=1\n", 2, "key"},
    FaultCase{"keys_going_back", "symbol Main\n  art ../Fixture/flask.svg\n    key 5 x=1\n    key 2 x=3\n", 4, "forward"},
    FaultCase{"short_hit_area", "symbol Main\n  hit 1 2 3\n", 2, "hit"},
    FaultCase{"bad_colour", "symbol Main\n  text t x=0 y=0 w=10 h=10 color=red\n", 2, "red"},
    FaultCase{"unknown_symbol_placed", "symbol Main\n  art ../Fixture/flask.svg\n  place f Nothing\n", 3, "unknown symbol Nothing"},
    FaultCase{"missing_picture", "symbol Main\n\n  art absent.svg\n", 3, "absent.svg"},
    FaultCase{"missing_element", "symbol Main\n  art ../Fixture/flask.svg#nothing\n", 2, "nothing"},
    FaultCase{"missing_sound", "symbol Main\n  art ../Fixture/flask.svg\n  sound 1 absent.wav\n", 3, "absent.wav"},
    FaultCase{"duplicate_name", "symbol Flask\n  art ../Fixture/flask.svg\nsymbol Main\n  place f Flask\n  text f x=0 y=0 w=5 h=5\n", 5, "duplicate name f"},
    FaultCase{"name_twice_on_one_frame", "symbol Flask\n  art ../Fixture/flask.svg\nsymbol Main frames=4\n  place f Flask frames=1-3\n  place f Flask frames=3-4\n", 5, "duplicate name f"},
    FaultCase{"duplicate_symbol", "symbol Flask\n  art ../Fixture/flask.svg\nsymbol Flask\nsymbol Main\n", 3, "duplicate symbol Flask"},
    FaultCase{"symbol_holds_itself", "symbol Main\n  art ../Fixture/flask.svg\n  place me Main\n", 3, "holds itself"},
    FaultCase{"symbols_hold_each_other", "symbol A\n  place b B\nsymbol B\n  place a A\nsymbol Main\n  place a A\n", 4, "holds itself"},
    FaultCase{"missing_include", "include Nowhere\nsymbol Main\n", 1, "Nowhere"},
    FaultCase{"unknown_layout", "symbol Main\n  art ../Fixture/flask.svg\n  use Nothing\n", 3, "unknown layout Nothing"},
    FaultCase{"layout_name_twice", "symbol Flask\n  art ../Fixture/flask.svg\nlayout L\n  place f Flask\nsymbol Main\n  place f Flask\n  use L\n", 7, "duplicate name f"},
    FaultCase{"with_unknown_item", "symbol Main\n  art ../Fixture/flask.svg\n  with f x=3\n", 3, "no item f"},
    FaultCase{"start_frame_zero", "symbol Flask\n  art ../Fixture/flask.svg\nsymbol Main\n  place f Flask frame=0\n", 4, "bad frame 0"},
    FaultCase{"start_frame_of_a_text", "symbol Main\n  text t x=0 y=0 w=5 h=5 frame=2\n", 2, "unknown option frame"},
    FaultCase{"start_frame_beyond_the_symbol", "symbol Flask frames=3\n  art ../Fixture/flask.svg\nsymbol Main\n  place f Flask frame=4\n", 4, "frame 4 beyond the 3 frames of Flask"}
));

// A layout's items land in the symbol that uses it, on its frames, and `with`
// changes one of them for that symbol only.
TEST(Assets, ALayoutIsUsedOnFramesOfItsOwnAndChangedWithWith)
{
    const int before = faultCount();
    // Main uses the layout on frames 4-5, so the layout's frame 1 becomes 4 and its frame 2
    // becomes 5. Item a (frames=1) is therefore on 4 alone, and b (frames=2-) starts on 5.
    AssetDir dir(labtest::uniqueModule(),
                 "symbol Flask\n  art ../Fixture/flask.svg\n"
                 "layout Coin\n  place a Flask x=10 frames=1\n  place b Flask x=20 frames=2-\n  text t x=5 y=6 w=40 h=12\n"
                 "symbol Autre frames=2\n  use Coin\n"
                 "symbol Main frames=6\n  art ../Fixture/flask.svg\n  use Coin frames=4-5\n  with b x=99 y=7\n  with t w=80\n");
    Library lib;
    ASSERT_TRUE(lib.load(files::assetsDir(), dir.module()));
    const Symbol* m = lib.find("Main");
    ASSERT_TRUE(m);
    std::map<QString, const Item*> items;
    for (const Item& it : m->items) items[it.name] = &it;
    // Checked first because operator[] on a map adds a null pointer for a missing name, which the
    // lines below would dereference.
    ASSERT_TRUE(items.count("a") && items.count("b") && items.count("t"));
    EXPECT_TRUE(items["a"]->frames.contains(4));
    EXPECT_FALSE(items["a"]->frames.contains(5));
    EXPECT_FALSE(items["b"]->frames.contains(4));
    EXPECT_TRUE(items["b"]->frames.contains(5));
    // Main has six frames and b's range is open, so only the end of "use Coin frames=4-5" can keep
    // it off frame 6.
    EXPECT_FALSE(items["b"]->frames.contains(6)) << "kept to the frames it is used on";
    EXPECT_EQ(items["b"]->pose.x, 99);
    EXPECT_EQ(items["b"]->pose.y, 7);
    EXPECT_EQ(items["t"]->text.box.width(), 80);
    EXPECT_EQ(items["t"]->text.box.height(), 12) << "what with does not say stays";
    // The other user keeps the layout as written.
    const Symbol* autre = lib.find("Autre");
    ASSERT_TRUE(autre);
    // Still 20, not 99: the with lines in Main change Main's own items and leave the layout's
    // alone.
    for (const Item& it : autre->items)
        if (it.name == QLatin1String("b")) EXPECT_EQ(it.pose.x, 20);
    EXPECT_FALSE(lib.has("Coin")) << "a layout is no symbol";
    EXPECT_EQ(faultCount(), before);
}

// One name on frames that do not meet names one prop at a time, each of its
// own symbol (a sound prop per instrument); on frames that meet it is a fault.
TEST(Assets, ANameMayServeItemsOnFramesThatDoNotMeet)
{
    const int before = faultCount();
    // play=0 keeps Main on the frame it is sent to, so which son exists depends on the gotoAndStop
    // calls alone.
    AssetDir dir(labtest::uniqueModule(),
                 "symbol Flask\n  art ../Fixture/flask.svg\nsymbol Tube\n  art ../Fixture/flask.svg x=50\n"
                 "symbol Main frames=3 play=0\n  place son Flask frames=1\n  place son Tube frames=2-3\n");
    TestKit kit;
    kit.open(dir.module());
    EXPECT_EQ(faultCount(), before);
    ASSERT_TRUE(kit.find("son"));
    EXPECT_EQ(kit.find("son")->className(), QStringLiteral("Flask"));
    // The name is looked up again after each move, because on frame 2 it belongs to another prop,
    // made from Tube. Going back to 1 shows that the change works both ways.
    kit.find("")->gotoAndStop(2);
    ASSERT_TRUE(kit.find("son"));
    EXPECT_EQ(kit.find("son")->className(), QStringLiteral("Tube"));
    kit.find("")->gotoAndStop(1);
    EXPECT_EQ(kit.find("son")->className(), QStringLiteral("Flask"));
    kit.close();

    // The first folder object is still alive here, so this module takes a suffixed name of its
    // own. Its two ranges, 1-2 and 2-3, meet on frame 2, and that is enough for the load to fail.
    AssetDir meet(labtest::uniqueModule() + QStringLiteral("_meet"),
                  "symbol Flask\n  art ../Fixture/flask.svg\nsymbol Main frames=3\n  place son Flask frames=1-2\n  place son Flask frames=2-3\n");
    LogCapture log;
    Library lib;
    EXPECT_FALSE(lib.load(files::assetsDir(), meet.module()));
    EXPECT_TRUE(log.contains(QStringLiteral("duplicate name son"))) << log.all();
}

TEST(Assets, IncludedLibraryKeepsItsPicturesRelativeToItsOwnFolder)
{
    const int before = faultCount();
    // Only Tube is declared here. Main, Lamp and Flask can come from the included library alone,
    // so finding them proves the include was read.
    AssetDir dir(labtest::uniqueModule(), "include Fixture\nsymbol Tube\n  art ../Fixture/flask.svg x=50\n");
    Library lib;
    EXPECT_TRUE(lib.load(files::assetsDir(), dir.module()));
    ASSERT_TRUE(lib.has("Tube"));
    ASSERT_TRUE(lib.has("Main"));
    ASSERT_TRUE(lib.has("Lamp"));
    const Symbol* lamp = lib.find("Lamp");
    EXPECT_EQ(lamp->frames, 10);
    EXPECT_EQ(lamp->frameOfLabel("allumee"), 6);
    EXPECT_EQ(lamp->items.at(0).art->path, QDir::cleanPath(files::assetsDir() + "/Fixture/lamp.svg"));
    // Pointers are compared, not contents: the picture is shared even though one symbol comes
    // through the include and the other draws it at x=50. The offset thus belongs to the item, not
    // to the shared picture.
    EXPECT_EQ(lib.find("Tube")->items.at(0).art.get(), lib.find("Flask")->items.at(0).art.get()) << "one parse per picture";
    EXPECT_EQ(faultCount(), before);
}

TEST(Assets, FrameCountDefaultsToTheLastFrameAnyItemUses)
{
    const int before = faultCount();
    AssetDir dir(labtest::uniqueModule(), R"(
symbol Short
  art ../Fixture/flask.svg
symbol Keys
  art ../Fixture/flask.svg
    key 7 x=1
symbol Ranges
  art ../Fixture/flask.svg frames=2-4,9
  art ../Fixture/lamp.svg frames=5-
symbol Labelled
  label fin 12
symbol Main frames=3
)");
    Library lib;
    ASSERT_TRUE(lib.load(files::assetsDir(), dir.module()));
    EXPECT_EQ(lib.find("Short")->frames, 1);
    EXPECT_EQ(lib.find("Keys")->frames, 7);
    // The ranges 2-4,9 reach 9. The open range 5- has no last frame of its own and adds nothing to
    // the count. In the same way a key on 7 and a label on 12 set the count for Keys and Labelled,
    // while Main's written 3 stands.
    EXPECT_EQ(lib.find("Ranges")->frames, 9);
    EXPECT_EQ(lib.find("Labelled")->frames, 12);
    EXPECT_EQ(lib.find("Main")->frames, 3);
    EXPECT_EQ(faultCount(), before);
}

// ---------------------------------------------------------------- instances at run time

class Instances : public labtest::FixtureCase {};

TEST_F(Instances, CreatedByNameOffTheDisplayWithTheirBehaviour)
{
    PropRef f = kit.scope()->create("Flask");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->className(), "Flask");
    EXPECT_FALSE(f->onStage());
    EXPECT_FALSE(f->parent());
    EXPECT_EQ(f->currentFrame(), 1);
    EXPECT_EQ(f->x(), 0);
    EXPECT_NEAR(f->height(), 130, 1e-9);

    // A symbol with code: the behaviour exists and its frame 1 ran before create returned.
    PropRef b = kit.scope()->create("Button");
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->behaviourAs<FixtureButton>());
    EXPECT_TRUE(b->handCursor());
    EXPECT_FALSE(b->isPlaying());
    EXPECT_TRUE(b->child("etiquette"));

    // Kept by the scope until placed; once placed it lives with its parent.
    root().addChild(f);
    EXPECT_TRUE(f->onStage());
    EXPECT_EQ(f->path(), "");
    // A name may be given after placing; the path follows it, and find reaches the prop by it at
    // once.
    f->setName("fiole2");
    EXPECT_EQ(f->path(), "fiole2");
    EXPECT_EQ(kit.find("fiole2").get(), f.get());

    // Placed outside the module's root, it also belongs to its parent alone.
    PropRef loose = kit.scope()->create("Flask");
    stage().root().addChild(loose);
    EXPECT_TRUE(loose->onStage());
    // A PropRef does not keep its prop alive. Placing the prop moved its keeping from the scope to
    // the parent, so removal destroys it and the handle turns empty, although the variable is
    // still in use.
    stage().root().removeChild(loose);
    EXPECT_FALSE(loose) << "taken off, nobody keeps it";
    // Never placed: the scope keeps it.
    PropRef kept = kit.scope()->create("Flask");
    EXPECT_TRUE(kept);
}

TEST_F(Instances, UnknownClassIsAFaultAndAnEmptyHandle)
{
    PropRef p = kit.scope()->create("Licorne");
    EXPECT_FALSE(p);
    EXPECT_EQ(newFaults(), 1);
    // Accepting clears the count of new faults, which is why the next check asks for 1 again and
    // not 2.
    acceptFaults();
    // A name no authored prop has.
    EXPECT_FALSE(kit.at("nulle.part"));
    EXPECT_EQ(newFaults(), 1);
    acceptFaults();
}

TEST(AssetsClass, ClassOptionNamesTheBehaviour)
{
    const int before = faultCount();
    AssetDir dir(labtest::uniqueModule(), "symbol Tube class=Glass\n  art ../Fixture/flask.svg\nsymbol Main\n  place tube Tube\n");
    TestKit kit;
    int made = 0;
    // The class is defined in the callback given to open, in time for the tube authored on Main to
    // get its behaviour.
    kit.open(dir.module(), [&](Scope& s) {
        s.defineClass("Glass", [&](Prop& p) {
            ++made;
            return std::make_unique<Behaviour>(p);
        });
    });
    ASSERT_TRUE(kit.find("tube"));
    EXPECT_EQ(kit.find("tube")->className(), "Glass");
    EXPECT_TRUE(kit.find("tube")->behaviour());
    PropRef another = kit.scope()->create("Tube");
    EXPECT_TRUE(another->behaviour());
    // One for the tube placed on Main, one for the instance made by create.
    EXPECT_EQ(made, 2);
    EXPECT_FALSE(kit.scope()->create("Glass")) << "instances are made by symbol name";
    // Exactly one more fault, from asking for "Glass": the class option changes className, not the
    // name that create looks up.
    EXPECT_EQ(faultCount(), before + 1);
}

// ---------------------------------------------------------------- start frames and restore

// A lamp whose frame 1 writes its label, as a control's set-up does.
class Etiqueteuse : public Behaviour {
public:
    explicit Etiqueteuse(Prop& p) : Behaviour(p)
    {
        // Set in the constructor, so it is in place when frame 1 first runs. The child is looked
        // up when the action runs and is not tested, so this behaviour suits only symbols that
        // hold an etiquette.
        p.setFrameAction(1, [this] { prop().child("etiquette")->setText("écrit"); });
    }
};

// Two options to keep apart: frames= says on which of the parent's frames a child exists, frame=
// on which of its own it starts. So tard is absent from Main's frame 1, and starts on its own
// frame 4 when Main reaches 2. Ecrite has no class option and gets its behaviour under its symbol
// name.
constexpr const char* kLampes = R"(
symbol Lampe frames=4 play=0
  art ../Fixture/flask.svg
  text etiquette x=0 y=0 w=40 h=12 value="lampe" mouse=0
  text cadre x=0 y=20 w=40 h=12 autosize=center value="centre"
symbol Clignotant frames=4
  art ../Fixture/flask.svg
symbol Ecrite frames=2 play=0
  art ../Fixture/flask.svg
  text etiquette x=0 y=0 w=40 h=12
symbol Main frames=3 play=0
  place fixe Lampe frame=3
  place vive Clignotant frame=2
  place tard Lampe frames=2-3
  with tard frame=4
  place ecrite Ecrite
)";

class Depart : public labtest::Faultless {
protected:
    void SetUp() override
    {
        labtest::Faultless::SetUp();
        kit.open(dir.module(), [](Scope& s) { s.defineClass("Ecrite", [](Prop& p) { return std::make_unique<Etiqueteuse>(p); }); });
        // A fatal failure in SetUp makes googletest skip the test body, so the tests may use the
        // kit without checking that it opened.
        ASSERT_TRUE(kit.find("fixe"));
    }
    // Declared before the kit, so the folder is made first and, as members are destroyed in
    // reverse order, outlasts the kit that loads from it.
    AssetDir dir{labtest::uniqueModule(), QString::fromUtf8(kLampes)};
    TestKit kit;
};

TEST_F(Depart, ChildrenStartOnTheirAuthoredFrame)
{
    EXPECT_EQ(kit.find("fixe")->currentFrame(), 3);
    EXPECT_FALSE(kit.find("fixe")->isPlaying()) << "play=0 holds it there";
    EXPECT_EQ(kit.find("vive")->currentFrame(), 2);
    EXPECT_TRUE(kit.find("vive")->isPlaying()) << "a playing symbol plays on from there";
    // Made anew on the parent's frame 2, on the frame `with` gave.
    kit.scope()->root()->gotoAndStop(2);
    EXPECT_EQ(kit.find("tard")->currentFrame(), 4);
    EXPECT_EQ(kit.find("ecrite")->currentFrame(), 1) << "by default, frame 1";
}

TEST_F(Depart, RestoreGivesBackFrameTextsAndPointerFlags)
{
    PropRef fixe = kit.find("fixe");
    PropRef etiquette = kit.find("fixe.etiquette");
    PropRef cadre = kit.find("fixe.cadre");
    // Measured, not taken from the authored w=40, because an autosized field fits its box to its
    // text.
    const double xCadre = cadre->x(), largeurCadre = cadre->width();
    fixe->gotoAndStop(1);
    etiquette->setText("autre");
    // Each flag is turned against its authored value: etiquette has mouse=0 and is switched on,
    // fixe is on by default and is switched off. Otherwise the checks after restore would prove
    // nothing.
    etiquette->setMouseEnabled(true);
    cadre->setText("un texte bien plus long");
    fixe->setMouseEnabled(false);
    fixe->setMouseChildren(false);
    fixe->restore();
    EXPECT_EQ(fixe->currentFrame(), 3) << "its start frame";
    EXPECT_EQ(etiquette->text(), "lampe");
    EXPECT_FALSE(etiquette->mouseEnabled()) << "mouse=0 as authored";
    EXPECT_TRUE(fixe->mouseEnabled());
    EXPECT_TRUE(fixe->mouseChildren());
    EXPECT_EQ(cadre->text(), "centre");
    EXPECT_NEAR(cadre->x(), xCadre, 1e-9) << "an autosized field fits about its authored box again";
    EXPECT_NEAR(cadre->width(), largeurCadre, 1e-9);
    // Restoring resets the props in place instead of making new ones, so handles taken before it
    // stay good.
    EXPECT_EQ(etiquette.get(), kit.find("fixe.etiquette").get()) << "the same props";
}

TEST_F(Depart, RestoreRunsTheFrameActionsAfterTheAuthoredState)
{
    PropRef ecrite = kit.find("ecrite");
    PropRef etiquette = kit.find("ecrite.etiquette");
    ASSERT_EQ(etiquette->text(), "écrit");
    // On its frame already: the action runs all the same, after the label was reset.
    etiquette->setText("effacé");
    // A restore that skipped the move because the prop is already on frame 1 would leave the
    // authored text here, not the action's.
    ecrite->restore();
    EXPECT_EQ(etiquette->text(), "écrit");
    // From another frame: the action's label holds over the child's own restore.
    ecrite->gotoAndStop(2);
    etiquette->setText("effacé");
    ecrite->restore();
    EXPECT_EQ(ecrite->currentFrame(), 1);
    EXPECT_EQ(etiquette->text(), "écrit");
    // The root restored: every child back to its start frame.
    kit.find("vive")->gotoAndStop(4);
    // Restoring the root reaches deeper than its children: vive, stopped on 4, plays again from 2,
    // and the label inside ecrite is written anew.
    kit.scope()->root()->restore();
    EXPECT_EQ(kit.find("vive")->currentFrame(), 2);
    EXPECT_TRUE(kit.find("vive")->isPlaying());
    EXPECT_EQ(kit.find("ecrite.etiquette")->text(), "écrit");
}

}
