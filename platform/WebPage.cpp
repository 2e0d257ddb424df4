#include "platform/WebPage.h"
#include <QDesktopServices>
#include "platform/Log.h"

namespace lab {

namespace {
std::function<bool(const QUrl&)>& opener()
{
    static std::function<bool(const QUrl&)> o;
    return o;
}
}

bool validWebAddress(const QString& address)
{
    for (QChar c : address)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool openWebPage(const QString& address)
{
    if (!validWebAddress(address)) {
        qCWarning(lcRuntime).noquote() << "refused web address" << address;
        return false;
    }
    const QUrl url(address, QUrl::StrictMode);
    if (opener()) return opener()(url);
    return QDesktopServices::openUrl(url);
}

void setWebOpener(std::function<bool(const QUrl&)> o) { opener() = std::move(o); }

}
