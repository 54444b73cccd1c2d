/*
 * Looks a property up by name and removes its binding before the write, so the binding cannot
 * replace the value.
 */
#include "engine/widgets/qt/ItemProperty.h"

#include "engine/qt/QtInternals.h"

namespace Tovrik {

void Assign(QQuickItem& item, const char* property, const QVariant& value)
{
    const QMetaObject& type = *item.metaObject();
    const int index = type.indexOfProperty(property);
    QtInternals::RemoveBinding(item, index);
    type.property(index).write(&item, value);
}

} // namespace Tovrik
