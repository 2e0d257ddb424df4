// The virtual keyboard and the acquisition program of screens 4 to 6, read
// through their own state where the screen shows nothing of it (the scale
// count, the tracked key), and the curves the build wrote for the program.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include "activities/AP311_FrequenSon/FrequenSon.h"
#include "activities/AP311_FrequenSon/Instruments.h"
#include "platform/Files.h"
#include "platform/Stage.h"
#include "tests/support/ActiviteEnTest.h"

using namespace lab;
using namespace Qt::StringLiterals;

namespace {

class Instruments : public test::ActiviteEnTest<ap311::AP311_FrequenSon> {
protected:
    Instruments() : ActiviteEnTest(u"AP311_FrequenSon"_s) {}
    void SetUp() override
    {
        ActiviteEnTest::SetUp();
        aller(4);
        kit.ticks(1);
    }
    ap311::PianoVirtuel& piano() { return *at(u"ordi2.pianoVirt"_s)->behaviourAs<ap311::PianoVirtuel>(); }
    ap311::AcquisAudio& exao() { return *at(u"ordi2.acquisition"_s)->behaviourAs<ap311::AcquisAudio>(); }
    void touche(const QString& t) { clic(u"ordi2.pianoVirt."_s + t); }
    void presser(const QString& t)
    {
        const QPointF c = kit.centreOf(u"ordi2.pianoVirt."_s + t);
        kit.move(c.x(), c.y());
        kit.press();
    }
    void zoomer(const char* bouton, int fois)
    {
        for (int i = 0; i < fois; ++i) clic(u"ordi2.acquisition.Bt_Zooms."_s + QString::fromLatin1(bouton));
        kit.ticks(1);
    }
    bool vueMesure() { return at(u"ordi2.acquisition.graphique.decalage"_s)->visible(); }
};

}

TEST_F(Instruments, TheScaleCountsDistinctWhiteKeysOnly)
{
    for (int i = 0; i < 7; ++i) touche(u"not1"_s);
    EXPECT_EQ(piano().ctrlGamme, 1u);
    for (int n = 1; n <= 5; ++n) touche(QStringLiteral("diz%1").arg(n));
    EXPECT_EQ(piano().ctrlGamme, 1u);
    for (int n = 2; n <= 6; ++n) touche(QStringLiteral("not%1").arg(n));
    EXPECT_EQ(piano().ctrlGamme, 6u);
}

TEST_F(Instruments, ChangingInstrumentStartsTheCountAgainAndPilesNoHandlers)
{
    for (int n = 1; n <= 5; ++n) touche(QStringLiteral("not%1").arg(n));
    ASSERT_EQ(piano().ctrlGamme, 5u);
    // The clarinet chosen already: nothing changes.
    touche(u"bt_Clarinet"_s);
    EXPECT_EQ(at(u"ordi2.pianoVirt"_s)->currentFrame(), 1);
    EXPECT_EQ(piano().ctrlGamme, 5u);
    touche(u"bt_Violon"_s);
    EXPECT_EQ(at(u"ordi2.pianoVirt"_s)->currentFrame(), 2);
    EXPECT_EQ(at(u"ordi2.pianoVirt.violon"_s)->alpha(), 1);
    EXPECT_EQ(at(u"ordi2.pianoVirt.cac_Violon"_s)->currentFrame(), 1);
    EXPECT_EQ(at(u"ordi2.pianoVirt.clarinet"_s)->alpha(), 0.5);
    EXPECT_EQ(at(u"ordi2.pianoVirt.cac_Clarinet"_s)->currentFrame(), 2);
    EXPECT_EQ(piano().ctrlGamme, 0u);
    // Three changes in all, then one press of Mi: one sound, one count.
    touche(u"bt_Clarinet"_s);
    touche(u"bt_Violon"_s);
    for (const char* t : {"not3", "diz2"}) {
        const QString nom = QString::fromLatin1(t);
        EXPECT_EQ(at(u"ordi2.pianoVirt."_s + nom)->handlerCount(EventType::Press), 1) << t;
        EXPECT_EQ(at(u"ordi2.pianoVirt."_s + nom)->handlerCount(EventType::Over), 1) << t;
        EXPECT_EQ(at(u"ordi2.pianoVirt."_s + nom)->handlerCount(EventType::Release), 2) << t;
    }
    kit.sounds().clear();
    presser(u"not3"_s);
    EXPECT_EQ(kit.sounds().started().size(), 1);
    EXPECT_EQ(at(u"ordi2.pianoVirt.sonClarinette"_s)->currentFrame(), 150);
    EXPECT_TRUE(kit.sounds().started().value(0).endsWith(u"violon_not3.wav"_s));
    kit.release();
    EXPECT_EQ(piano().ctrlGamme, 1u);
    EXPECT_TRUE(kit.sounds().voices().empty());
}

