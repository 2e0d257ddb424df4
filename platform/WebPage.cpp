/*
 * Checks a web address and passes it to a replaceable opener, or to the desktop's browser when
 * none is set.
 */
#include "platform/WebPage.h"
#include <QDesktopServices>
#include "platform/Log.h"

namespace lab {

namespace {
std::function<bool(const QUrl&)>& opener()
{
    // One shared slot, empty until setWebOpener() fills it.
    static std::function<bool(const QUrl&)> o;
    return o;
}
}

bool validWebAddress(const QString& address)
{
    // Control characters (C0, DEL and C1, NEL among them) and the Unicode line
    // and paragraph separators.
    for (QChar c : address) {
        // Tested on the raw text, before QUrl parses it.
        const QChar::Category k = c.category();
        if (k == QChar::Other_Control || k == QChar::Separator_Line || k == QChar::Separator_Paragraph) return false;
    }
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
    // The opener's own result is returned, so false can also mean that opening failed.
    if (opener()) return opener()(url);
    return QDesktopServices::openUrl(url);
}

void setWebOpener(std::function<bool(const QUrl&)> o) { opener() = std::move(o); }

}
