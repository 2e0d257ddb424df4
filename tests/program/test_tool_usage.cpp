#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace {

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
    const Appel appels[] = {
        {"scenario", {QStringLiteral("--help")}, 0, true},
        {"scenario", {QStringLiteral("-h")}, 0, true},
        {"scenario", {QStringLiteral("launcher"), QStringLiteral("--help")}, 0, true},
        {"scenario", {QStringLiteral("--out"), QStringLiteral("x"), QStringLiteral("y")}, 2, false},
        {"scenario", {QStringLiteral("launcher")}, 2, false},
        {"bench", {QStringLiteral("--help")}, 0, true},
        {"bench", {QStringLiteral("--ticks"), QStringLiteral("500")}, 2, false},
        {"bench", {}, 2, false},
    };
    for (const Appel& a : appels) {
        const QString chemin = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(a.outil);
        ASSERT_TRUE(QFileInfo::exists(chemin)) << chemin.toStdString();
        QProcess p;
        p.start(chemin, a.arguments);
        ASSERT_TRUE(p.waitForFinished(60000)) << a.outil;
        const QString quoi = QStringLiteral("%1 %2").arg(QLatin1String(a.outil), a.arguments.join(QLatin1Char(' ')));
        EXPECT_EQ(p.exitCode(), a.code) << quoi.toStdString();
        const QString sortie = QString::fromUtf8(p.readAllStandardOutput());
        const QString erreurs = QString::fromUtf8(p.readAllStandardError());
        EXPECT_TRUE((a.surSortie ? sortie : erreurs).startsWith(QStringLiteral("usage: %1 MODULE").arg(QLatin1String(a.outil))))
            << quoi.toStdString() << "\n" << sortie.toStdString() << erreurs.toStdString();
        EXPECT_FALSE(erreurs.contains(QLatin1String("cannot load module")) || erreurs.contains(QLatin1String("did not load")))
            << quoi.toStdString();
    }
}

}
