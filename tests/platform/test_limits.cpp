// What an asset library may not do: nest or multiply instances past the
// limits, take quadratic time to load, name files outside the assets folder
// or files that are not regular; text that wraps in one pass however long;
// sizes and scales beyond any pixel count.
#include <gtest/gtest.h>
#include <QBuffer>
#include <ostream>
#include "platform/ArtCache.h"
#include "platform/Renderer.h"
#include "tests/platform/kit_support.h"

using namespace lab;
using labtest::AssetDir;
using labtest::LogCapture;

namespace {

// A library text written line by line, remembering where each symbol starts.
struct LibraryText {
    QString text;
    int lines = 0;
    std::map<QString, int> symbolLine;

    void add(const QString& line)
    {
        text += line + QLatin1Char('\n');
        ++lines;
        if (line.startsWith(QLatin1String("symbol "))) symbolLine[line.section(QLatin1Char(' '), 1, 1)] = lines;
    }
};

// S1 holds S2, which holds S3 ... Sn, which shows the flask; Main holds S1
// when `used`.
LibraryText chain(int n, bool used)
{
    LibraryText lib;
    for (int i = 1; i < n; ++i) {
        lib.add(QStringLiteral("symbol S%1").arg(i));
        lib.add(QStringLiteral("  place c S%1").arg(i + 1));
    }
    lib.add(QStringLiteral("symbol S%1").arg(n));
    lib.add(QStringLiteral("  art ../Fixture/flask.svg"));
    lib.add(QStringLiteral("symbol Main"));
    if (used) lib.add(QStringLiteral("  place c S1 x=500 y=400"));
    return lib;
}

// Whether a load failed with a fault logged at that line of the library.
void expectRefusedAt(const AssetDir& dir, const LogCapture& log, int line, const QString& says)
{
    const QString where = QStringLiteral("%1:%2:").arg(dir.libraryPath()).arg(line);
    EXPECT_TRUE(log.contains(where)) << "expected " << where.toStdString() << " in:\n" << log.all().substr(0, 2000);
    EXPECT_TRUE(log.contains(says)) << log.all().substr(0, 2000);
}

// ---------------------------------------------------------------- nesting

struct NestingCase {
    const char* what;
    int chain;      // symbols in the chain
    bool used;      // placed by Main (one level more)
    bool accepted;
    const char* crossing;  // the symbol reported, when refused
};

void PrintTo(const NestingCase& c, std::ostream* os) { *os << c.what; }

class Nesting : public ::testing::TestWithParam<NestingCase> {};

TEST_P(Nesting, InstancesNestAtMost256LevelsWithoutRecursion)
{
    const NestingCase& c = GetParam();
    const LibraryText lib = chain(c.chain, c.used);
    AssetDir dir(labtest::uniqueModule(), lib.text);
    const int before = faultCount();
    LogCapture log;
    Library library;
    EXPECT_EQ(library.load(files::assetsDir(), dir.module()), c.accepted);
    if (c.accepted) {
        EXPECT_EQ(faultCount(), before) << log.all();
        // Built and drawn down to the flask at the end of the chain.
        TestKit kit;
        kit.open(dir.module());
        PropRef p = kit.find("c");
        int levels = 0;
        while (p) {
            ++levels;
            p = p->probe("c");
        }
        EXPECT_EQ(levels, c.chain);
        const QImage shot = kit.screenshot();
        EXPECT_GT(labtest::inkedPixels(shot, QRect(455, 270, 90, 130)), 500) << "the flask is drawn";
        EXPECT_EQ(faultCount(), before) << log.all();
        return;
    }
    EXPECT_GT(faultCount(), before);
    EXPECT_TRUE(library.symbols().empty()) << "nothing of a refused library is kept";
    expectRefusedAt(dir, log, lib.symbolLine.at(QString::fromUtf8(c.crossing)), QStringLiteral("deeper than 256 levels"));
    EXPECT_EQ(log.lines().filter(QStringLiteral("deeper than")).size(), 1) << "told once, where the chain crosses the limit";
}

INSTANTIATE_TEST_SUITE_P(Limits, Nesting, ::testing::Values(
    NestingCase{"main_at_256_levels", 255, true, true, nullptr},
    NestingCase{"main_at_257_levels", 256, true, false, "Main"},
    NestingCase{"chain_of_17000", 17000, true, false, "S16744"},
    NestingCase{"unused_chain_of_100000", 100000, false, false, "S99744"}
));

// ---------------------------------------------------------------- fan-out

TEST(Limits, AnInstanceMakesAtMost100000PropsOnAnyOneFrame)
{
    // Eight levels, each placing the next ten times: 10^8 props.
    LibraryText lib;
    for (int level = 1; level <= 8; ++level) {
        lib.add(QStringLiteral("symbol L%1").arg(level));
        for (int k = 0; k < 10 && level < 8; ++k) lib.add(QStringLiteral("  place c%1 L%2").arg(k).arg(level + 1));
        if (level == 8) lib.add(QStringLiteral("  art ../Fixture/flask.svg"));
    }
    lib.add(QStringLiteral("symbol Main"));
    lib.add(QStringLiteral("  place top L1"));
    AssetDir dir(labtest::uniqueModule(), lib.text);
    LogCapture log;
    Library library;
    EXPECT_FALSE(library.load(files::assetsDir(), dir.module()));
    // L3 makes 111 110 props, the first level over the limit.
    expectRefusedAt(dir, log, lib.symbolLine.at("L3"), QStringLiteral("L3 makes more than 100000 props on one frame"));
    EXPECT_EQ(log.lines().filter(QStringLiteral("more than 100000")).size(), 1) << log.all();
}

TEST(Limits, PropsAreCountedPerFrameAndAsBuilt)
{
    // Block makes 100 rows of 100 leaves: 10 100 props. Six blocks on a frame
    // make 60 606; on two frames, twice that.
    auto library = [](const char* second) {
        QString t = QStringLiteral("symbol Leaf\n  art ../Fixture/flask.svg\nsymbol Row\n");
        for (int k = 0; k < 100; ++k) t += QStringLiteral("  place l%1 Leaf\n").arg(k);
        t += QStringLiteral("symbol Block\n");
        for (int k = 0; k < 100; ++k) t += QStringLiteral("  place r%1 Row\n").arg(k);
        t += QStringLiteral("symbol Main frames=2\n");
        for (int k = 0; k < 6; ++k) t += QStringLiteral("  place a%1 Block frames=1\n").arg(k);
        for (int k = 0; k < 6; ++k) t += QStringLiteral("  place b%1 Block frames=%2\n").arg(k).arg(QLatin1String(second));
        return t;
    };
    {
        AssetDir dir(labtest::uniqueModule(), library("2"));
        const int before = faultCount();
        Library lib;
        EXPECT_TRUE(lib.load(files::assetsDir(), dir.module())) << "60 606 props on each screen";
        EXPECT_EQ(faultCount(), before);
    }
    {
        AssetDir dir(labtest::uniqueModule(), library("1-2"));
        LogCapture log;
        Library lib;
        EXPECT_FALSE(lib.load(files::assetsDir(), dir.module())) << "121 212 props on frame 1";
        EXPECT_TRUE(log.contains(QStringLiteral("Main makes more than 100000 props"))) << log.all();
    }

    // The limit counts what an instance really builds.
    LibraryText small;
    for (int level = 1; level <= 4; ++level) {
        small.add(QStringLiteral("symbol L%1").arg(level));
        for (int k = 0; k < 10 && level < 4; ++k) small.add(QStringLiteral("  place c%1 L%2").arg(k).arg(level + 1));
        if (level == 4) small.add(QStringLiteral("  text t x=0 y=0 w=5 h=5"));
    }
    small.add(QStringLiteral("symbol Main"));
    small.add(QStringLiteral("  place top L1"));
    AssetDir dir(labtest::uniqueModule(), small.text);
    const int before = faultCount();
    TestKit kit;
    kit.open(dir.module());
    int props = 0;
    kit.find("")->forEach([&](Prop&) { ++props; });
    EXPECT_EQ(props, 1 + 1 + 10 + 100 + 1000 + 1000) << "Main, L1, 10 L2, 100 L3, 1000 L4 and their texts";
    EXPECT_EQ(faultCount(), before);
}

// ---------------------------------------------------------------- expansion

// What a library expands to (items by their frame ranges, keys) is counted
// line by line: the line that crosses 200 000 is refused before anything
// more is made, and nothing of the library is kept.
struct ExpansionCase {
    const char* what;
    LibraryText lib;
    int crossing;          // the line refused, or 0 when accepted
    const char* says;
};

void PrintTo(const ExpansionCase& c, std::ostream* os) { *os << c.what; }

// A layout of `arts` pictures, then Main using it `uses` times, at frames
// `frames` (%1: the use's number, from 1).
ExpansionCase layoutUsed(const char* what, int arts, int uses, const char* frames, int crossing)
{
    ExpansionCase c{what, {}, 0, "expands to more than 200000 items"};
    c.lib.add(QStringLiteral("layout Pictures"));
    for (int i = 0; i < arts; ++i) c.lib.add(QStringLiteral("  art ../Fixture/flask.svg x=%1").arg(i));
    c.lib.add(QStringLiteral("symbol Main frames=%1").arg(uses));
    for (int u = 1; u <= uses; ++u) {
        c.lib.add(QStringLiteral("  use Pictures frames=") + QString::fromLatin1(frames).replace(QStringLiteral("%1"), QString::number(u)));
        if (u == crossing) c.crossing = c.lib.lines;
    }
    return c;
}

ExpansionCase keysUsed()
{
    // One picture of 1000 keys, used 300 times: 300 000 keys, past the
    // limit at the 199th use.
    ExpansionCase c{"keys_copied", {}, 0, "expands to more than 200000 items"};
    c.lib.add(QStringLiteral("layout Tweened"));
    c.lib.add(QStringLiteral("  art ../Fixture/flask.svg"));
    for (int k = 1; k <= 1000; ++k) c.lib.add(QStringLiteral("    key %1 x=%1").arg(k));
    c.lib.add(QStringLiteral("symbol Main"));
    for (int u = 1; u <= 300; ++u) {
        c.lib.add(QStringLiteral("  use Tweened"));
        if (u == 199) c.crossing = c.lib.lines;
    }
    return c;
}

ExpansionCase rangesCrossed()
{
    // 1000 ranges used at 1000 ranges: a million pieces from one line.
    ExpansionCase c{"frame_ranges_crossed", {}, 0, "expands to more than 200000 items"};
    QStringList ranges;
    for (int f = 1; f <= 1000; ++f) ranges << QString::number(2 * f);
    c.lib.add(QStringLiteral("layout Blink"));
    c.lib.add(QStringLiteral("  place b Leaf frames=") + ranges.join(QLatin1Char(',')));
    c.lib.add(QStringLiteral("symbol Leaf"));
    c.lib.add(QStringLiteral("symbol Main frames=2000"));
    c.lib.add(QStringLiteral("  use Blink frames=") + ranges.join(QLatin1Char(',')));
    c.crossing = c.lib.lines;
    return c;
}

class Expansion : public ::testing::TestWithParam<ExpansionCase> {};

TEST_P(Expansion, IsCountedBeforeItIsBuilt)
{
    const ExpansionCase& c = GetParam();
    AssetDir dir(labtest::uniqueModule(), c.lib.text);
    LogCapture log;
    const int before = faultCount();
    Library library;
    EXPECT_EQ(library.load(files::assetsDir(), dir.module()), c.crossing == 0);
    if (c.crossing == 0) {
        EXPECT_EQ(faultCount(), before) << log.all();
        EXPECT_TRUE(library.has("Main"));
        return;
    }
    expectRefusedAt(dir, log, c.crossing, QString::fromUtf8(c.says));
    EXPECT_EQ(faultCount() - before, 1) << "told once, where it crosses: " << log.all().substr(0, 2000);
    EXPECT_TRUE(library.symbols().empty()) << "nothing of a refused library is kept";
}

INSTANTIATE_TEST_SUITE_P(Limits, Expansion, ::testing::Values(
    // 1 000 pictures and 20 000 uses once reached 3.4 GB.
    layoutUsed("twenty_thousand_uses", 1000, 20000, "1-", 200),
    layoutUsed("uses_on_frames_apart_to_the_limit", 1000, 199, "%1", 0),
    layoutUsed("uses_on_frames_apart_past_the_limit", 1000, 200, "%1", 200),
    keysUsed(),
    rangesCrossed()
));

TEST(Limits, AnInstanceDrawsAtMost100000PicturesOnAnyOneFrame)
{
    // 1 000 pictures, placed 150 times on one frame, and on frames apart.
    auto library = [](const char* frames) {
        LibraryText lib;
        lib.add(QStringLiteral("symbol Pictures"));
        for (int i = 0; i < 1000; ++i) lib.add(QStringLiteral("  art ../Fixture/flask.svg x=%1").arg(i));
        lib.add(QStringLiteral("symbol Main frames=150"));
        for (int k = 1; k <= 150; ++k)
            lib.add(QStringLiteral("  place p%1 Pictures frames=").arg(k) + QString::fromLatin1(frames).replace(QStringLiteral("%1"), QString::number(k)));
        return lib;
    };
    {
        const LibraryText lib = library("1-");
        AssetDir dir(labtest::uniqueModule(), lib.text);
        LogCapture log;
        Library l;
        EXPECT_FALSE(l.load(files::assetsDir(), dir.module()));
        expectRefusedAt(dir, log, lib.symbolLine.at("Main"), QStringLiteral("Main draws more than 100000 pictures on one frame"));
        EXPECT_EQ(log.lines().size(), 1) << log.all();
    }
    AssetDir dir(labtest::uniqueModule(), library("%1").text);
    const int before = faultCount();
    Library l;
    EXPECT_TRUE(l.load(files::assetsDir(), dir.module()));
    EXPECT_EQ(faultCount(), before);
}

// ---------------------------------------------------------------- load time

TEST(Limits, FiftyThousandPlacesLoadInLinearTime)
{
    QString t = QStringLiteral("symbol Leaf\n  art ../Fixture/flask.svg\nsymbol Many\n");
    for (int k = 0; k < 50000; ++k) t += QStringLiteral("  place c%1 Leaf\n").arg(k);
    t += QStringLiteral("  place c49999 Leaf\nsymbol Main\n");
    AssetDir dir(labtest::uniqueModule(), t);
    LogCapture log;
    Library lib;
    // Quadratic, this took 16 s without the sanitizers; linear, a fraction of
    // a second with them (how long it takes is the benchmark's to say).
    EXPECT_FALSE(lib.load(files::assetsDir(), dir.module()));
    // Names are still checked, all of them.
    expectRefusedAt(dir, log, 50004, QStringLiteral("duplicate name c49999 in Many"));
    EXPECT_EQ(log.lines().filter(QStringLiteral("duplicate")).size(), 1);
}

// 99 000 places on two screens, built and switched: names checked, children
// made and stacked as authored, each in time linear in the lines (how long
// it takes is the benchmark's to say).
TEST(Limits, NinetyNineThousandPlacesLoadBuildAndSwitchFrames)
{
    // Every third place on both screens, the others on one of them, in turn.
    constexpr int kPlaces = 99000;
    QString t = QStringLiteral("symbol Leaf\n  art ../Fixture/flask.svg\nsymbol Main frames=2 play=0\n");
    const char* frames[] = {"1-2", "1", "2"};
    for (int k = 0; k < kPlaces; ++k) t += QStringLiteral("  place c%1 Leaf x=%1 frames=%2\n").arg(k).arg(QLatin1String(frames[k % 3]));
    t += QStringLiteral("  place c98999 Leaf frames=2\n");
    AssetDir dir(labtest::uniqueModule(), t);
    {
        LogCapture log;
        Library lib;
        EXPECT_FALSE(lib.load(files::assetsDir(), dir.module()));
        expectRefusedAt(dir, log, kPlaces + 4, QStringLiteral("duplicate name c98999 in Main"));
        EXPECT_EQ(log.lines().size(), 1) << log.all().substr(0, 2000);
    }
    // Without the last line: built, screen by screen.
    t.chop(QStringLiteral("  place c98999 Leaf frames=2\n").size());
    AssetDir clean(labtest::uniqueModule() + QStringLiteral("_clean"), t);
    const int before = faultCount();
    TestKit kit;
    kit.open(clean.module());
    Prop& main = *kit.find("");
    auto expectScreen = [&](int shown) {
        SCOPED_TRACE(shown);
        ASSERT_EQ(main.numChildren(), kPlaces / 3 * 2);
        int at = 0;
        for (int k = 0; k < kPlaces; ++k) {
            if (k % 3 == 3 - shown) continue;
            const Prop& c = *main.children()[at++];
            ASSERT_EQ(c.name(), QStringLiteral("c%1").arg(k));
            ASSERT_EQ(c.x(), k);
        }
        EXPECT_EQ(main.probe(QStringLiteral("c98997"))->x(), 98997);
    };
    expectScreen(1);
    main.gotoAndStop(2);
    expectScreen(2);
    main.gotoAndStop(1);
    expectScreen(1);
    EXPECT_EQ(faultCount(), before);
}

// ---------------------------------------------------------------- files

// Files outside the assets folder, as a library could name them.
class Outside : public labtest::Faultless {
protected:
    void SetUp() override
    {
        Faultless::SetUp();
        name = labtest::uniqueModule() + QStringLiteral("_dehors");
        // Beside the program, outside assets/: a picture, a sound, a library.
        QFile::copy(files::assetsDir() + QStringLiteral("/Fixture/flask.svg"), files::programDir() + QLatin1Char('/') + name + QStringLiteral(".svg"));
        QFile::copy(files::assetsDir() + QStringLiteral("/Fixture/tinte.wav"), files::programDir() + QLatin1Char('/') + name + QStringLiteral(".wav"));
        QDir().mkpath(files::programDir() + QLatin1Char('/') + name);
        QFile lib(files::programDir() + QLatin1Char('/') + name + QStringLiteral("/library.txt"));
        ASSERT_TRUE(lib.open(QIODevice::WriteOnly));
        lib.write("symbol Intrus\n");
    }
    void TearDown() override
    {
        QFile::remove(files::programDir() + QLatin1Char('/') + name + QStringLiteral(".svg"));
        QFile::remove(files::programDir() + QLatin1Char('/') + name + QStringLiteral(".wav"));
        QDir(files::programDir() + QLatin1Char('/') + name).removeRecursively();
        Faultless::TearDown();
    }
    QString name;
};

TEST_F(Outside, PathsThatLeaveTheAssetsFolderAreRefused)
{
    struct Case {
        const char* line;  // %1: the files' name
        const char* says;
    };
    const Case cases[] = {
        {"  art ../../%1.svg", "picture outside the assets folder"},
        {"  art ../../../../../../../../../../..%2/%1.svg", "picture outside the assets folder"},
        {"  sound 1 ../../%1.wav", "sound outside the assets folder"},
        {"include ../%1", "include takes the name of a folder of assets"},
        {"include Fixture/../../%1", "include takes the name of a folder of assets"},
        {"include .", "include takes the name of a folder of assets"},
    };
    for (const Case& c : cases) {
        const QString line = QString::fromUtf8(c.line).replace(QStringLiteral("%1"), name).replace(QStringLiteral("%2"), files::programDir());
        SCOPED_TRACE(line.toStdString());
        AssetDir dir(labtest::uniqueModule(), QStringLiteral("symbol Main\n") + line + QLatin1Char('\n'));
        LogCapture log;
        Library lib;
        EXPECT_FALSE(lib.load(files::assetsDir(), dir.module()));
        expectRefusedAt(dir, log, 2, QString::fromUtf8(c.says));
        EXPECT_FALSE(lib.has("Intrus"));
        acceptFaults();
    }
    // Another folder of assets is fine.
    AssetDir dir(labtest::uniqueModule(), QStringLiteral("include Fixture\nsymbol Tube\n  art ../Fixture/flask.svg\n  sound 1 ../Fixture/tinte.wav\n"));
    Library lib;
    EXPECT_TRUE(lib.load(files::assetsDir(), dir.module()));
}

// A library, a picture or a sound that is not a regular file is refused at
// once, with its path, and never waited on.
TEST(Limits, SpecialFilesAreRefusedAtOnce)
{
    enum Kind { LibraryFifo, LibraryZero, PictureFifo, PictureZero, PictureTooLarge, SoundFifo, LibraryTooLarge };
    struct Case {
        const char* what;
        Kind kind;
        const char* says;
    };
    const Case cases[] = {
        {"library_fifo", LibraryFifo, "not a regular file"},
        {"library_linked_to_dev_zero", LibraryZero, "not a regular file"},
        {"library_too_large", LibraryTooLarge, "larger than 4194304 bytes"},
        {"picture_fifo", PictureFifo, "not a regular file"},
        {"picture_linked_to_dev_zero", PictureZero, "not a regular file"},
        {"picture_too_large", PictureTooLarge, "larger than 8388608 bytes"},
        {"sound_fifo", SoundFifo, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString module = labtest::uniqueModule() + QLatin1Char('_') + QLatin1String(c.what);
        const QString folder = files::assetsDir() + QLatin1Char('/') + module;
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString library = folder + QStringLiteral("/library.txt");
        const QString picture = folder + QStringLiteral("/image.svg");
        const QString sound = folder + QStringLiteral("/son.wav");
        auto writeLibrary = [&](const QByteArray& text) {
            QFile f(library);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(text);
        };
        std::unique_ptr<labtest::Fifo> fifo;
        std::unique_ptr<labtest::Link> link;
        QString special;
        switch (c.kind) {
        case LibraryFifo: fifo = std::make_unique<labtest::Fifo>(library); special = library; break;
        case LibraryZero: link = std::make_unique<labtest::Link>(QStringLiteral("/dev/zero"), library); special = library; break;
        case LibraryTooLarge: {
            writeLibrary("symbol Main\n");
            QFile f(library);
            ASSERT_TRUE(f.resize(files::kMaxLibraryBytes + 1));
            special = library;
            break;
        }
        case PictureFifo: fifo = std::make_unique<labtest::Fifo>(picture); special = picture; break;
        case PictureZero: link = std::make_unique<labtest::Link>(QStringLiteral("/dev/zero"), picture); special = picture; break;
        case PictureTooLarge: {
            QFile::copy(files::assetsDir() + QStringLiteral("/Fixture/flask.svg"), picture);
            QFile f(picture);
            ASSERT_TRUE(f.resize(files::kMaxPictureBytes + 1));
            special = picture;
            break;
        }
        case SoundFifo: fifo = std::make_unique<labtest::Fifo>(sound); special = sound; break;
        }
        if (fifo) {
            ASSERT_TRUE(fifo->ok());
        }
        if (link) {
            ASSERT_TRUE(link->ok());
        }
        if (c.kind != LibraryFifo && c.kind != LibraryZero && c.kind != LibraryTooLarge)
            writeLibrary(c.kind == SoundFifo ? "symbol Main\n  sound 1 son.wav\n" : "symbol Main\n  art image.svg\n");

        LogCapture log;
        const int before = faultCount();
        Library lib;
        EXPECT_FALSE(lib.load(files::assetsDir(), module));
        EXPECT_GT(faultCount(), before);
        EXPECT_TRUE(log.contains(special)) << log.all();
        EXPECT_TRUE(log.contains(QString::fromUtf8(c.says))) << log.all();
        if (fifo) {
            EXPECT_FALSE(fifo->waitedOn()) << "the FIFO was opened and waited on";
        }
        fifo.reset();
        link.reset();
        QDir(folder).removeRecursively();
    }
}

// Pictures that an SVG names by <image>: opened only inside the assets
// folder, relative to the SVG, as regular raster files within the cap; any
// other is refused with the SVG's path and line, never opened or waited on.
namespace {

QByteArray png(QColor colour, int side = 20)
{
    QImage img(side, side, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return bytes;
}

// A picture 100 units square, grey, with the named picture over it (on line 4).
QByteArray svgWithImage(const QString& attribute, const QString& href)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"\n"
                          "     width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">\n"
                          "  <!-- éprouvette graduée -->\n"
                          "  <rect width=\"100\" height=\"100\" fill=\"#808080\"/><image x=\"0\" y=\"0\" width=\"100\" height=\"100\" %1='%2'/>\n"
                          "</svg>\n")
        .arg(attribute, href)
        .toUtf8();
}

}

TEST(Limits, PicturesInsideAnSvgFollowTheAssetsRule)
{
    const QString outside = files::programDir() + QStringLiteral("/T_dehors_image.png");
    {
        QFile f(outside);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(png(Qt::red));
    }
    struct Case {
        const char* what;
        const char* attribute;
        QString href;                        // %M: the module's folder
        std::map<QString, QByteArray> extra; // files beside the SVG
        const char* says;                    // null when accepted
        bool fifo = false, zero = false, utf16 = false;
    };
    const QString big = QString::fromLatin1(QByteArray("data:image/png;base64,") + png(Qt::blue).toBase64());
    QByteArray tooLarge = png(Qt::red);
    QByteArray halfSize = tooLarge;
    tooLarge.resize(files::kMaxPictureBytes + 1, 0);
    halfSize.resize(files::kMaxPictureBytes / 2 + 1, 0);
    const Case cases[] = {
        {"beside", "xlink:href", QStringLiteral("rouge.png"), {{QStringLiteral("rouge.png"), png(Qt::red)}}, nullptr},
        {"in_another_module", "xlink:href", QStringLiteral("../Fixture/../%M/rouge.png"), {{QStringLiteral("rouge.png"), png(Qt::red)}}, nullptr},
        {"data_uri", "xlink:href", big, {}, nullptr},
        {"absolute", "xlink:href", QStringLiteral("/etc/hostname"), {}, "picture outside the assets folder: /etc/hostname"},
        {"file_url", "xlink:href", QStringLiteral("file:///etc/hostname"), {}, "picture outside the assets folder"},
        {"beside_the_program", "xlink:href", QStringLiteral("../../T_dehors_image.png"), {}, "picture outside the assets folder"},
        {"missing", "xlink:href", QStringLiteral("absente.png"), {}, "unreadable picture"},
        {"fifo", "xlink:href", QStringLiteral("tube.png"), {}, "unreadable picture", true},
        {"dev_zero", "href", QStringLiteral("zero.png"), {}, "unreadable picture", false, true},
        {"utf16", "xlink:href", QStringLiteral("/etc/hostname"), {}, "picture outside the assets folder: /etc/hostname", false, false, true},
        {"utf16_beside", "xlink:href", QStringLiteral("rouge.png"), {{QStringLiteral("rouge.png"), png(Qt::red)}}, "not UTF-8", false, false, true},
        {"too_many_pixels", "xlink:href", QStringLiteral("immense.png"), {{QStringLiteral("immense.png"), png(Qt::red, 4097)}}, "is larger than 4096 x 4096 pixels"},
        {"too_many_pixels_inside", "xlink:href", QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png(Qt::red, 4097).toBase64()), {}, "picture inside is larger than 4096 x 4096 pixels"},
        {"svg2_href", "href", QStringLiteral("/etc/hostname"), {}, "picture outside the assets folder: /etc/hostname"},
        {"too_large", "xlink:href", QStringLiteral("grande.png"), {{QStringLiteral("grande.png"), tooLarge}}, "larger than 8388608 bytes"},
        {"two_too_large_together", "xlink:href", QStringLiteral("moitie.png'/><image xlink:href='moitie.png"),
         {{QStringLiteral("moitie.png"), halfSize}}, "the SVG and its pictures are larger than 8388608 bytes"},
        {"svg_file", "xlink:href", QStringLiteral("autre.svg"), {{QStringLiteral("autre.svg"), svgWithImage("xlink:href", "/etc/hostname")}}, "is not a PNG, JPEG"},
        {"svg_data_uri", "xlink:href", QStringLiteral("data:image/svg+xml;base64,") + QString::fromLatin1(svgWithImage("xlink:href", "/etc/hostname").toBase64()), {}, "picture inside is not a PNG, JPEG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString module = labtest::uniqueModule() + QLatin1Char('_') + QLatin1String(c.what);
        std::map<QString, QByteArray> extra = c.extra;
        QString href = c.href;
        href.replace(QStringLiteral("%M"), module);
        extra[QStringLiteral("image.svg")] = svgWithImage(QString::fromLatin1(c.attribute), href);
        if (c.utf16) {
            const QString text = QString::fromUtf8(extra[QStringLiteral("image.svg")]);
            QByteArray bytes("\xff\xfe");
            bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
            extra[QStringLiteral("image.svg")] = bytes;
        }
        AssetDir dir(module, QStringLiteral("symbol Main\n  art image.svg x=100 y=100\n"), extra);
        const QString folder = files::assetsDir() + QLatin1Char('/') + module;
        std::unique_ptr<labtest::Fifo> fifo;
        std::unique_ptr<labtest::Link> link;
        if (c.fifo) {
            fifo = std::make_unique<labtest::Fifo>(folder + QStringLiteral("/tube.png"));
            ASSERT_TRUE(fifo->ok());
        }
        if (c.zero) {
            link = std::make_unique<labtest::Link>(QStringLiteral("/dev/zero"), folder + QStringLiteral("/zero.png"));
            ASSERT_TRUE(link->ok());
        }
        LogCapture log;
        const int before = faultCount();
        if (!c.says) {
            TestKit kit;
            kit.open(module);
            const QImage shot = kit.screenshot();
            EXPECT_EQ(faultCount(), before) << log.all();
            const QColor inside = labtest::pixel(shot, 150, 150);
            EXPECT_TRUE(inside == QColor(Qt::red) || inside == QColor(Qt::blue)) << inside.name().toStdString();
            continue;
        }
        Library lib;
        EXPECT_FALSE(lib.load(files::assetsDir(), module));
        const QString where = QStringLiteral("%1/image.svg:4:").arg(folder);
        EXPECT_TRUE(log.contains(where)) << where.toStdString() << "\n" << log.all();
        EXPECT_TRUE(log.contains(QString::fromUtf8(c.says))) << log.all();
        expectRefusedAt(dir, log, 2, QStringLiteral("unreadable picture"));
        if (fifo) {
            EXPECT_FALSE(fifo->waitedOn()) << "the FIFO was opened and waited on";
        }
    }
    QFile::remove(outside);
}

// ---------------------------------------------------------------- text

class LongText : public labtest::Faultless {
protected:
    void SetUp() override
    {
        Faultless::SetUp();
        dir = std::make_unique<AssetDir>(labtest::uniqueModule(), QStringLiteral("symbol Main\n  text long x=10 y=10 w=120 h=60 wrap=1\n"));
        kit.open(dir->module());
        ASSERT_TRUE(kit.find("long"));
    }
    void TearDown() override
    {
        kit.close();
        Faultless::TearDown();
    }
    std::unique_ptr<AssetDir> dir;
    TestKit kit;
};

TEST_F(LongText, WrapsInOnePassHoweverLong)
{
    // A word of a million characters, a million characters of words, and as
    // many of short lines.
    struct Case {
        QString text;
        QChar joint;  // what the lines are joined with to give the text back
    };
    Case cases[3];
    for (int i = 0; i < (1 << 20); ++i) cases[0].text += QChar(u'a' + i % 26);
    while (cases[1].text.size() < (1 << 20)) cases[1].text += QStringLiteral("mot ");
    cases[1].text.chop(1);
    cases[1].joint = QLatin1Char(' ');
    while (cases[2].text.size() < (1 << 20)) cases[2].text += QStringLiteral("une ligne\n");
    cases[2].text.chop(1);
    cases[2].joint = QLatin1Char('\n');

    for (const Case& c : cases) {
        Prop& t = *kit.find("long");
        // Measured again at each character, the word took 10 s without the
        // sanitizers; in one pass, a small part of a second with them.
        t.setText(c.text);
        const TextLayout& L = t.layout();
        ASSERT_GT(L.lines.size(), 10000u);
        ASSERT_EQ(L.widths.size(), L.lines.size());
        for (std::size_t i = 0; i < L.lines.size(); ++i) ASSERT_LE(L.widths[i], 116) << i;
        QString joined;
        joined.reserve(c.text.size());
        for (std::size_t i = 0; i < L.lines.size(); ++i) {
            if (i && !c.joint.isNull()) joined += c.joint;
            joined += L.lines[i];
        }
        EXPECT_TRUE(joined == c.text) << "every character kept, in order";
        // A field of that many lines scrolls to its end and draws.
        t.setScrollV(1 << 30);
        EXPECT_EQ(t.bottomScrollV(), t.numLines());
        kit.screenshot();
    }
}

TEST_F(LongText, SurrogatePairsStayWhole)
{
    Prop& t = *kit.find("long");
    QString text;
    for (int i = 0; i < 200; ++i) text += QString::fromUcs4(U"\U0001D49C", 1);  // a letter outside the BMP
    t.setText(text);
    ASSERT_GT(t.numLines(), 1);
    for (const QString& line : t.layout().lines) {
        EXPECT_FALSE(line.front().isLowSurrogate());
        EXPECT_FALSE(line.back().isHighSurrogate());
    }
}

// ---------------------------------------------------------------- numbers

// Scales, positions and sizes far beyond any pixel count draw nothing absurd
// and convert no unbounded double to an integer (the sanitizers' build
// checks every such conversion).
TEST(Limits, HugeScalesPositionsAndSizesAreDrawnWithoutOverflow)
{
    AssetDir dir(labtest::uniqueModule(), QStringLiteral(
        "symbol Flask\n  art ../Fixture/flask.svg\n"
        "symbol Huge\n  art ../Fixture/flask.svg sx=1e308 sy=1e308\n"
        "symbol Main\n"
        "  place near Flask x=200 y=300\n"
        "  place huge Huge x=600 y=300\n"
        "  place tweened Flask x=700 y=300\n    key 1 sx=1e300 sy=-1e300 rot=1e300\n"
        "  text giant x=10 y=400 w=300 h=100 size=1e308 value=\"Texte\"\n"
        "  text tall x=10 y=500 w=300 h=40 wrap=1 value=\"une ligne\"\n"));
    const int before = faultCount();
    TestKit kit;
    kit.open(dir.module());
    ASSERT_TRUE(kit.find("near"));
    PropRef flask = kit.scope()->create("Flask");
    kit.find("")->addChild(flask);
    PropRef tall = kit.find("tall");
    tall->setHeight(1e308);
    EXPECT_EQ(tall->maxScrollV(), 1);
    EXPECT_EQ(tall->bottomScrollV(), 1);

    Renderer r;
    for (double v : {1e308, -1e308, 1e12, 3e9, std::numeric_limits<double>::infinity(), std::nan("")}) {
        SCOPED_TRACE(v);
        flask->setPosition(v, v);
        flask->setScale(v);
        const QImage shot = r.snapshot(kit.stage());
        EXPECT_GT(labtest::inkedPixels(shot, QRect(155, 170, 90, 130)), 500) << "the rest is drawn as ever";
        r.snapshot(kit.stage(), v);
    }
    // A raster asked at any scale stays within its bounds.
    const Item& art = kit.scope()->library().find("Flask")->items.front();
    for (double s : {1e308, 1e-308, 0.0, -5.0, std::nan("")}) {
        const ArtCache::Raster& raster = r.cache().get(art, s, s);
        EXPECT_LE(raster.image.width(), 8192);
        EXPECT_GE(raster.image.width(), 1);
    }
    EXPECT_EQ(faultCount(), before);
}

// Pictures whose rasters would outgrow the cache: each raster is bounded, and
// those of one screen together fit the budget, so that a still screen is
// drawn again from its rasters; a picture drawn smaller than asked is said
// once, with its path.
struct RasterCase {
    const char* what;
    int pictures;  // different pictures on the screen, each `side` units square
    int side;
    int reduced;   // pictures drawn smaller, the topmost among them
    bool remade;   // the topmost made again at its size once alone on the screen
};

void PrintTo(const RasterCase& c, std::ostream* os) { *os << c.what; }

class Rasters : public ::testing::TestWithParam<RasterCase> {};

TEST_P(Rasters, OfOneScreenFitTheCache)
{
    const RasterCase& c = GetParam();
    std::map<QString, QByteArray> pictures;
    QString lib;
    for (int i = 0; i < c.pictures; ++i) {
        const QString name = QStringLiteral("grande%1.svg").arg(i);
        pictures[name] = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">"
                                        "<rect width=\"%1\" height=\"%1\" fill=\"#%2\"/></svg>\n")
                             .arg(c.side).arg(0x203040 + 0x10 * i, 6, 16, QLatin1Char('0')).toUtf8();
        lib += QStringLiteral("symbol P%1\n  art %2\n").arg(i).arg(name);
    }
    lib += QStringLiteral("symbol Main\n");
    for (int i = 0; i < c.pictures; ++i) lib += QStringLiteral("  place p%1 P%1 x=%2 y=%2\n").arg(i).arg(40 * i);
    AssetDir dir(labtest::uniqueModule(), lib, pictures);
    const int before = faultCount();
    LogCapture log;
    TestKit kit;
    kit.open(dir.module());
    Renderer r;
    const QImage shot = r.snapshot(kit.stage());
    EXPECT_EQ(r.cache().count(), c.pictures) << "every picture of the screen is kept";
    // The budget, and a small raster for each picture that finds none of it left.
    EXPECT_LE(r.cache().bytes(), (96ll << 20) + (64 << 10) * c.pictures);
    const auto made = r.cache().made();
    for (int frame = 0; frame < 3; ++frame) r.snapshot(kit.stage());
    EXPECT_EQ(r.cache().made(), made) << "a still screen is drawn from its rasters";
    // The topmost picture covers the stage from its corner on, in its colour.
    const int last = c.pictures - 1;
    const int inside = 40 * last + std::min(c.side / 2, 100);
    EXPECT_EQ(labtest::pixel(shot, inside, inside), QColor(QRgb(0x203040 + 0x10 * last)));
    EXPECT_EQ(log.lines().filter(QStringLiteral("smaller than the")).size(), c.reduced) << log.all();
    if (c.reduced) {
        EXPECT_TRUE(log.contains(QStringLiteral("%1/grande%2.svg drawn at").arg(QDir::cleanPath(files::assetsDir() + QLatin1Char('/') + dir.module())).arg(last)))
            << log.all();
    }
    // Alone on the screen, the topmost has the room it lacked.
    for (int i = 0; i < last; ++i) kit.find(QStringLiteral("p%1").arg(i))->setVisible(false);
    r.snapshot(kit.stage());
    EXPECT_EQ(r.cache().made(), made + (c.remade ? 1 : 0));
    r.snapshot(kit.stage());
    EXPECT_EQ(r.cache().made(), made + (c.remade ? 1 : 0)) << "and keeps it";
    EXPECT_EQ(faultCount(), before) << "drawn smaller is not an authoring fault";
}

