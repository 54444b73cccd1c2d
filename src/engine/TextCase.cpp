#include "engine/TextCase.h"

#include <QString>

namespace Tovrik {
namespace {

QString Decode(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

std::string ToLower(std::string_view text)
{
    return Decode(text).toLower().toStdString();
}

std::string ToUpper(std::string_view text)
{
    return Decode(text).toUpper().toStdString();
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return Decode(a).compare(Decode(b), Qt::CaseInsensitive) == 0;
}

} // namespace Tovrik
