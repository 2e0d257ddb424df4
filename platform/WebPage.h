#pragma once
#include <QString>
#include <QUrl>
#include <functional>

namespace lab {

// Opens a web page in the system's browser, through the desktop service and
// never a shell. Only http and https addresses without control characters
// are opened; anything else is refused and logged.
bool openWebPage(const QString& address);
bool validWebAddress(const QString& address);
// Tests replace the opener with a recorder; null restores the desktop service.
void setWebOpener(std::function<bool(const QUrl&)> opener);

}
