/*
 * Runs one script from start to finish: the arguments are checked, the fault counter is installed,
 * then a Scenario opens the module and plays the file. The exit status is 0 for success or help, 2
 * for bad usage and 1 for a failure to open, a failed run or logged faults.
 */
#include <QGuiApplication>
#include <cstdio>
#include "platform/Log.h"
#include "tools/Scenario.h"

namespace {

const char kUsage[] =
    "usage: scenario MODULE SCRIPT [--out DIR]\n"
    "Plays SCRIPT, one action a line (docs/scenarios.md), against modules/MODULE.so\n"
    "on a headless stage, or against the launcher when MODULE is \"launcher\".\n"
    "Screenshots and dumps go to DIR (default: the current folder). Exits 1 at the\n"
    "first failed line or if an authoring fault was logged.\n";

}

// scenario MODULE SCRIPT [--out DIR]: plays a script against a module, headless.
int main(int argc, char** argv)
{
    // Must come before the QGuiApplication, whose constructor chooses the platform plugin; it also
    // replaces a value inherited from the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // An option where the module or the script is expected is a mistake, not a name.
    if (args.size() < 3 || args[1].startsWith(QLatin1Char('-')) || args[2].startsWith(QLatin1Char('-'))) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    lab::installFaultCounter();
    lab::Scenario sc;
    const int outAt = args.indexOf(QStringLiteral("--out"));
    if (outAt > 0 && outAt + 1 < args.size()) sc.setOutputDir(args[outAt + 1]);
    if (!sc.open(args[1])) {
        std::fprintf(stderr, "%s\n", qPrintable(sc.error()));
        return 1;
    }
    const bool ok = sc.runFile(args[2]);
    // Printed before the result is tested, so a failed run shows its log too.
    for (const QString& l : sc.log()) std::printf("%s\n", qPrintable(l));
    if (!ok) {
        std::fprintf(stderr, "FAILED %s\n", qPrintable(sc.error()));
        return 1;
    }
    // A run that returned true can still fail here.
    if (lab::faultCount() > 0) {
        std::fprintf(stderr, "FAILED %s: %d authoring fault(s) logged\n", qPrintable(args[2]), lab::faultCount());
        return 1;
    }
    std::printf("ok %s\n", qPrintable(args[2]));
    return 0;
}
