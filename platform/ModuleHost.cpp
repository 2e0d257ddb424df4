#include "platform/ModuleHost.h"
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <dlfcn.h>
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Module.h"
#include "platform/Scope.h"
#include "platform/Stage.h"

namespace lab {

// A module library opened by the system's loader from one exact path: no
// search, no other prefix or suffix. It stays mapped until unload() (code of
// it may still be referenced while the process ends).
class ModuleFile {
public:
    explicit ModuleFile(void* handle) : handle_(handle) {}
    ModuleFile(const ModuleFile&) = delete;
    ModuleFile& operator=(const ModuleFile&) = delete;

    // The library at `path`, or null with the reason in `error`.
    static std::shared_ptr<ModuleFile> open(const QString& path, QString& error)
    {
        if (!QFileInfo::exists(path)) {
            error = QStringLiteral("no such file");
            return nullptr;
        }
        // A FIFO or a device would hold the loader in open().
        if (!files::isRegularFile(path)) {
            error = QStringLiteral("not a regular file");
            return nullptr;
        }
        dlerror();
        void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* e = dlerror();
            error = e ? QString::fromLocal8Bit(e) : QStringLiteral("unknown error");
            return nullptr;
        }
        return std::make_shared<ModuleFile>(handle);
    }
    void* resolve(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }
    void unload()
    {
        if (handle_) dlclose(handle_);
        handle_ = nullptr;
    }

private:
    void* handle_;
};

ModuleHost::ModuleHost(Stage& stage, PropRef container) : stage_(stage), container_(std::move(container)) {}

ModuleHost::~ModuleHost() { unload(); }

bool ModuleHost::validName(const QString& name)
{
    // Anchored on the whole name: "$" alone would let a final newline through.
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-]{1,64}")));
    return re.match(name).hasMatch();
}

QString ModuleHost::libraryPath(const QString& moduleName)
{
    return files::programDir() + QStringLiteral("/modules/") + moduleName + QStringLiteral(".so");
}

void ModuleHost::load(const QString& moduleName)
{
    unload();
    name_ = moduleName;
    if (!validName(moduleName)) {
        qCWarning(lcModules).noquote() << "refused module name" << moduleName;
        state_ = State::Failed;
        return;
    }
    state_ = State::Loading;
    scope_ = std::make_unique<Scope>(stage_, moduleName);
    // The completion belongs to the module's scope: unloading first cancels it.
    stage_.post(scope_.get(), [this] { complete(); });
}

void ModuleHost::complete()
{
    const QString path = libraryPath(name_);
    QString error;
    library_ = ModuleFile::open(path, error);
    if (!library_) {
        fail(QStringLiteral("cannot load module %1: %2").arg(path, error));
        return;
    }
    auto entry = reinterpret_cast<ModuleEntry>(library_->resolve(kModuleEntryName));
    if (!entry) {
        fail(QStringLiteral("%1 is not a module: no entry point").arg(path));
        return;
    }
    if (!scope_->loadLibrary())
        qCWarning(lcModules).noquote() << "module" << name_ << "has faults in its assets";
    Module* m = nullptr;
    try {
        m = entry(*scope_);
    } catch (...) {
        m = nullptr;
    }
    if (!m) {
        fail(QStringLiteral("module %1 did not start").arg(path));
        return;
    }
    module_.reset(m);
    PropRef root = scope_->root();
    if (Prop* c = container_.get()) c->addChild(root);
    state_ = State::Running;
    stage_.setDirty();
}

void ModuleHost::fail(const QString& why)
{
    qCWarning(lcModules).noquote() << why;
    module_.reset();
    if (scope_) scope_->close();
    // The library goes once nothing of it can run.
    if (library_) {
        auto lib = std::move(library_);
        stage_.post(nullptr, [lib] { lib->unload(); });
    }
    state_ = State::Failed;
}

void ModuleHost::unload()
{
    if (state_ == State::Empty) return;
    // The unload may come from one of the module's own handlers: the
    // controller, the scope and the library go once the event under way is
    // over, the controller first (its code lives in the library).
    auto module = std::shared_ptr<Module>(std::move(module_));
    if (scope_) scope_->close();
    auto scope = std::shared_ptr<Scope>(std::move(scope_));
    auto lib = std::move(library_);
    if (module || scope || lib) {
        stage_.post(nullptr, [module = std::move(module), scope, lib]() mutable {
            module.reset();
            if (lib) lib->unload();
        });
    }
    state_ = State::Empty;
    stage_.setDirty();
}

}
