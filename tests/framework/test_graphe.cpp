// The framework's computer graph: curve files read from small fixtures, bad
// ones refused with one line naming them; the curves drawn inside the window
// at every scale, a growing curve drawn up to its last value, and the time
// base that cursors and read-outs share with the drawing.
#include <gtest/gtest.h>
#include <cmath>
#include "framework/controls/Graphe.h"
#include "platform/Graphics.h"
#include "tests/platform/kit_support.h"

using namespace lab;
using namespace lab::fw;

namespace {

// The acquisition program's window: 444 x 96 around the zero line, 4000 px a second.
Graphe::Reglages acquisition()
{
    Graphe::Reglages r;
    r.fenetre = QRectF(-20, -48, 444, 96);
    r.pixelsParUnite = 4000;
    r.couleur = 0x1f6fd1;
    return r;
}

// A temperature curve, a value a minute: 20 °C at y -40, -20 °C at y 40.
Graphe::Reglages temperature()
{
    Graphe::Reglages r;
    r.fenetre = QRectF(0, -40, 220, 80);
    r.pixelsParUnite = 20;
    r.pixelsParValeur = -2;
    return r;
}

QByteArray valeurs(int n, double v)
{
    QByteArray b;
    for (int i = 0; i < n; ++i) b += QByteArray::number(v) + (i % 10 == 9 ? "\n" : " ");
    return b;
}

}

TEST(GrapheFichiers, ACurveFileHoldsFiniteValuesInsideTheWindowOrNothing)
{
    const struct Cas {
        const char* nom;
        QByteArray texte;
        Graphe::Reglages reglages;
        int valeurs;  // -1: refused, with a logged line naming the file
    } kCas[] = {
        {"numbers apart by spaces and lines", "0 1.5 -2\n\t44 -44e0\n", acquisition(), 5},
        {"the window's edges", "48 -48", acquisition(), 2},
        {"degrees on an upward axis", "20 12 7 5.8 -8 -20", temperature(), 6},
        {"not a number", "0 1 nan 2", acquisition(), -1},
        {"infinite", "0 inf", acquisition(), -1},
        {"minus infinity", "-inf 0", acquisition(), -1},
        {"a word", "0 1abc 2", acquisition(), -1},
        {"a comma for a point", "0 1,5", acquisition(), -1},
        {"far above the window", "0 1e30", acquisition(), -1},
        {"just below the window", "0 48.01", acquisition(), -1},
        {"too hot for the axis", "20 21", temperature(), -1},
        {"no values", " \n ", acquisition(), -1},
        {"one value too many", valeurs(Graphe::kMaxValeurs + 1, 0), acquisition(), -1},
        {"as many values as allowed", valeurs(Graphe::kMaxValeurs, -1), acquisition(), int(Graphe::kMaxValeurs)},
    };
    labtest::TempProgramDir dossier;
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.nom);
        const QString chemin = QStringLiteral("assets/courbe.txt");
        ASSERT_TRUE(dossier.write(chemin, c.texte));
        const int avant = faultCount();
        labtest::LogCapture journal;
        const Serie s = Graphe(c.reglages).lire(chemin, 0.5);
        EXPECT_EQ(s.pas, 0.5);
        if (c.valeurs >= 0) {
            EXPECT_EQ(static_cast<int>(s.valeurs.size()), c.valeurs);
            EXPECT_EQ(faultCount(), avant) << journal.all();
        } else {
            EXPECT_TRUE(s.valeurs.empty());
            EXPECT_EQ(faultCount(), avant + 1) << journal.all();
            EXPECT_TRUE(journal.contains(chemin)) << journal.all();
        }
    }
    // Read as every asset is: a missing file or a folder is refused without waiting on it.
    for (const char* autre : {"assets/absent.txt", "assets"}) {
        SCOPED_TRACE(autre);
        const int avant = faultCount();
        EXPECT_TRUE(Graphe(acquisition()).lire(QString::fromLatin1(autre), 1).valeurs.empty());
        EXPECT_EQ(faultCount(), avant + 1);
    }
}

namespace {

class GrapheTrace : public labtest::Faultless {
protected:
    void SetUp() override
    {
        Faultless::SetUp();
        kit.open(assets.module());
        courbe.pas = 1 / 16000.0;
        // 1.2 s of a 260 Hz tone of amplitude 40, 4 values a pixel at scale 1.
        for (int i = 0; i < 19200; ++i) courbe.valeurs.push_back(static_cast<float>(40 * std::sin(i * 2 * M_PI * 260 / 16000)));
        trace = kit.scope()->create(QStringLiteral("Vide"));
        ASSERT_TRUE(trace);
        kit.find(QString())->addChild(trace);
    }
    // The points' extent on the holder's axes.
    QRectF etendue() const
    {
        QRectF b;
        for (const auto& s : trace->graphics().strokes()) b |= s.path.boundingRect();
        return QRectF(b.left() * trace->scaleX(), b.top(), b.width() * trace->scaleX(), b.height());
    }
    int points() const
    {
        int n = 0;
        for (const auto& s : trace->graphics().strokes()) n += s.path.elementCount();
        return n;
    }
    void TearDown() override
    {
        trace = {};
        kit.close();
        Faultless::TearDown();
    }
    labtest::TempProgramDir dossier;
    labtest::AssetDir assets{labtest::uniqueModule(), QStringLiteral("symbol Vide\nsymbol Main\n")};
    TestKit kit;
    PropRef trace;
    Serie courbe;
};

}

