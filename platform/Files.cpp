#include "platform/Files.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "platform/Log.h"

namespace lab::files {

namespace {
QString& overrideDir()
{
    static QString dir;
    return dir;
}
}

QString programDir()
{
    if (!overrideDir().isEmpty()) return overrideDir();
    return QCoreApplication::applicationDirPath();
}

void setProgramDir(const QString& dir) { overrideDir() = QDir(dir).absolutePath(); }

QString assetsDir() { return programDir() + QStringLiteral("/assets"); }

QString resolve(const QString& relative)
{
    if (relative.isEmpty() || QDir::isAbsolutePath(relative)) return {};
    const QString base = QDir::cleanPath(programDir());
    const QString full = QDir::cleanPath(base + QLatin1Char('/') + relative);
    if (!full.startsWith(base + QLatin1Char('/'))) return {};
    return full;
}

std::optional<QString> readText(const QString& relative)
{
    const QString path = resolve(relative);
    if (path.isEmpty()) {
        qCWarning(lcFiles).noquote() << "refused path:" << relative;
        return std::nullopt;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        qCWarning(lcFiles).noquote() << "cannot read" << path << ":" << f.errorString();
        return std::nullopt;
    }
    return QString::fromUtf8(f.readAll());
}

}
