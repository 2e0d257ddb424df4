#include <QGuiApplication>
#include <cstdio>
#include "platform/Log.h"
#include "tools/Scenario.h"

// scenario MODULE SCRIPT [--out DIR]: plays a script against a module, headless.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: scenario MODULE SCRIPT [--out DIR]\n");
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
    for (const QString& l : sc.log()) std::printf("%s\n", qPrintable(l));
    if (!ok) {
        std::fprintf(stderr, "FAILED %s\n", qPrintable(sc.error()));
        return 1;
    }
    if (lab::faultCount() > 0) {
        std::fprintf(stderr, "FAILED %s: %d authoring fault(s) logged\n", qPrintable(args[2]), lab::faultCount());
        return 1;
    }
    std::printf("ok %s\n", qPrintable(args[2]));
    return 0;
}
