#pragma once

#include "engine/Component.h"
#include "engine/Template.h"

#include <vector>

namespace Tovrik {

namespace Detail {
std::vector<Handle<SceneObject>> FillGridRow(SceneObject& row, const Template& element,
                                             const Handle<SceneObject>& container, float spacing,
                                             Vector2 customSize);
}

/// The base of a list row that shows equally sized elements side by side. `T` is the elements' component.
template <class T>
class GridRowViewBase : public Component {
public:
    /// Moves the row into `container` and gives it as many elements as fit across that. A custom size that
    /// is not positive leaves it to the template. Throws `SceneError` if not even one fits.
    void Init(const Template& element, const Handle<SceneObject>& container, float spacing,
              float customElementWidth = 0, float customElementHeight = 0)
    {
        const auto made = Detail::FillGridRow(Object(), element, container, spacing,
                                              {customElementWidth, customElementHeight});
        elementViews.clear();
        for (const Handle<SceneObject>& object : made)
            elementViews.push_back(object->template Require<T>());
    }

    /// Those that `Init` made, else those that the row's template brought.
    const std::vector<Handle<T>>& ElementViews()
    {
        if (elementViews.empty())
            elementViews = Object().template GetAllInChildren<T>();
        return elementViews;
    }
    int NumElements() { return static_cast<int>(ElementViews().size()); }

private:
    std::vector<Handle<T>> elementViews;
};

} // namespace Tovrik
