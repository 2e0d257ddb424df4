#include <QGuiApplication>
#include <cstdio>
#include "platform/Log.h"
#include "platform/ModuleHost.h"
#include "platform/SoundPlayer.h"
#include "platform/Stage.h"
#include "platform/StageWindow.h"

// The program: one window showing one module. With no argument it opens the
// default module; `lab MODULE` opens that module alone.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("lab"));
    const QStringList args = QGuiApplication::arguments();
    const QString module = args.size() > 1 ? args[1] : QStringLiteral("Fixture");
    if (!lab::ModuleHost::validName(module)) {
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
    lab::ModuleHost host(stage, stage.rootRef());
    host.load(module);
    window.show();
    const int rc = QGuiApplication::exec();
    host.unload();
    stage.runPosted();
    stage.setSoundSink(nullptr);
    return rc;
}
