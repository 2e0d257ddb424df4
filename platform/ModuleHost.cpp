#include "platform/ModuleHost.h"
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <algorithm>
#include <vector>
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Module.h"
#include "platform/Scope.h"
#include "platform/Stage.h"

namespace lab {

namespace {

// Whether [offset, offset + length) lies inside a file of `size` bytes.
bool within(std::uint64_t offset, std::uint64_t length, std::uint64_t size)
{
    return offset <= size && length <= size - offset;
}

// What is wrong with a shared library file before the system's loader maps
// it, or empty: the loader maps the segments its program headers name, and a
// file cut short faults (SIGBUS) where they run past its end. The section
// table, written last, shows a cut anywhere after the headers. `damaged` says
// whether the file begins as a library of this system.
QString elfFault(const QString& path, bool& damaged)
{
    damaged = false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return QString::fromLocal8Bit(std::strerror(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return QStringLiteral("not a regular file");
    const auto size = static_cast<std::uint64_t>(st.st_size);
    auto readAt = [&](void* to, std::uint64_t length, std::uint64_t offset) {
        return within(offset, length, size) &&
               ::pread(fd, to, length, static_cast<off_t>(offset)) == static_cast<ssize_t>(length);
    };
    ElfW(Ehdr) eh;
    if (!readAt(&eh, sizeof eh, 0) || std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0)
        return QStringLiteral("not a shared library");
    const unsigned char ownClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
    const unsigned char ownData = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? ELFDATA2LSB : ELFDATA2MSB;
    if (eh.e_ident[EI_CLASS] != ownClass || eh.e_ident[EI_DATA] != ownData || eh.e_type != ET_DYN)
        return QStringLiteral("not a shared library of this system");
    damaged = true;
    if (eh.e_phnum == 0 || eh.e_phentsize != sizeof(ElfW(Phdr)))
        return QStringLiteral("no program headers");
    std::vector<ElfW(Phdr)> ph(eh.e_phnum);
    if (!readAt(ph.data(), ph.size() * sizeof(ElfW(Phdr)), eh.e_phoff))
        return QStringLiteral("program headers past the end of the file");
    for (const auto& p : ph)
        if (!within(p.p_offset, p.p_filesz, size))
            return QStringLiteral("a segment runs past the end of the file (%1 bytes)").arg(size);
    if (eh.e_shoff == 0) return {};  // stripped of its section table
    if (eh.e_shentsize != sizeof(ElfW(Shdr))) return QStringLiteral("bad section headers");
    // A count of 0 there means a larger one, kept in the first header: that one is checked.
    std::vector<ElfW(Shdr)> sh(std::max<std::size_t>(eh.e_shnum, 1));
    if (!readAt(sh.data(), sh.size() * sizeof(ElfW(Shdr)), eh.e_shoff))
        return QStringLiteral("section headers past the end of the file (%1 bytes)").arg(size);
    for (const auto& s : sh)
        if (s.sh_type != SHT_NOBITS && s.sh_type != SHT_NULL && !within(s.sh_offset, s.sh_size, size))
            return QStringLiteral("a section runs past the end of the file (%1 bytes)").arg(size);
    return {};
}

}

// A module library opened by the system's loader from one exact path: no
// search, no other prefix or suffix. It stays mapped until unload() (code of
// it may still be referenced while the process ends).
class ModuleFile {
public:
    explicit ModuleFile(void* handle) : handle_(handle) {}
    ModuleFile(const ModuleFile&) = delete;
    ModuleFile& operator=(const ModuleFile&) = delete;

    // The library at `path`, or null with the reason in `error` (also in
    // `damage` when the file is not whole).
    static std::shared_ptr<ModuleFile> open(const QString& path, QString& error, QString& damage)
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
        bool damaged = false;
        error = elfFault(path, damaged);
        if (!error.isEmpty()) {
            if (damaged) damage = error;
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
    QString error, damage;
    library_ = ModuleFile::open(path, error, damage);
    if (!library_) {
        if (!damage.isEmpty()) fail(QStringLiteral("module %1 is damaged: %2: %3").arg(name_, path, damage));
        else fail(QStringLiteral("cannot load module %1: %2").arg(path, error));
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
