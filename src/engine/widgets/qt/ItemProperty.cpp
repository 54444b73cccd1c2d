#include "engine/widgets/qt/ItemProperty.h"

#include <QtQml/private/qqmlproperty_p.h>
#include <QtQml/private/qqmlpropertyindex_p.h>

namespace Tovrik {

void Assign(QQuickItem& item, const char* property, const QVariant& value)
{
    const QMetaObject& type = *item.metaObject();
    const int index = type.indexOfProperty(property);
    QQmlPropertyPrivate::removeBinding(&item, QQmlPropertyIndex(index));
    type.property(index).write(&item, value);
}

} // namespace Tovrik
