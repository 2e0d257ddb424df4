#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include "platform/Handle.h"
#include "platform/TestKit.h"

namespace lab {

class Stage;
class ModuleHost;
namespace lanceur {
class Lanceur;
}

// Runs a module headless from a text script of pointer actions, ticks and
// expectations (docs/scenarios.md). The module name "launcher" runs the
// launcher itself: paths start at its root, "module" names the root of the
// module running in its newest host, and web pages are recorded, not opened.
class Scenario {
public:
    Scenario();
    ~Scenario();
    // Loads modules/<module>.so beside the program into a headless stage,
    // or starts the launcher for "launcher".
    bool open(const QString& module);
    // Runs every line; stops at the first failure. `name` labels messages.
    bool run(const QString& script, const QString& name);
    bool runFile(const QString& path);
    void setOutputDir(const QString& dir) { out_ = dir; }
    // What went wrong, with the line ("shot.txt:12: expected ...").
    const QString& error() const { return error_; }
    // Lines of output from dump and info messages.
    const QStringList& log() const { return log_; }
    Stage& stage() { return *stage_; }
    // What the module's frames asked to play (nothing is heard).
    const SoundRecorder& sounds() const { return sounds_; }
    PropRef find(const QString& path) const;
    ModuleHost& host() { return *host_; }
    // The launcher, when the scenario runs it; null otherwise.
    lanceur::Lanceur* launcher() const { return launcher_.get(); }

private:
    bool step(const QStringList& words, const QString& rest);
    bool expect(const QString& path, const QString& property, const QString& value);
    QString property(const QString& path, const QString& property, bool& known) const;
    SoundRecorder sounds_;
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<ModuleHost> host_;
    std::unique_ptr<lanceur::Lanceur> launcher_;
    // The host whose module `stage module` and paths under "module" name.
    ModuleHost* currentHost() const;
    QString lastWebPage_;
    int fullScreenRequests_ = 0;
    QString out_ = QStringLiteral(".");
    QString error_;
    QStringList log_;
};

}
