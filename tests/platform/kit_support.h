#pragma once
// Shared helpers for the runtime tests: the fixture module on a headless
// stage, throw-away asset folders, captured log lines and event logs.
#include <gtest/gtest.h>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Stage.h"
#include "platform/TestKit.h"
#include "tests/fixture/FixtureModule.h"

namespace labtest {

// A module folder written by a test under the program's assets folder, removed
// afterwards. Art of the fixture is reached as ../Fixture/<file>.svg.
class AssetDir {
public:
    AssetDir(QString module, const QString& library, const std::map<QString, QByteArray>& extra = {})
        : module_(std::move(module))
    {
        dir_ = lab::files::assetsDir() + QLatin1Char('/') + module_;
        QDir(dir_).removeRecursively();
        QDir().mkpath(dir_);
        write(QStringLiteral("library.txt"), library.toUtf8());
        for (const auto& [name, bytes] : extra) write(name, bytes);
    }
    ~AssetDir() { QDir(dir_).removeRecursively(); }
    AssetDir(const AssetDir&) = delete;
    AssetDir& operator=(const AssetDir&) = delete;

    const QString& module() const { return module_; }
    QString libraryPath() const { return QDir::cleanPath(dir_ + QStringLiteral("/library.txt")); }

private:
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir_ + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
        f.write(bytes);
    }
    QString module_;
    QString dir_;
};

// A module name unique to the running test.
inline QString uniqueModule()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    QString name = QStringLiteral("T_%1_%2").arg(QString::fromUtf8(info->test_suite_name()), QString::fromUtf8(info->name()));
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return name;
}

// Collects the messages logged while it lives, and passes them on (so that the
// fault counter still sees them).
class LogCapture {
public:
    LogCapture()
    {
        current() = this;
        previous_ = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(previous_);
        current() = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QStringList& lines() const { return lines_; }
    bool contains(const QString& part) const
    {
        for (const QString& l : lines_)
            if (l.contains(part)) return true;
        return false;
    }
    std::string all() const { return lines_.join(QLatin1Char('\n')).toStdString(); }

private:
    static LogCapture*& current()
    {
        static LogCapture* c = nullptr;
        return c;
    }
    static void handler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
    {
        if (LogCapture* c = current()) {
            c->lines_ << msg;
            if (c->previous_) c->previous_(type, ctx, msg);
        }
    }
    QtMessageHandler previous_ = nullptr;
    QStringList lines_;
};

// Base of test fixtures: remembers the fault count and, unless a test expects
// faults, checks at the end that none was logged.
class Faultless : public ::testing::Test {
protected:
    void SetUp() override { faults_ = lab::faultCount(); }
    void TearDown() override
    {
        EXPECT_EQ(lab::faultCount(), faults_) << "unexpected lab.* warnings";
    }
    int newFaults() const { return lab::faultCount() - faults_; }
    // A test that provoked faults on purpose checks them, then calls this.
    void acceptFaults() { faults_ = lab::faultCount(); }

    int faults_ = 0;
};

// The fixture module opened on a headless stage, on its first screen.
class FixtureCase : public Faultless {
protected:
    void SetUp() override
    {
        Faultless::SetUp();
        kit.open(QStringLiteral("Fixture"), [&](lab::Scope& s) { module = std::make_unique<FixtureModule>(s); });
        ASSERT_TRUE(module);
        ASSERT_TRUE(module->root);
        ASSERT_EQ(kit.find(QString()).get(), module->root.get());
        ASSERT_TRUE(module->root->onStage());
    }
    void TearDown() override
    {
        kit.close();
        module.reset();
        Faultless::TearDown();
    }
    lab::Prop& root() { return *module->root; }
    lab::Stage& stage() { return kit.stage(); }
    // Clicks a prop by path and checks it was there.
    void clickOn(const char* path) { ASSERT_TRUE(kit.clickOn(QString::fromUtf8(path))) << path; }
    void toScreen2() { clickOn("btOption"); ASSERT_EQ(module->screen, 2); }
    void toScreen3() { toScreen2(); clickOn("btSuite"); ASSERT_EQ(module->screen, 3); }