INSTANTIATE_TEST_SUITE_P(Limits, Rasters, ::testing::Values(
    // 256 MB asked: at most 36 MB.
    RasterCase{"one_of_8192_units", 1, 8192, 1, false},
    // Four of them: 36, 36, then what is left of the 96 MB.
    RasterCase{"four_of_8192_units", 4, 8192, 4, true},
    // 27 MB each: the fourth gets what the three leave.
    RasterCase{"four_of_2600_units", 4, 2600, 1, true},
    RasterCase{"three_of_2000_units", 3, 2000, 0, false},
    RasterCase{"one_of_100_units", 1, 100, 0, false}
));

// Props that code nests without end: drawing stops at a depth, and says so once.
TEST(Limits, DrawingStopsAtADepth)
{
    AssetDir dir(labtest::uniqueModule(), QStringLiteral("symbol Flask\n  art ../Fixture/flask.svg\nsymbol Main\n  place near Flask x=200 y=300\n"));
    TestKit kit;
    kit.open(dir.module());
    auto chainOf = [&](int n) {
        PropRef top = kit.scope()->create("Flask");
        top->setPosition(700, 300);
        PropRef at = top;
        for (int i = 1; i < n; ++i) {
            PropRef next = kit.scope()->create("Flask");
            at->addChild(next);
            at = next;
        }
        at->setX(-400);  // the deepest one apart, at x 300 on the stage
        return top;
    };
    // Under the stage's root, the module's root and the top of the chain.
    PropRef deep = chainOf(2000);
    kit.find("")->addChild(deep);
    LogCapture log;
    const int before = faultCount();
    Renderer r;
    r.snapshot(kit.stage());
    const QImage shot = r.snapshot(kit.stage());
    EXPECT_EQ(faultCount() - before, 1) << "once per renderer";
    EXPECT_TRUE(log.contains(QStringLiteral("nested deeper than 512"))) << log.all();
    EXPECT_GT(labtest::inkedPixels(shot, QRect(155, 170, 90, 130)), 500);
    EXPECT_GT(labtest::inkedPixels(shot, QRect(655, 170, 90, 130)), 500) << "the levels above the limit are drawn";
    EXPECT_EQ(labtest::inkedPixels(shot, QRect(255, 170, 90, 130)), 0) << "the levels below it are not";
    kit.find("")->removeChild(deep);
}

}
