/*
 * Runs the synthese executable on small tables written to temporary folders and checks its exit
 * code, its error text and the files it leaves. Both tests go through lancer, which turns one run
 * into a Resultat, while ecrire prepares the input files. The first test feeds tables with one
 * fault each and expects the message to start with the table's path and line number. The second
 * varies the kind of file given as table or output, then ends with a good table to show that the
 * same call can succeed.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/stat.h>

// The sound generator refuses a bad table at its line, with the key and the
// range allowed, exits non-zero and leaves no file behind.
namespace {

struct Resultat {
    // Stays -1 when the process hangs or crashes, a value that matches neither the 0 nor the 1 the
    // tests expect.
    int code = -1;
    QString erreurs;
    QStringList ecrits;
};

Resultat lancer(const QString& table, const QString& sortie)
{
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/synthese"), {table, sortie});
    // Closes the tool's standard input, so a read from it meets the end of file instead of
    // waiting.
    p.closeWriteChannel();
    Resultat r;
    if (!p.waitForFinished(60000)) {
        // The second wait lets the killed process end before p is destroyed.
        p.kill();
        p.waitForFinished();
        r.erreurs = QStringLiteral("(still running after 60 s)");
        return r;
    }
    // After a crash exitCode() has no meaning, so the exit status is looked at first.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.erreurs = QString::fromUtf8(p.readAllStandardError());
    // Lists plain files only, by bare name; a path that is not a folder gives an empty list.
    r.ecrits = QDir(sortie).entryList(QDir::Files | QDir::NoDotAndDotDot);
    return r;
}

// Returns void because ASSERT_TRUE leaves the function with a plain return. The file is closed,
// and so flushed, when f goes out of scope, before the tool reads it.
void ecrire(const QString& chemin, const QByteArray& texte)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texte);
}

TEST(Synthese, RefusesEachBadLineWithItsKeyAndRange)
{
    const char* const son = "son a.wav secondes=0.1 f=440 harmoniques=1";
    struct Cas {
        QByteArray table;
        const char* attendu;  // in the message, after "TABLE:LINE: "
        int ligne;
    } cas[] = {
        {"son a.wav secondes=0.1 f=440 harmoniques=nan", "harmoniques=nan: numbers separated by commas, each from 0 to 10", 1},
        {"son a.wav secondes=0.1 f=440 harmoniques=1abc", "harmoniques=1abc", 1},
        {"son a.wav secondes=0.1 f=440 harmoniques=1,,2", "harmoniques=1,,2", 1},
        {"son a.wav secondes=0.1 f=1e308 harmoniques=1", "f=1e308: a number from 0 to 20000", 1},
        {"son a.wav secondes=0.1 f=-440 harmoniques=1", "f=-440", 1},
        {"son a.wav secondes=0.1 frequence=440 harmoniques=1", "unknown key frequence", 1},
        {"son a.wav secondes=0.1 f=440 harmoniques=1 attaque=-0.1", "attaque=-0.1", 1},
        {"son a.wav secondes=0.1 f=440 harmoniques=1 volume=-1", "volume=-1", 1},
        {"son a.wav secondes=0.1 f=440 harmoniques=1 graine=-1", "graine=-1: a whole number from 0 to", 1},
        {"son a.wav secondes=0.1 f=440 harmoniques=1 graine=1.5", "graine=1.5", 1},
        {"son a.wav secondes=0.1 f=440 harmoniques=1 f=441", "key f given twice", 1},
        {"son a.wav secondes=0.1 taux=8000 f=3000 harmoniques=1,1", "the highest harmonic must stay below half of taux", 1},
        {"son a.wav secondes=0.1 harmoniques=1", "the sound is silent", 1},
        {"son ../a.wav secondes=0.1 f=440 harmoniques=1", "bad name ../a.wav", 1},
        {"bruit a.wav secondes=0.1", "unknown line kind bruit", 1},
        {QByteArray(son) + "\ncourbe c.svg source=a.wav axeX=t graduations=10000000", "graduations=10000000: a whole number from 1 to 100", 2},
        {QByteArray(son) + "\ncourbe c.svg source=a.wav axeX=t graduations=1e20", "graduations=1e20", 2},
        {QByteArray(son) + "\ncourbe c.svg source=a.wav largeur=0", "largeur=0", 2},
        {QByteArray(son) + "\ncourbe c.svg source=a.wav couleur=rouge", "couleur=rouge: not a colour", 2},
        {QByteArray(son) + "\ncourbe c.svg source=b.wav", "unknown source b.wav", 2},
        {QByteArray(son) + "\n\n# a comment\nson b.wav f=1e308 harmoniques=1", "f=1e308", 4},
    };
    for (const Cas& c : cas) {
        // A new folder for each case, so a file left by one cannot be blamed on the next.
        QTemporaryDir dir;
        ecrire(dir.filePath(QStringLiteral("sons.txt")), c.table);
        const QString sortie = dir.filePath(QStringLiteral("out"));
        ASSERT_TRUE(QDir().mkpath(sortie));
        const Resultat r = lancer(dir.filePath(QStringLiteral("sons.txt")), sortie);
        const QString quoi = QString::fromUtf8(c.table);
        EXPECT_EQ(r.code, 1) << quoi.toStdString() << "\n" << r.erreurs.toStdString();
        const QString debut = QStringLiteral("%1:%2: ").arg(dir.filePath(QStringLiteral("sons.txt"))).arg(c.ligne);
        // Only the start is compared, so attendu may stop before the allowed range. For taux=8000
        // and f=3000 with two harmonics, the second is at 6000, above the limit of 4000.
        EXPECT_TRUE(r.erreurs.startsWith(debut + QLatin1String(c.attendu))) << quoi.toStdString() << "\n" << r.erreurs.toStdString();
        // A table refused on one line writes nothing, not even its good lines.
        EXPECT_TRUE(r.ecrits.isEmpty()) << quoi.toStdString() << ": " << r.ecrits.join(QLatin1Char(' ')).toStdString();
    }
}

// The table is read as the program reads its assets: never a FIFO, a device,
// a folder or a file past the cap; the output is an existing folder.
TEST(Synthese, ReadsOnlyARegularTableOfBoundedSize)
{
    QTemporaryDir dir;
    const QString sortie = dir.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(sortie));
    const QString fifo = dir.filePath(QStringLiteral("fifo.txt"));
    // Nothing ever writes to this FIFO, so a plain blocking open for reading would hang until
    // lancer gives up and reports -1.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString grand = dir.filePath(QStringLiteral("grand.txt"));
    // 1048577 bytes, one more than the cap.
    ecrire(grand, QByteArray((1 << 20) + 1, '#'));
    const QString bon = dir.filePath(QStringLiteral("bon.txt"));
    ecrire(bon, "son a.wav secondes=0.1 f=440 harmoniques=1\n");
    struct Cas {
        QString table, sortie;
        const char* attendu;
    } cas[] = {
        {fifo, sortie, "not a regular file"},
        {QStringLiteral("/dev/zero"), sortie, "not a regular file"},
        {dir.path(), sortie, "not a regular file"},
        {grand, sortie, "larger than 1048576 bytes"},
        {dir.filePath(QStringLiteral("absent.txt")), sortie, "cannot read"},
        {bon, bon, "not a folder"},
    };
    for (const Cas& c : cas) {
        const Resultat r = lancer(c.table, c.sortie);
        EXPECT_EQ(r.code, 1) << c.table.toStdString() << "\n" << r.erreurs.toStdString();
        EXPECT_TRUE(r.erreurs.contains(QLatin1String(c.attendu))) << c.table.toStdString() << "\n" << r.erreurs.toStdString();
    }
    // Checked once after all six refusals, since they share this folder; it must also be empty for
    // the exact list expected below.
    EXPECT_TRUE(QDir(sortie).isEmpty());

    const Resultat r = lancer(bon, sortie);
    EXPECT_EQ(r.code, 0) << r.erreurs.toStdString();
    EXPECT_EQ(r.ecrits, QStringList{QStringLiteral("a.wav")});
    // 44 bytes of WAV header, then 2 bytes for each sample: 0.1 s gives 2205 samples, or 22050 per
    // second when the line sets no taux. The file is 4454 bytes in all.
    EXPECT_EQ(QFileInfo(QDir(sortie).filePath(QStringLiteral("a.wav"))).size(), 44 + 2 * 2205);
}

}
