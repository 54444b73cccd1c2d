/*
 * Reaches the desktop through Qt and xdg-open. Two settings are kept for the whole process: who
 * opens addresses, and whether the backend is on this machine, which is assumed until
 * SetBackendUrl is called.
 */
#include "engine/Device.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QProcess>
#include <QUrl>
#include <QWindow>

namespace Tovrik::Device {
namespace {

constexpr int ALERT_MS = 3000;

std::function<void(const std::string&)> urlOpener;
bool backendIsLocal = true;

QUrl ParseUrl(std::string_view url)
{
    return QUrl(QString::fromStdString(std::string(url)));
}

} // namespace

std::string ClipboardText()
{
    return QGuiApplication::clipboard()->text().toStdString();
}

void SetClipboardText(std::string_view text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(std::string(text)));
}

bool OpenUrl(std::string_view url)
{
    const QUrl parsed = ParseUrl(url);
    // Web addresses need a host and mailto has none; other schemes, such as file, are refused.
    const bool isWeb = (parsed.scheme() == "http" || parsed.scheme() == "https") && !parsed.host().isEmpty();
    if (!parsed.isValid() || !(isWeb || parsed.scheme() == "mailto"))
        return false;

    const QString address = parsed.toString(QUrl::FullyEncoded);
    // The result tells only whether xdg-open was started, not whether a page opened.
    if (!urlOpener)
        return QProcess::startDetached("xdg-open", {address});
    urlOpener(address.toStdString());
    return true;
}

void RedirectUrls(std::function<void(const std::string&)> opener)
{
    urlOpener = std::move(opener);
}

void Vibrate()
{
    for (QWindow* window : QGuiApplication::topLevelWindows())
        window->alert(ALERT_MS);
}

bool IsNetworkReachable()
{
    // A backend on this machine needs no network; otherwise one running adapter with an address is
    // enough, loopback aside.
    return backendIsLocal || std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const auto& adapter) {
               return adapter.flags().testFlag(QNetworkInterface::IsRunning) &&
                      !adapter.flags().testFlag(QNetworkInterface::IsLoopBack) &&
                      !adapter.addressEntries().isEmpty();
           });
}

void SetBackendUrl(std::string_view url)
{
    const QString host = ParseUrl(url).host();
    // A host that is no numeric address makes a null QHostAddress, so names other than localhost
    // count as remote.
    backendIsLocal = host == "localhost" || QHostAddress(host).isLoopback();
}

} // namespace Tovrik::Device