TEST_F(Instruments, OnFrame3TheKeyboardTracksDoMiAndLa)
{
    at(u"ordi2.pianoVirt"_s)->gotoAndStop(3);
    EXPECT_EQ(piano().ctrlNotePress, 0u);
    presser(u"not6"_s);
    EXPECT_EQ(piano().ctrlNotePress, 6u);
    EXPECT_FALSE(piano().ctrlUp1);
    kit.release();
    EXPECT_TRUE(piano().ctrlUp1);
    // Released away from the key: the flag stays false.
    presser(u"not6"_s);
    kit.move(900, 600);
    kit.release();
    EXPECT_FALSE(piano().ctrlUp1);
    // A key not tracked changes neither.
    presser(u"not2"_s);
    EXPECT_EQ(piano().ctrlNotePress, 6u);
    kit.release();
    EXPECT_FALSE(piano().ctrlUp1);
}

TEST_F(Instruments, TheZoomMovesByWholeTenths)
{
    EXPECT_EQ(exao().zoom, 1u);
    EXPECT_FALSE(at(u"ordi2.acquisition.Bt_Zooms.Bt_ZoomM"_s)->visible());
    EXPECT_TRUE(at(u"ordi2.acquisition.Bt_Zooms.Bt_ZoomP"_s)->visible());
    // The program launched, its buttons shown, as a screen does.
    at(u"ordi2.acquisition.accueil"_s)->setVisible(false);
    at(u"ordi2.acquisition.Bt_Zooms"_s)->setVisible(true);
    zoomer("Bt_ZoomP", 4);
    EXPECT_TRUE(vueMesure());
    EXPECT_DOUBLE_EQ(at(u"ordi2.acquisition.graphique.decalage"_s)->width(), 200);
    EXPECT_TRUE(at(u"ordi2.acquisition.graphique.flecheG"_s)->visible());
    EXPECT_TRUE(at(u"ordi2.acquisition.graphique.flecheD"_s)->visible());
    EXPECT_TRUE(at(u"ordi2.acquisition.graphique.etiqFreq"_s)->visible());
    EXPECT_EQ(at(u"ordi2.acquisition.graphique.echelleTps"_s)->currentFrame(), 2);
    // The read-out centred between the two arrows.
    PropRef g = at(u"ordi2.acquisition.graphique.flecheG"_s), d = at(u"ordi2.acquisition.graphique.flecheD"_s);
    PropRef e = at(u"ordi2.acquisition.graphique.etiqFreq"_s);
    EXPECT_DOUBLE_EQ(d->x(), 200 + d->width() + 2);
    EXPECT_DOUBLE_EQ(e->x(), (g->x() + d->x() - e->width()) / 2);
    zoomer("Bt_ZoomP", 1);
    EXPECT_FALSE(vueMesure());
    EXPECT_EQ(at(u"ordi2.acquisition.graphique.echelleTps"_s)->currentFrame(), 1);
    zoomer("Bt_ZoomM", 1);
    EXPECT_TRUE(vueMesure());
    // Up to 0.9 and down four times: the measuring view again.
    zoomer("Bt_ZoomP", 4);
    zoomer("Bt_ZoomM", 4);
    EXPECT_TRUE(vueMesure());
    EXPECT_EQ(exao().zoom, 5u);
    // 49 presses from 0.1 reach 5.0, where "+" hides.
    exao().fixerZoom(1);
    kit.ticks(1);
    zoomer("Bt_ZoomP", 49);
    EXPECT_EQ(exao().zoom, 50u);
    EXPECT_DOUBLE_EQ(at(u"ordi2.acquisition.graphique.courbe.courbe0"_s)->scaleX(), 5.0);
    EXPECT_FALSE(at(u"ordi2.acquisition.Bt_Zooms.Bt_ZoomP"_s)->visible());
    zoomer("Bt_ZoomM", 1);
    EXPECT_TRUE(at(u"ordi2.acquisition.Bt_Zooms.Bt_ZoomP"_s)->visible());
    // The curve stays in the graph's window whatever the zoom.
    const QRectF fenetre = at(u"ordi2.acquisition.graphique.courbe"_s)->boundsIn(nullptr);
    const QRectF graphe = at(u"ordi2.acquisition"_s)->boundsIn(nullptr);
    EXPECT_TRUE(graphe.contains(fenetre));
}

