// The sounds the build writes from assets/AP311_FrequenSon/sons.txt, read
// back from the files the program plays: each tone at its pitch, the noise
// without any period, and each curve picture drawn from the same samples.
#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <cmath>
#include <cstdint>
#include <vector>
#include "platform/Files.h"

namespace {

struct Wav {
    int taux = 0;
    int canaux = 0;
    int bits = 0;
    std::vector<double> s;
};

std::uint32_t lire32(const QByteArray& b, qsizetype i)
{
    return std::uint32_t(std::uint8_t(b[i])) | std::uint32_t(std::uint8_t(b[i + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[i + 2])) << 16 | std::uint32_t(std::uint8_t(b[i + 3])) << 24;
}
int lire16(const QByteArray& b, qsizetype i) { return std::int16_t(std::uint8_t(b[i]) | std::uint8_t(b[i + 1]) << 8); }

Wav lireWav(const QString& nom)
{
    Wav w;
    QFile f(lab::files::resolve(QStringLiteral("assets/AP311_FrequenSon/") + nom));
    if (!f.open(QIODevice::ReadOnly)) return w;
    const QByteArray b = f.readAll();
    if (b.size() < 44 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE") return w;
    qsizetype i = 12;
    while (i + 8 <= b.size()) {
        const QByteArray id = b.mid(i, 4);
        const qsizetype n = lire32(b, i + 4);
        if (id == "fmt ") {
            w.canaux = lire16(b, i + 10);
            w.taux = static_cast<int>(lire32(b, i + 12));
            w.bits = lire16(b, i + 22);
        } else if (id == "data") {
            for (qsizetype k = i + 8; k + 1 < i + 8 + n && k + 1 < b.size(); k += 2) w.s.push_back(lire16(b, k) / 32768.0);
        }
        i += 8 + n;
    }
    return w;
}

// Normalised autocorrelation of a stretch at a lag (in samples, fractional by interpolation).
double correlation(const std::vector<double>& s, size_t debut, size_t n, double lag)
{
    double sab = 0, saa = 0, sbb = 0;
    const auto l = static_cast<size_t>(std::floor(lag));
    const double f = lag - l;
    for (size_t i = debut; i < debut + n && i + l + 1 < s.size(); ++i) {
        const double a = s[i];
        const double b = s[i + l] + (s[i + l + 1] - s[i + l]) * f;
        sab += a * b;
        saa += a * a;
        sbb += b * b;
    }
    return saa > 0 && sbb > 0 ? sab / std::sqrt(saa * sbb) : 0;
}

// The pitch of a steady stretch: the first strong peak of the autocorrelation
// gives the period; a peak many periods later, refined, gives it precisely.
double hauteur(const Wav& w, double debutS, double dureeS)
{
    const auto debut = static_cast<size_t>(debutS * w.taux), n = static_cast<size_t>(dureeS * w.taux);
    const double lagMin = w.taux / 4000.0, lagMax = w.taux / 50.0;
    double periode = 0;
    for (double lag = std::ceil(lagMin); lag <= lagMax; lag += 1) {
        const double c = correlation(w.s, debut, n, lag);
        if (c > 0.9 && c >= correlation(w.s, debut, n, lag - 1) && c >= correlation(w.s, debut, n, lag + 1)) {
            periode = lag;
            break;
        }
    }
    if (periode == 0) return 0;
    // About 30 ms of periods later, the best lag within half a period.
    const double k = std::max(1.0, std::floor(0.03 * w.taux / periode));
    double meilleur = k * periode, cMax = -2;
    for (double lag = k * periode - periode / 2; lag <= k * periode + periode / 2; lag += 0.05) {
        const double c = correlation(w.s, debut, n, lag);
        if (c > cMax) {
            cMax = c;
            meilleur = lag;
        }
    }
    return w.taux * k / meilleur;
}

double correlationMax(const Wav& w, double debutS, double dureeS, double lagMinS, double lagMaxS)
{
    const auto debut = static_cast<size_t>(debutS * w.taux), n = static_cast<size_t>(dureeS * w.taux);
    double m = -1;
    for (double lag = lagMinS * w.taux; lag <= lagMaxS * w.taux; lag += 1) m = std::max(m, correlation(w.s, debut, n, lag));
    return m;
}

}

TEST(SonsFrequenSon, EachSoundIsAMono16BitWavOfItsLength)
{
    const struct {
        const char* nom;
        double secondes;
    } kSons[] = {{"bruit.wav", 1.9}, {"flute.wav", 2.4}, {"son_200Hz.wav", 4}, {"son_400Hz.wav", 4}, {"son_2000Hz.wav", 4}};
    for (const auto& s : kSons) {
        SCOPED_TRACE(s.nom);
        const Wav w = lireWav(QString::fromLatin1(s.nom));
        EXPECT_EQ(w.canaux, 1);
        EXPECT_EQ(w.bits, 16);
        ASSERT_GT(w.taux, 0);
        EXPECT_NEAR(static_cast<double>(w.s.size()) / w.taux, s.secondes, 0.01);
    }
}

TEST(SonsFrequenSon, EachToneIsHeardWithinOnePercentOfItsPitch)
{
    const struct {
        const char* nom;
        double f;
    } kTons[] = {{"son_200Hz.wav", 200}, {"son_400Hz.wav", 400}, {"son_2000Hz.wav", 2000}, {"flute.wav", 440}};
    for (const auto& t : kTons) {
        SCOPED_TRACE(t.nom);
        const Wav w = lireWav(QString::fromLatin1(t.nom));
        ASSERT_FALSE(w.s.empty());
        EXPECT_NEAR(hauteur(w, 1.0, 0.1), t.f, t.f * 0.01);
    }
}

TEST(SonsFrequenSon, TheDrillsNoiseRepeatsNoMotif)
{
    const Wav bruit = lireWav(QStringLiteral("bruit.wav"));
    const Wav flute = lireWav(QStringLiteral("flute.wav"));
    ASSERT_FALSE(bruit.s.empty());
    // Over lags of 1 to 30 ms, the note comes back on itself, the noise never.
    EXPECT_GT(correlationMax(flute, 1.0, 0.1, 0.001, 0.03), 0.95);
    for (double debut : {0.3, 0.8, 1.3}) {
        SCOPED_TRACE(debut);
        EXPECT_LT(correlationMax(bruit, debut, 0.1, 0.001, 0.03), 0.5);
        EXPECT_EQ(hauteur(bruit, debut, 0.1), 0);
    }
}

// The keyboard's notes: Do_3 to Si_3 and the sharps at their tempered pitch
// (La_3 440 Hz) on both instruments; the clarinet's even harmonics weaker
// than its odd ones, the violin's all there.
TEST(SonsFrequenSon, EachNoteIsAtItsTemperedPitchOnBothInstruments)
{
    const struct {
        const char* touche;
        int demiTons;  // from La_3
    } kNotes[] = {{"not1", -9}, {"diz1", -8}, {"not2", -7}, {"diz2", -6}, {"not3", -5}, {"not4", -4},
                  {"diz3", -3}, {"not5", -2}, {"diz4", -1}, {"not6", 0},  {"diz5", 1},  {"not7", 2}};
    for (const char* instrument : {"clarinette", "violon"}) {
        for (const auto& n : kNotes) {
            SCOPED_TRACE(std::string(instrument) + " " + n.touche);
            const Wav w = lireWav(QStringLiteral("%1_%2.wav").arg(QLatin1String(instrument), QLatin1String(n.touche)));
            ASSERT_FALSE(w.s.empty());
            const double f = 440 * std::pow(2.0, n.demiTons / 12.0);
            EXPECT_NEAR(hauteur(w, 1.0, 0.1), f, f * 0.01);
        }
    }
}

// The strength of harmonic k of a stretch (its Fourier amplitude at k f).
double harmonique(const Wav& w, double f, int k, double debutS, double dureeS)
{
    double re = 0, im = 0;
    const auto debut = static_cast<size_t>(debutS * w.taux), n = static_cast<size_t>(dureeS * w.taux);
    for (size_t i = debut; i < debut + n && i < w.s.size(); ++i) {
        const double a = 2 * 3.14159265358979 * k * f * static_cast<double>(i) / w.taux;
        re += w.s[i] * std::cos(a);
        im += w.s[i] * std::sin(a);
    }
    return 2 * std::sqrt(re * re + im * im) / static_cast<double>(n);
}

TEST(SonsFrequenSon, TheClarinetsEvenHarmonicsAreWeakerThanItsOddOnes)
{
    const double f = 440;
    const Wav c = lireWav(QStringLiteral("clarinette_not6.wav"));
    const Wav v = lireWav(QStringLiteral("violon_not6.wav"));
    ASSERT_FALSE(c.s.empty());
    ASSERT_FALSE(v.s.empty());
    // 0.5 s: a whole number of periods of every harmonic.
    const auto h = [&](const Wav& w, int k) { return harmonique(w, f, k, 1.0, 0.5); };
    EXPECT_LT(h(c, 2), h(c, 3) / 5);
    EXPECT_LT(h(c, 4), h(c, 5) / 5);
    EXPECT_LT(h(c, 6), h(c, 7) / 5);
    // The violin's fall about as 1/n, even ones included.
    for (int k = 2; k <= 6; ++k) EXPECT_NEAR(h(v, k) / h(v, 1), 1.0 / k, 0.1 / k) << k;
}

TEST(SonsFrequenSon, SoundsRiseAndFallWithoutAClick)
{
    for (const char* nom : {"bruit.wav", "flute.wav", "son_200Hz.wav", "son_400Hz.wav", "son_2000Hz.wav"}) {
        SCOPED_TRACE(nom);
        const Wav w = lireWav(QString::fromLatin1(nom));
        ASSERT_GT(w.s.size(), 100u);
        EXPECT_LT(std::fabs(w.s.front()), 0.01);
        EXPECT_LT(std::fabs(w.s.back()), 0.01);
    }
}

// The curves of screen 7 show 10 ms of each tone: as many upward crossings of
// the zero line as motifs, 2, 4 and 20.
TEST(SonsFrequenSon, TheSignalsOfScreen7ShowTheMotifsOf10Ms)
{
    const struct {
        const char* nom;
        int motifs;
    } kCourbes[] = {{"signal_200Hz.svg", 2}, {"signal_400Hz.svg", 4}, {"signal_2000Hz.svg", 20}};
    for (const auto& c : kCourbes) {
        SCOPED_TRACE(c.nom);
        QFile f(lab::files::resolve(QStringLiteral("assets/AP311_FrequenSon/") + QString::fromLatin1(c.nom)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(f.readAll());
        const QRegularExpression chemin(QStringLiteral("<path d=\"(M[^\"]*)\" fill=\"none\" stroke=\"#1f6fd1\""));
        const auto m = chemin.match(svg);
        ASSERT_TRUE(m.hasMatch());
        std::vector<double> ys;
        const QRegularExpression point(QStringLiteral("[ML](-?[0-9.]+) (-?[0-9.]+)"));
        for (auto it = point.globalMatch(m.captured(1)); it.hasNext();) ys.push_back(it.next().captured(2).toDouble());
        ASSERT_GT(ys.size(), 10u);
        // y grows downwards: a rise of the signal is y going from >= 0 to < 0.
        int montees = 0;
        for (size_t i = 1; i + 1 < ys.size(); ++i)  // the window's last point starts the next motif
            if (ys[i - 1] >= 0 && ys[i] < 0) ++montees;
        EXPECT_EQ(montees, c.motifs);
    }
}