TEST_F(GrapheTrace, EveryScaleDrawsOnlyTheWindowAtMostFourPointsAPixel)
{
    Graphe g(acquisition());
    for (double s : {0.1, 0.2, 0.29, 0.3, 0.5, 1.0, 2.5, 5.0}) {
        SCOPED_TRACE(s);
        g.tracer(*trace, &courbe, s);
        EXPECT_EQ(trace->scaleX(), s);
        const QRectF e = etendue();
        EXPECT_NEAR(e.left(), 0, 1);
        // To the window's right edge, within a step, not beyond.
        EXPECT_GT(e.right(), 424 - 1.5);
        EXPECT_LE(e.right(), 424 + 1e-9);
        EXPECT_GT(e.top(), -48);
        EXPECT_LT(e.bottom(), 48);
        // The full swing is shown at every scale, as lines or as a band.
        EXPECT_LT(e.top(), -39);
        EXPECT_GT(e.bottom(), 39);
        EXPECT_LE(points(), 2 * 4 * 444 + 2);
        ASSERT_EQ(trace->graphics().strokes().size(), 1u);
        EXPECT_EQ(trace->graphics().strokes()[0].width, 1.5);
        EXPECT_EQ(trace->graphics().strokes()[0].color, 0x1f6fd1u);
    }
}

TEST_F(GrapheTrace, ItDrawsAgainOnlyWhenTheCurveTheScaleOrTheCountChanged)
{
    Graphe g(acquisition());
    g.tracer(*trace, &courbe, 0.5);
    const unsigned r = trace->graphics().revision();
    g.tracer(*trace, &courbe, 0.5);
    EXPECT_EQ(trace->graphics().revision(), r) << "nothing changed: nothing drawn";
    g.tracer(*trace, &courbe, 0.6);
    EXPECT_NE(trace->graphics().revision(), r);
    g.tracer(*trace, nullptr, 0.6);
    EXPECT_TRUE(trace->graphics().empty()) << "no curve: an empty graph";
    const Serie vide;
    g.tracer(*trace, &vide, 0.6);
    EXPECT_TRUE(trace->graphics().empty());
    g.tracer(*trace, &courbe, 0.6);
    EXPECT_FALSE(trace->graphics().empty());
    const unsigned r2 = trace->graphics().revision();
    g.oublier();
    g.tracer(*trace, &courbe, 0.6);
    EXPECT_NE(trace->graphics().revision(), r2);
}

// The cooling curve grows by one value a minute: frame m + 1 shows minutes 0
// to m, its last point at minute m and the read-out's temperature.
TEST_F(GrapheTrace, AGrowingCurveEndsOnItsLastValueWhereTheTimeBaseSaysSo)
{
    Graphe g(temperature());
    Serie refroidissement;
    refroidissement.pas = 1;
    refroidissement.valeurs = {20, 12, 7, 5.8f, 5.8f, 5.8f, 5.8f, 5.8f, -2, -5, -8};
    g.tracer(*trace, &refroidissement, 1, 1);
    EXPECT_TRUE(trace->graphics().empty()) << "one value is not a curve yet";
    for (std::size_t m = 1; m < refroidissement.valeurs.size(); ++m) {
        SCOPED_TRACE(m);
        g.tracer(*trace, &refroidissement, 1, m + 1);
        ASSERT_EQ(trace->graphics().strokes().size(), 1u);
        const QPainterPath& chemin = trace->graphics().strokes()[0].path;
        EXPECT_EQ(chemin.elementCount(), static_cast<int>(m + 1));
        const QPointF fin = chemin.currentPosition();
        EXPECT_DOUBLE_EQ(fin.x(), g.x(static_cast<double>(m), 1));
        EXPECT_DOUBLE_EQ(g.temps(fin.x(), 1), static_cast<double>(m));
        EXPECT_FLOAT_EQ(fin.y(), -2 * refroidissement.valeurs[m]);
    }
}

// Two recorded signals read under cursors: the time a cursor's x shows and
// the x a time lies at agree, at any scale.
TEST_F(GrapheTrace, CursorsAndTheDrawingShareOneTimeBase)
{
    Graphe g(acquisition());
    for (double s : {0.1, 0.5, 1.0, 5.0}) {
        SCOPED_TRACE(s);
        EXPECT_DOUBLE_EQ(g.x(0, s), 0);
        EXPECT_DOUBLE_EQ(g.x(0.1, s), 400 * s);
        EXPECT_NEAR(g.temps(g.x(0.0374, s), s), 0.0374, 1e-12);
    }
    // At scale 0.5 the bracket's 200 px are 0.1 s.
    EXPECT_DOUBLE_EQ(g.temps(200, 0.5), 0.1);
    g.decouper(*trace);
    EXPECT_EQ(trace->clip(), QRectF(-20, -48, 444, 96));
}
