#include "engine/DesktopNotice.h"

#include <QProcess>

namespace Tovrik {

bool ShowDesktopNotice(const std::string& title, const std::string& body)
{
    // Notification services read the body as markup.
    return QProcess::startDetached("notify-send", {"--app-name=Tovrik", "--", QString::fromStdString(title),
                                                   QString::fromStdString(body).toHtmlEscaped()});
}

} // namespace Tovrik
