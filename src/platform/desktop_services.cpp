#include "platform/desktop_services.h"

#include "qt_text/qt_text.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

namespace kolv {

bool openAddress(const std::string& address)
{
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    // Only web addresses: a credit label must not be able to open a local program.
    if (!url.isValid()
        || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return false;
    return QDesktopServices::openUrl(url);
}

bool openFile(const std::string& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fileNameText(path)));
}

}  // namespace kolv
