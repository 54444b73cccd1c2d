/*
 * Each call asks Qt afresh and converts its QString to UTF-8; nothing is kept between calls.
 */
#include "engine/DeviceInfo.h"

#include <QLocale>
#include <QSysInfo>

namespace Tovrik::DeviceInfo {

std::string Model()
{
    return "Desktop (" + QSysInfo::currentCpuArchitecture().toStdString() + ")";
}

std::string OperatingSystem()
{
    return (QSysInfo::productType() + ' ' + QSysInfo::productVersion()).toStdString();
}

std::string CountryCode()
{
    return QLocale::territoryToCode(QLocale::system().territory()).toStdString();
}

std::string LanguageCode()
{
    const QLocale::Language language = QLocale::system().language();
    // Without a language setting Qt reports the C locale, whose code would be "C" rather than
    // empty.
    return language == QLocale::C ? "" : QLocale::languageToCode(language).toStdString();
}

} // namespace Tovrik::DeviceInfo
