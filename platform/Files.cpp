/*
 * Finds and reads the program's files within set limits. readText chains the steps: resolve turns
 * a program-relative path into an absolute one or refuses it, readFile loads the bytes up to a
 * limit, and decodeUtf8 makes them text. Failures are logged and come back as an empty optional,
 * while malformed UTF-8 still yields text. The folder override is the one state shared here, and
 * it takes effect from the next path built.
 */
#include "platform/Files.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include "platform/Log.h"

namespace lab::files {

namespace {
QString& overrideDir()
{
    // Built at first use, so it is ready even for a call made during static initialisation.
    static QString dir;
    return dir;
}

void refuse(const QString& path, const QString& why)
{
    qCWarning(lcFiles).noquote() << "cannot read" << path << ":" << why;
}
}

QString programDir()
{
    if (!overrideDir().isEmpty()) return overrideDir();
    return QCoreApplication::applicationDirPath();
}

void setProgramDir(const QString& dir) { overrideDir() = QDir(dir).absolutePath(); }

QString assetsDir() { return programDir() + QStringLiteral("/assets"); }

bool inside(const QString& path, const QString& folder)
{
    const QString base = QDir::cleanPath(folder);
    // The added slash keeps sibling names apart: /opt/lab2/x starts with /opt/lab but does not lie
    // inside it.
    return QDir::cleanPath(path).startsWith(base + QLatin1Char('/'));
}

QString resolve(const QString& relative)
{
    if (relative.isEmpty() || QDir::isAbsolutePath(relative)) return {};
    const QString base = QDir::cleanPath(programDir());
    // Cleaning comes before the test, so that dot-dot parts are folded: a/../b becomes base/b and
    // passes, ../b leaves the base and is refused, and a lone dot gives the base itself, which is
    // not strictly inside.
    const QString full = QDir::cleanPath(base + QLatin1Char('/') + relative);
    if (!inside(full, base)) return {};
    return full;
}

bool isRegularFile(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<QByteArray> readFile(const QString& path, qint64 maxBytes)
{
    // Opened without blocking, so that a FIFO cannot hold the thread, then
    // checked on the open file itself.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        refuse(path, QString::fromLocal8Bit(std::strerror(errno)));
        return std::nullopt;
    }
    // Closes the descriptor on every return below, the refusals included.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        refuse(path, QStringLiteral("not a regular file"));
        return std::nullopt;
    }
    const QString tooLarge = QStringLiteral("larger than %1 bytes").arg(maxBytes);
    if (st.st_size > maxBytes) {
        refuse(path, tooLarge);
        return std::nullopt;
    }
    QByteArray bytes;
    // One byte more than measured leaves room for the read that reports the end: a 10-byte file
    // gets 11 bytes, reads 10, then reads 0 and stops without growing the buffer.
    bytes.resize(static_cast<qsizetype>(st.st_size) + 1);
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size()) {
            // The file grew since it was measured.
            if (got > maxBytes) {
                refuse(path, tooLarge);
                return std::nullopt;
            }
            // Growth stops at maxBytes + 1: that one extra byte is enough to prove the file too
            // large, and no more of it is read.
            bytes.resize(std::min<qsizetype>(bytes.size() * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (n < 0) {
            // A signal came before any data was read, so the same read is tried again.
            if (errno == EINTR) continue;
            refuse(path, QString::fromLocal8Bit(std::strerror(errno)));
            return std::nullopt;
        }
        if (n == 0) break;
        got += n;
    }
    if (got > maxBytes) {
        refuse(path, tooLarge);
        return std::nullopt;
    }
    bytes.truncate(got);
    return bytes;
}

QString decodeUtf8(const QByteArray& bytes, const QString& path)
{
    // Stateless: a sequence cut at the end counts as malformed too.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        qCWarning(lcFiles).noquote() << "invalid UTF-8 in" << path << ": read with replacement characters";
    return text;
}

std::optional<QString> readText(const QString& relative)
{
    const QString path = resolve(relative);
    if (path.isEmpty()) {
        qCWarning(lcFiles).noquote() << "refused path:" << relative;
        return std::nullopt;
    }
    auto bytes = readFile(path, kMaxTextBytes);
    if (!bytes) return std::nullopt;
    return decodeUtf8(*bytes, path);
}

}
