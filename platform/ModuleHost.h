#pragma once
#include <QString>
#include <memory>
#include "platform/Handle.h"

namespace lab {

class ModuleFile;

class Module;
class Scope;
class Stage;

// Loads one module library into a container prop, runs it, and unloads it
// with everything its scope owns. The library file is exactly
// modules/<Name>.so beside the program, a regular file; no other name is tried.
class ModuleHost {
public:
    enum class State { Empty, Loading, Running, Failed };

    ModuleHost(Stage& stage, PropRef container);
    ~ModuleHost();
    ModuleHost(const ModuleHost&) = delete;
    ModuleHost& operator=(const ModuleHost&) = delete;

    // Starts loading; the module is built and shown by a later completion
    // event. A host takes one module: a second load unloads the first.
    void load(const QString& moduleName);
    // Unloads the module (or cancels a pending load). Nothing of it runs after.
    void unload();

    State state() const { return state_; }
    const QString& moduleName() const { return name_; }
    Scope* scope() const { return scope_.get(); }
    Module* module() const { return module_.get(); }
    PropRef container() const { return container_; }

    // Module names are letters, digits, '_' and '-' only.
    static bool validName(const QString& name);
    static QString libraryPath(const QString& moduleName);

private:
    void complete();
    void fail(const QString& why);

    Stage& stage_;
    PropRef container_;
    QString name_;
    State state_ = State::Empty;
    std::unique_ptr<Scope> scope_;
    std::unique_ptr<Module> module_;
    std::shared_ptr<ModuleFile> library_;
};

}
