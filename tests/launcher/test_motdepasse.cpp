/*
 * Checks how passwords are derived, written and compared, first by direct calls and then by
 * running two command-line tools as child processes. A setting is a text of iteration count, salt
 * and key joined by dollar signs, the last two in hex. The tool tests judge what the tools print
 * with the same functions that the direct tests pin down. Both tools are started from the test
 * program's own folder, so they must be there before these tests run.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include "launcher/MotDePasse.h"
#include "launcher/Reglages.h"

using namespace lab;
using namespace lab::motdepasse;

namespace {

// longueur counts bytes while cle is lower-case hex, so cle has two characters a byte: 32 gives 64
// characters, 40 gives 80.
struct Vecteur {
    const char* motDePasse;
    const char* sel;
    int iterations;
    int longueur;
    const char* cle;
};

// Published PBKDF2-HMAC-SHA256 vectors, with keys longer than one block.
const Vecteur kVecteurs[] = {
    {"password", "salt", 1, 32, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
    {"password", "salt", 2, 32, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
    {"password", "salt", 4096, 32, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
    {"passwd", "salt", 1, 64,
     "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
    {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 40,
     "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
};

TEST(MotDePasse, Pbkdf2MatchesThePublishedVectors)
{
    // SHA-256 yields 32 bytes a block, so the 64-byte key joins two full blocks and the 40-byte
    // key takes 8 bytes of its second.
    for (const Vecteur& v : kVecteurs)
        EXPECT_EQ(pbkdf2Sha256(v.motDePasse, v.sel, v.iterations, v.longueur).toHex(), QByteArray(v.cle)) << v.motDePasse << " " << v.iterations;
}

TEST(MotDePasse, ReadsOnlyTheWrittenForm)
{
    // 64 digits make a 32-byte key. cle.left(62) below is still whole bytes, 31 of them, so that
    // row fails on length and not on an odd digit.
    const QString cle(64, QLatin1Char('a'));
    struct Cas {
        QString texte;
        bool lu;
    };
    // The salt rows mark the lower limit: 16 digits (8 bytes) pass, 15 are not whole bytes and 14
    // are one byte short. A count of 1 passes, 0 and 10000001 do not. Nothing is trimmed or
    // case-folded, so a caller must strip line endings before reading.
    const Cas cas[] = {
        {QStringLiteral("1000$00112233445566778899aabbccddeeff$") + cle, true},
        {QStringLiteral("1$0011223344556677$") + cle, true},
        {QStringLiteral("0$00112233445566778899aabbccddeeff$") + cle, false},
        {QStringLiteral("10000001$00112233445566778899aabbccddeeff$") + cle, false},
        {QStringLiteral("-5$00112233445566778899aabbccddeeff$") + cle, false},
        {QStringLiteral("1000$00112233445566778899AABBCCDDEEFF$") + cle, false},
        {QStringLiteral("1000$001122334455667$") + cle, false},
        {QStringLiteral("1000$00112233445566$") + cle, false},
        {QStringLiteral("1000$00112233445566778899aabbccddeeff$") + cle.left(62), false},
        {QStringLiteral("1000$00112233445566778899aabbccddeeff") + cle, false},
        {QStringLiteral(" 1000$00112233445566778899aabbccddeeff$") + cle, false},
        {QStringLiteral("1000$00112233445566778899aabbccddeeff$") + cle + QStringLiteral("\n"), false},
        {QStringLiteral("tps"), false},
        {QString(), false},
    };
    for (const Cas& c : cas) EXPECT_EQ(lireEmpreinte(c.texte).has_value(), c.lu) << c.texte.toStdString();
}

TEST(MotDePasse, WritesWhatItReads)
{
    const Empreinte e = creerEmpreinte(QStringLiteral("abc"), 50);
    const auto lue = lireEmpreinte(ecrireEmpreinte(e));
    ASSERT_TRUE(lue);
    EXPECT_EQ(lue->iterations, 50);
    EXPECT_EQ(lue->sel, e.sel);
    EXPECT_EQ(lue->cle, e.cle);
    // The reader takes salts of several lengths, so the round trip alone would not show that
    // creerEmpreinte uses kTailleSel bytes.
    EXPECT_EQ(e.sel.size(), kTailleSel);
    // Same password and count as e, so a salt worked out from these two alone would come out equal
    // and fail here.
    EXPECT_NE(creerEmpreinte(QStringLiteral("abc"), 50).sel, e.sel) << "each setting has its own salt";
}

TEST(MotDePasse, TheCheckIsExact)
{
    const Empreinte e = creerEmpreinte(QStringLiteral("clé"), 100);
    EXPECT_TRUE(verifier(QStringLiteral("clé"), e));
    // A check that trimmed, folded case or accents, or stopped at a common prefix would accept one
    // of these.
    for (const QString& faux : {QStringLiteral("Clé"), QStringLiteral("cle"), QStringLiteral(" clé"), QStringLiteral("clé "),
                                QStringLiteral("clé\n"), QString(), QStringLiteral("cl")})
        EXPECT_FALSE(verifier(faux, e)) << faux.toStdString();
    // A default Empreinte must refuse even though egauxTempsConstant calls two empty arrays equal.
    EXPECT_FALSE(verifier(QStringLiteral("clé"), Empreinte{})) << "no setting, no access";
}

TEST(MotDePasse, ComparesBytesOfEqualLengthOnly)
{
    EXPECT_TRUE(egauxTempsConstant(QByteArray("abc"), QByteArray("abc")));
    EXPECT_FALSE(egauxTempsConstant(QByteArray("abc"), QByteArray("abd")));
    EXPECT_FALSE(egauxTempsConstant(QByteArray("abc"), QByteArray("ab")));
    // The explicit length keeps the zero byte: without it the second array would be empty and the
    // lengths would decide, not the bytes.
    EXPECT_FALSE(egauxTempsConstant(QByteArray("\x80", 1), QByteArray("\x00", 1)));
    EXPECT_TRUE(egauxTempsConstant(QByteArray(), QByteArray()));
}

// The setting the program was built with is well formed, and the default
// one opens with the documented password.
TEST(MotDePasse, TheBuildSettingsAreWellFormed)
{
    const lanceur::Reglages r = lanceur::Reglages::compiles();
    const auto e = lireEmpreinte(r.empreinteMotDePasse);
    ASSERT_TRUE(e) << r.empreinteMotDePasse.toStdString();
    EXPECT_TRUE(r.adresseSite.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(r.adresseSite.startsWith(QLatin1String("http")));
    // Count and salt are compared but not the key, so a build with this prefix and a key for
    // another password fails the check inside. Builds with another prefix skip it.
    if (r.empreinteMotDePasse.startsWith(QLatin1String("200000$45c20002e1c06582c55896fce106d181$"))) {
        EXPECT_TRUE(verifier(QStringLiteral("tps"), *e));
    }
}

// One check of the settings, run by the build (the reglages tool) and by the
// launcher: what the launcher would refuse, the build refuses.
TEST(MotDePasse, TheBuildAndTheLauncherRefuseTheSameSettings)
{
    const QString sel(32, QLatin1Char('0')), cle(64, QLatin1Char('a'));
    const QString bonneEmpreinte = QStringLiteral("1000$") + sel + QLatin1Char('$') + cle;
    const QString bonSite = QStringLiteral("https://editeur.example/tp/");
    // erreurs is the number of messages expected, one for each bad field, so the last row, bad in
    // both, counts 2. A salt of 128 digits (64 bytes) passes and one of 130 does not.
    struct Cas {
        QString empreinte, site;
        int erreurs;
    } cas[] = {
        {bonneEmpreinte, bonSite, 0},
        {QStringLiteral("200000$45c20002e1c06582c55896fce106d181$098a6e57331b17e7b81f3eb566493a74332fe1f9352f959c2f7dd62b879ca4a3"),
         QStringLiteral("https://www.example.org/tp-physique-chimie/"), 0},
        {QStringLiteral("20000000$") + sel + QLatin1Char('$') + cle, bonSite, 1},
        {QStringLiteral("1000$") + QString(130, QLatin1Char('0')) + QLatin1Char('$') + cle, bonSite, 1},
        {QStringLiteral("1000$") + QString(128, QLatin1Char('0')) + QLatin1Char('$') + cle, bonSite, 0},
        {bonneEmpreinte, QStringLiteral("http:////"), 1},
        {bonneEmpreinte, QStringLiteral("https://editeur.example/tp"), 1},
        {bonneEmpreinte, QStringLiteral("ftp://editeur.example/"), 1},
        {bonneEmpreinte, QStringLiteral("https://editeur example/"), 1},
        {QStringLiteral("tps"), QStringLiteral("http:////"), 2},
    };
    for (const Cas& c : cas) {
        const lanceur::Reglages r{c.empreinte, c.site};
        const QString quoi = c.empreinte + QLatin1Char(' ') + c.site;
        EXPECT_EQ(r.erreurs().size(), c.erreurs) << quoi.toStdString() << "\n" << r.erreurs().join(QLatin1Char('\n')).toStdString();
        // The launcher refuses every password of a setting the check refuses.
        if (c.erreurs == 0) EXPECT_TRUE(lireEmpreinte(c.empreinte)) << quoi.toStdString();
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("reglages.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The tool is given the setting on the first line and the address on the second. The file
        // is closed before the tool starts, so that no bytes are still waiting in its buffer.
        f.write((c.empreinte + QLatin1Char('\n') + c.site + QLatin1Char('\n')).toUtf8());
        f.close();
        QProcess outil;
        outil.start(QCoreApplication::applicationDirPath() + QStringLiteral("/reglages"), {f.fileName()});
        ASSERT_TRUE(outil.waitForFinished());
        // The exit code does not count the errors: one or two both give 1. The messages are
        // compared separately, through the error output.
        EXPECT_EQ(outil.exitCode(), c.erreurs ? 1 : 0) << quoi.toStdString();
        const QString dit = QString::fromUtf8(outil.readAllStandardError());
        for (const QString& e : r.erreurs()) EXPECT_TRUE(dit.contains(e)) << dit.toStdString();
    }
}

struct Saisie {
    QByteArray entree;
    QString motDePasse;
};

// The tool reads one line and keeps every character of it but the line ending.
TEST(MotDePasse, TheToolMakesASettingFromTheFirstLine)
{
    // CR LF is dropped as one line ending, and input that ends without one still gives a password.
    const Saisie saisies[] = {
        {"abc\n", QStringLiteral("abc")},
        {"abc\r\n", QStringLiteral("abc")},
        {" a b \nautre\n", QStringLiteral(" a b ")},
        {"mot", QStringLiteral("mot")},
    };
    for (const Saisie& s : saisies) {
        QProcess outil;
        outil.start(QCoreApplication::applicationDirPath() + QStringLiteral("/passwordhash"), {QStringLiteral("--iterations"), QStringLiteral("100")});
        ASSERT_TRUE(outil.waitForStarted());
        outil.write(s.entree);
        // Closing the channel sends end of file. The entry without a line feed needs it, or a tool
        // waiting for the rest of the line would not finish.
        outil.closeWriteChannel();
        ASSERT_TRUE(outil.waitForFinished());
        EXPECT_EQ(outil.exitCode(), 0);
        // lireEmpreinte refuses a trailing line feed, so the output is trimmed first.
        const auto e = lireEmpreinte(QString::fromLatin1(outil.readAllStandardOutput()).trimmed());
        ASSERT_TRUE(e) << s.entree.toStdString();
        EXPECT_EQ(e->iterations, 100);
        EXPECT_TRUE(verifier(s.motDePasse, *e)) << s.entree.toStdString();
    }
    QProcess vide;
    vide.start(QCoreApplication::applicationDirPath() + QStringLiteral("/passwordhash"), QStringList{});
    ASSERT_TRUE(vide.waitForStarted());
    vide.closeWriteChannel();
    ASSERT_TRUE(vide.waitForFinished());
    EXPECT_NE(vide.exitCode(), 0) << "no password, no setting";
}

// A password the launcher's field can never give is refused: bytes that are
// not UTF-8 (a Latin-1 "café"), or an endless line.
TEST(MotDePasse, TheToolRefusesWhatCannotBeTyped)
{
    // 0xe9 opens a three-byte UTF-8 sequence that the line feed breaks, and 0xff and 0xfe occur in
    // no UTF-8 text. The last two entries have no line ending: 5000 letters and 1048576 zero
    // bytes.
    const QByteArray entrees[] = {QByteArray("caf\xe9\n"), QByteArray("\xff\xfe\n"), QByteArray(5000, 'a'), QByteArray(1 << 20, '\0')};
    for (const QByteArray& entree : entrees) {
        QProcess outil;
        outil.start(QCoreApplication::applicationDirPath() + QStringLiteral("/passwordhash"), {QStringLiteral("--iterations"), QStringLiteral("10")});
        ASSERT_TRUE(outil.waitForStarted());
        outil.write(entree);
        outil.closeWriteChannel();
        ASSERT_TRUE(outil.waitForFinished());
        EXPECT_EQ(outil.exitCode(), 1) << entree.left(20).toHex().toStdString();
        // With nothing printed, a caller that overlooks the exit code still gets no setting.
        EXPECT_TRUE(outil.readAllStandardOutput().isEmpty());
    }
    QProcess exact;
    exact.start(QCoreApplication::applicationDirPath() + QStringLiteral("/passwordhash"), {QStringLiteral("--iterations"), QStringLiteral("10")});
    ASSERT_TRUE(exact.waitForStarted());
    // 1026 bytes are sent, but the CR LF does not count towards the limit of 1024.
    exact.write(QByteArray(1024, 'a') + "\r\n");
    exact.closeWriteChannel();
    ASSERT_TRUE(exact.waitForFinished());
    EXPECT_EQ(exact.exitCode(), 0) << "1024 bytes is the most";
}

}
