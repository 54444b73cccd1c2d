/*
 * Compares by English rules whatever the device's language; equal texts give false, as sorting
 * needs.
 */
#include "engine/Collation.h"

#include <QCollator>

namespace Tovrik {

bool SortsBeforeAsText(std::string_view a, std::string_view b)
{
    static const QCollator collator{QLocale(QLocale::English)};
    return collator.compare(QString::fromUtf8(a), QString::fromUtf8(b)) < 0;
}

} // namespace Tovrik