    lab::TestKit kit;
    std::unique_ptr<FixtureModule> module;
};

// Records named events in order.
struct EventLog {
    std::vector<std::string> seen;
    lab::HandlerFn note(std::string what)
    {
        return [this, what](lab::Event&) { seen.push_back(what); };
    }
    lab::HandlerKey key(const std::string& tag) const { return lab::HandlerKey::named(this, tag); }
    // Attaches a handler that notes "<tag>" under the key <tag>.
    void attach(lab::Prop& p, lab::EventType t, const std::string& tag) { p.on(t, key(tag), note(tag)); }
    std::string joined() const
    {
        std::string s;
        for (const auto& w : seen) s += (s.empty() ? "" : " ") + w;
        return s;
    }
    void clear() { seen.clear(); }
};

inline QColor pixel(const QImage& img, int x, int y) { return QColor::fromRgb(img.pixel(x, y)); }

// Pixels in a stage rectangle whose colour is darker than `below` on every channel.
inline int darkPixels(const QImage& img, const QRect& r, int below = 140)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            QColor c = pixel(img, x, y);
            if (c.red() < below && c.green() < below && c.blue() < below) ++n;
        }
    return n;
}

// Pixels in a stage rectangle that are not plain white.
inline int inkedPixels(const QImage& img, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((img.pixel(x, y) & 0xffffff) != 0xffffff) ++n;
    return n;
}

// A FIFO at a path, removed afterwards. Whoever opens it to read without
// care blocks until a writer comes: after two seconds a watchdog opens the
// other end (and closes it), so that a faulty reader fails instead of hanging.
class Fifo {
public:
    explicit Fifo(QString path) : path_(std::move(path))
    {
        ok_ = ::mkfifo(QFile::encodeName(path_).constData(), 0600) == 0;
        if (ok_) watchdog_ = std::thread([this] { watch(); });
    }
    ~Fifo()
    {
        stop_ = true;
        if (watchdog_.joinable()) watchdog_.join();
        ::unlink(QFile::encodeName(path_).constData());
    }
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;
    bool ok() const { return ok_; }
    const QString& path() const { return path_; }
    // Whether someone had opened it to read and waited on it.
    bool waitedOn() const { return waitedOn_; }

private:
    void watch()
    {
        const auto start = std::chrono::steady_clock::now();
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (std::chrono::steady_clock::now() - start < std::chrono::seconds(2)) continue;
            // Succeeds only while a reader has it open.
            const int fd = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                waitedOn_ = true;
                ::close(fd);
            }
        }
    }
    QString path_;
    bool ok_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<bool> waitedOn_{false};
    std::thread watchdog_;
};

// A symbolic link, removed afterwards.
class Link {
public:
    Link(const QString& target, QString path) : path_(std::move(path)) { ok_ = QFile::link(target, path_); }
    ~Link() { QFile::remove(path_); }
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    bool ok() const { return ok_; }
    const QString& path() const { return path_; }

private:
    QString path_;
    bool ok_ = false;
};

// A throw-away program folder (modules/, assets/, xml/) that the runtime
// reads from while it lives; the previous one comes back afterwards.
class TempProgramDir {
public:
    TempProgramDir() : previous_(lab::files::programDir())
    {
        for (const char* d : {"modules", "assets", "xml"}) QDir().mkpath(dir_.path() + QLatin1Char('/') + QLatin1String(d));
        lab::files::setProgramDir(dir_.path());
    }
    ~TempProgramDir() { lab::files::setProgramDir(previous_); }
    TempProgramDir(const TempProgramDir&) = delete;
    TempProgramDir& operator=(const TempProgramDir&) = delete;
    QString path(const QString& relative) const { return dir_.path() + QLatin1Char('/') + relative; }
    // The folder the program was run from.
    const QString& previous() const { return previous_; }
    bool write(const QString& relative, const QByteArray& bytes) const
    {
        QFile f(path(relative));
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    }

private:
    QTemporaryDir dir_;
    QString previous_;
};

}
