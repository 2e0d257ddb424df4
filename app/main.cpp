#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <memory>
#include "launcher/Lanceur.h"
#include "platform/Log.h"
#include "platform/ModuleHost.h"
#include "platform/SoundPlayer.h"
#include "platform/Stage.h"
#include "platform/StageWindow.h"

namespace {
const char kUsage[] =
    "usage: lab [MODULE]\n"
    "Starts the launcher full screen; with MODULE (AC406_Methane, AP503-SensCourant...),\n"
    "runs that module of modules/ alone in a window.\n";
}

// The program: one window. With no argument it starts the launcher, full
// screen; `lab MODULE` runs that module alone.
int main(int argc, char** argv)
{
    // Read before any window: the usage needs no display.
    if (argc > 1 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("lab"));
    // Qt has taken its own options out.
    const QStringList args = QGuiApplication::arguments();
    if (args.size() > 2 || (args.size() == 2 && args[1].startsWith(QLatin1Char('-')))) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const bool alone = args.size() > 1;
    const QString module = alone ? args[1] : QString();
    if (alone && !lab::ModuleHost::validName(module)) {
        std::fprintf(stderr, "not a module name: %s\n", qPrintable(module));
        return 2;
    }
    lab::Stage stage;
    lab::SoundPlayer sounds;
    stage.setSoundSink(&sounds);
    lab::StageWindow window(stage);
    stage.setRequestHandler([&window](const QString& command, const QString& argument) {
        if (command == QLatin1String("fullscreen")) window.setFullScreen(argument == QLatin1String("true"));
    });
    std::unique_ptr<lab::ModuleHost> host;
    std::unique_ptr<lab::lanceur::Lanceur> launcher;
    if (alone) {
        host = std::make_unique<lab::ModuleHost>(stage, stage.rootRef());
        host->load(module);
    } else {
        launcher = std::make_unique<lab::lanceur::Lanceur>(stage);
    }
    // The launcher has asked for full screen already.
    if (!window.isVisible()) window.show();
    const int rc = QGuiApplication::exec();
    launcher.reset();
    if (host) host->unload();
    stage.runPosted();
    stage.setSoundSink(nullptr);
    return rc;
}
