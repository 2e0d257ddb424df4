/*
 * Starts the scenario, bench and lab executables as separate processes and checks how they answer
 * bad or unusual command lines. The first test goes through a table of calls, comparing the exit
 * code and looking for the usage text on the stream each call should use. The second hands
 * scenario and bench scripts that are not ordinary small files and expects a prompt refusal. Exit
 * code 0 stands for help asked for, 2 for a mistake in the arguments and 1 for a script that
 * cannot be read.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/stat.h>

namespace {

// One command line and the answer it must get.
struct Appel {
    const char* outil;
    QStringList arguments;
    int code;        // the exit code
    bool surSortie;  // the usage on standard output (else on standard error)
};

// --help prints the usage and opens nothing; an option where a name is
// expected is a mistake, told with the usage, never a module to load.
TEST(ToolUsage, HelpAndMisplacedOptionsPrintTheUsage)
{
    // Help wins even after a module name, as in "launcher --help". The bench rows each break one
    // thing: a missing module or value, a size of zero, negative or without a height, a count that
    // is negative, zero or not a number, a misspelt option, or a path with a single point, a point
    // at x = 2000 or letters for numbers.
    const Appel appels[] = {
        {"scenario", {QStringLiteral("--help")}, 0, true},
        {"scenario", {QStringLiteral("-h")}, 0, true},
        {"scenario", {QStringLiteral("launcher"), QStringLiteral("--help")}, 0, true},
        {"scenario", {QStringLiteral("--out"), QStringLiteral("x"), QStringLiteral("y")}, 2, false},
        {"scenario", {QStringLiteral("launcher")}, 2, false},
        {"bench", {QStringLiteral("--help")}, 0, true},
        {"bench", {QStringLiteral("--ticks"), QStringLiteral("500")}, 2, false},
        {"bench", {}, 2, false},
        {"bench", {QStringLiteral("Fixture"), QStringLiteral("--size"), QStringLiteral("0x0")}, 2, false},
        {"bench", {QStringLiteral("Fixture"), QStringLiteral("--size"), QStringLiteral("-5x10")}, 2, false},
        {"bench", {QStringLiteral("Fixture"), QStringLiteral("--size"), QStringLiteral("640")}, 2, false},
        {"bench", {QStringLiteral("Fixture"), QStringLiteral("--ticks"), QStringLiteral("-1")}, 2, false},
        {"bench", {QStringLiteral("Fixture"), QStringLiteral("--ticks"), QStringLiteral("abc")}, 2, false},
        {"bench", {QStringLiteral("Fixture"), QStringLiteral("--cycles"), QStringLiteral("0")}, 2, false},
        {"bench", {QStringLiteral("Fixture"), QStringLiteral("--cycles")}, 2, false},
        {"bench", {QStringLiteral("Fixture"), QStringLiteral("--tick"), QStringLiteral("500")}, 2, false},
        {"bench", {QStringLiteral("Fixture"), QStringLiteral("--path"), QStringLiteral("10,10")}, 2, false},
        {"bench", {QStringLiteral("Fixture"), QStringLiteral("--path"), QStringLiteral("10,10;2000,10")}, 2, false},
        {"bench", {QStringLiteral("Fixture"), QStringLiteral("--path"), QStringLiteral("10,10;a,b")}, 2, false},
        {"lab", {QStringLiteral("-h")}, 0, true},
        {"lab", {QStringLiteral("--help")}, 0, true},
        {"lab", {QStringLiteral("--aide")}, 2, false},
        {"lab", {QStringLiteral("Fixture"), QStringLiteral("AC406_Methane")}, 2, false},
    };
    for (const Appel& a : appels) {
        // The tools are looked for beside the test program, so they must be built into the same
        // folder.
        const QString chemin = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(a.outil);
        ASSERT_TRUE(QFileInfo::exists(chemin)) << chemin.toStdString();
        QProcess p;
        p.start(chemin, a.arguments);
        // A tool that took the arguments as valid and kept running, with a window open for
        // instance, would fail here after 60 s.
        ASSERT_TRUE(p.waitForFinished(60000)) << a.outil;
        const QString quoi = QStringLiteral("%1 %2").arg(QLatin1String(a.outil), a.arguments.join(QLatin1Char(' ')));
        EXPECT_EQ(p.exitCode(), a.code) << quoi.toStdString();
        const QString sortie = QString::fromUtf8(p.readAllStandardOutput());
        const QString erreurs = QString::fromUtf8(p.readAllStandardError());
        // The usage begins a line (Qt may warn about its environment before it).
        const QString usage = QStringLiteral("usage: %1 ").arg(QLatin1String(a.outil));
        // Picks the one stream that must hold the usage; text on the other does not count.
        const QString flux = a.surSortie ? sortie : erreurs;
        EXPECT_TRUE(flux.startsWith(usage) || flux.contains(QLatin1Char('\n') + usage))
            << quoi.toStdString() << "\n" << sortie.toStdString() << erreurs.toStdString();
        // Either message would mean that an argument such as --ticks had been taken for a module
        // name and tried.
        EXPECT_FALSE(erreurs.contains(QLatin1String("cannot load module")) || erreurs.contains(QLatin1String("did not load")))
            << quoi.toStdString();
    }
}

// A script is read as the program reads its files: a FIFO, a device or a
// file past the cap is refused at once, never waited on or read without end.
TEST(ToolUsage, ScriptsAreRegularFilesOfBoundedSize)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("script.txt"));
    // With no writer at the other end, a blocking open of this FIFO would never return.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString grand = dir.filePath(QStringLiteral("grand.txt"));
    {
        // The inner block closes the file, so all its bytes are on disk before a tool opens it.
        QFile f(grand);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 1048577 bytes, one past 1 MiB, so the smallest size that must be refused.
        f.write(QByteArray((1 << 20) + 1, '#'));
    }
    // Two tools by three scripts, six runs in all, each expected to end in the same way.
    for (const char* outil : {"scenario", "bench"})
        for (const QString& script : {fifo, QStringLiteral("/dev/zero"), grand}) {
            QProcess p;
            // scenario takes the script as its second plain argument, bench behind --script. The
            // module named first is a real one, so the refusal is about the script.
            const QStringList args = QLatin1String(outil) == QLatin1String("scenario") ? QStringList{QStringLiteral("Fixture"), script}
                                                                                       : QStringList{QStringLiteral("Fixture"), QStringLiteral("--script"), script};
            p.start(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(outil), args);
            const bool fini = p.waitForFinished(60000);
            // Kills a stuck tool before the assertion below leaves the test, so no process stays
            // behind waiting on the FIFO.
            if (!fini) p.kill(), p.waitForFinished();
            ASSERT_TRUE(fini) << outil << " " << script.toStdString();
            // 1 and not 2: the command line is well formed, and it is the file that is refused.
            EXPECT_EQ(p.exitCode(), 1) << outil << " " << script.toStdString();
            EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains(QLatin1String("cannot read"))) << outil << " " << script.toStdString();
        }
}

}
