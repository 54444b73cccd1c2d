/*
 * Fills a row with as many copies of an element as its container has room for, and returns them
 * from left to right. The row gets its exact width before the copies are anchored, since their
 * anchors are fractions of it.
 */
#include "ui/widgets/GridRowViewBase.h"

namespace Tovrik {

std::vector<Handle<SceneObject>> Detail::FillGridRow(SceneObject& row, const Template& element,
                                                     const Handle<SceneObject>& container, float spacing,
                                                     Vector2 customSize)
{
    if (!element)
        throw SceneError("The element template of a grid row must have a rectangle");
    const Vector2 natural = element.Size();
    const float width = customSize.X > 0 ? customSize.X : natural.X;
    const float height = customSize.Y > 0 ? customSize.Y : natural.Y;
    // The step divides below, and a negative spacing can use up the width: 100 with a spacing of
    // -100 would divide by zero.
    if (width <= 0 || width + spacing <= 0)
        throw SceneError("The element template of a grid row must have a width");
    if (width > container->Width())
        throw SceneError("The element template's width must be smaller than the container's width");

    const float step = width + spacing;
    // The last element needs no gap after it, hence the added spacing: 320 across with width 100
    // and spacing 10 gives 330 / 110 = 3, and a row of 320.
    const int count = std::max(static_cast<int>((container->Width() + spacing) / step), 1);
    const float rowWidth = static_cast<float>(count) * step - spacing;
    if (row.Parent() != container)
        row.SetParent(container);
    row.SetPivot({0.5f, 1});
    row.SetSize({rowWidth, height});

    std::vector<Handle<SceneObject>> elements;
    for (int column = 0; column < count; ++column) {
        const Handle<SceneObject> made = element.Instantiate(row);
        // The column's centre as a fraction of the row: with those numbers column 1 gives (50 +
        // 110) / 320 = 0.5.
        const Vector2 anchor{(width / 2 + static_cast<float>(column) * step) / rowWidth, 1};
        made->SetPivot({0.5f, 1});
        made->SetAnchors(anchor, anchor);
        made->SetAnchoredPosition({});
        elements.push_back(made);
    }
    return elements;
}

} // namespace Tovrik
