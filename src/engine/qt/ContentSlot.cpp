/*
 * Gives sibling Behaviours and animations to `owner`, if one is set.
 */
#include "engine/qt/ContentSlot.h"

#include "engine/qt/QmlRuntime.h"

namespace Tovrik {

void ContentSlot::componentComplete()
{
    // A copy, because `setParent` changes the parent's own list during the loop.
    const QObjectList siblings = parent()->children();
    for (QObject* sibling : siblings)
        if (owner && (qobject_cast<Behaviour*>(sibling) || sibling->inherits("QQuickAbstractAnimation")))
            sibling->setParent(owner);
}

} // namespace Tovrik