TEST_F(Instruments, TheProgramsTickGoesWithTheComputerAndIsNeverAttachedTwice)
{
    ap311::AcquisAudio* a = &exao();
    Scope& s = *kit.scope();
    EXPECT_TRUE(s.has(EventType::Tick, a, &ap311::AcquisAudio::actualiserExao));
    clic(u"btSuite"_s);
    kit.ticks(1);
    EXPECT_EQ(&exao(), a) << "the same computer on screen 5";
    clic(u"btSuite"_s);
    kit.ticks(1);
    EXPECT_EQ(&exao(), a);
    clic(u"btSuite"_s);
    kit.ticks(1);
    EXPECT_EQ(act->ecranCourant(), 7);
    EXPECT_FALSE(s.has(EventType::Tick, a, &ap311::AcquisAudio::actualiserExao));
}

// The curves the program draws: a steady stretch of the note, 26, 33 and 44
// motifs over the bracket's 200 px at zoom 0.5 (400 px of the curve, 4 values
// a pixel), the two Do with one period and different motifs.
TEST(CourbesFrequenSon, EachCurveHoldsItsMotifsOverTheBracket)
{
    const auto lire = [](int k) {
        std::vector<double> v;
        QFile f(files::resolve(QStringLiteral("assets/AP311_FrequenSon/courbe0_%1.txt").arg(k)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        for (const QByteArray& m : f.readAll().simplified().split(' ')) v.push_back(m.toDouble());
        return v;
    };
    const auto periode = [](const std::vector<double>& v) {
        // The first lag at which the stretch comes back on itself.
        double meilleur = 0, cMax = -1;
        for (int lag = 20; lag < 200; ++lag) {
            double ab = 0, aa = 0, bb = 0;
            for (int i = 0; i < 1600; ++i) {
                ab += v[i] * v[i + lag];
                aa += v[i] * v[i];
                bb += v[i + lag] * v[i + lag];
            }
            const double c = ab / std::sqrt(aa * bb);
            if (c > 0.99 && c > cMax) { cMax = c; meilleur = lag; }
            else if (cMax > 0 && c < cMax) break;
        }
        return meilleur;
    };
    const struct {
        int image;
        double motifs;
    } kCourbes[] = {{1, 26}, {2, 26}, {3, 33}, {4, 44}};
    std::vector<std::vector<double>> courbes;
    for (const auto& c : kCourbes) {
        SCOPED_TRACE(c.image);
        const auto v = lire(c.image);
        ASSERT_GT(v.size(), 4000u);
        const double p = periode(v);
        ASSERT_GT(p, 0);
        // 1600 values over the bracket: within a twentieth of a motif.
        EXPECT_NEAR(1600 / p, c.motifs, 0.6);
        // The read-out's count exactly: 4000 px a second at 10 x the motifs.
        EXPECT_NEAR(4000.0 * 4 / (c.motifs * 10), p, 0.6);
        courbes.push_back(v);
    }
    // The clarinet's Do and the violin's: one period, other shapes.
    double ecart = 0;
    for (int i = 0; i < 1600; ++i) ecart = std::max(ecart, std::fabs(courbes[0][i] - courbes[1][i]));
    EXPECT_GT(ecart, 3);
}

namespace {

// The program's folder copied (assets and banks), to spoil one file in it.
bool copierProgramme(const QString& vers)
{
    const QString depuis = files::programDir();
    for (const char* d : {"assets", "xml"}) {
        QDirIterator it(depuis + QLatin1Char('/') + QLatin1String(d), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            const QString cible = vers + f.mid(depuis.size());
            if (!QDir().mkpath(QFileInfo(cible).path()) || !QFile::copy(f, cible)) return false;
        }
    }
    return true;
}

// The lines logged, passed on to the fault counter.
QStringList& journal()
{
    static QStringList lignes;
    return lignes;
}
QtMessageHandler& suivant()
{
    static QtMessageHandler h = nullptr;
    return h;
}

}

// A curve file spoilt in a copy of the program: refused with one line that
// names it, its frame of the graph drawn empty, the other curves drawn.
TEST(CourbesFrequenSon, ASpoiltCurveFileIsRefusedWithItsPathAndDrawsNothing)
{
    const struct {
        const char* nom;
        QByteArray texte;
    } kCas[] = {
        {"not a number", "0 1 nan 2 3"},
        {"infinite", "0 inf 1 2"},
        {"a word", "0 1 2abc 3"},
        {"far outside the graph", "0 1e30 1 2"},
        {"empty", ""},
    };
    const QString programme = files::programDir();
    const QString chemin = QStringLiteral("assets/AP311_FrequenSon/courbe0_2.txt");
    QTemporaryDir dossier;
    ASSERT_TRUE(copierProgramme(dossier.path()));
    for (const auto& c : kCas) {
        SCOPED_TRACE(c.nom);
        QFile f(dossier.path() + QLatin1Char('/') + chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.texte);
        f.close();
        files::setProgramDir(dossier.path());
        journal().clear();
        suivant() = qInstallMessageHandler([](QtMsgType t, const QMessageLogContext& ctx, const QString& m) {
            journal() << m;
            if (suivant()) suivant()(t, ctx, m);
        });
        const int fautes = faultCount();
        {
            TestKit kit;
            std::unique_ptr<ap311::AP311_FrequenSon> act;
            kit.open(u"AP311_FrequenSon"_s, [&](Scope& s) {
                act = std::make_unique<ap311::AP311_FrequenSon>(s);
                act->demarrer();
            });
            ASSERT_TRUE(act);
            act->allerEcran(4);
            kit.ticks(1);
            PropRef courbe0 = kit.find(u"ordi2.acquisition.graphique.courbe.courbe0"_s);
            ASSERT_TRUE(courbe0);
            for (int image : {2, 1, 2}) {
                courbe0->gotoAndStop(image);
                kit.ticks(1);
                EXPECT_EQ(courbe0->graphics().empty(), image == 2) << image;
            }
            act.reset();
            kit.close();
        }
        qInstallMessageHandler(suivant());
        files::setProgramDir(programme);
        EXPECT_EQ(journal().filter(u"courbe0_"_s).size(), 1) << journal().join(u'\n').toStdString();
        EXPECT_EQ(journal().filter(chemin).size(), 1) << journal().join(u'\n').toStdString();
        // Counted as an authoring fault, the scenario player and the tests fail on it.
        EXPECT_GE(faultCount(), fautes + 1);
    }
}
