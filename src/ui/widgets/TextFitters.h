#pragma once

#include "engine/widgets/Label.h"

#include <limits>

namespace Tovrik {

/// Sizes its object to the text of `label`, within bounds and with padding, whenever the text or the box has
/// changed. For boxes outside a Layout, such as a speech bubble.
class RichTextFitter : public Component {
public:
    enum class Mode { None, Horizontal, Vertical, Both };

    OptionalRef<Label> Text{this, "label"};
    Setting<bool> ResizeTextObject{this, "resizeTextObject", true};
    Setting<Vector2> Padding{this, "textPadding"};
    Setting<Vector2> MaxSize{this, "maxTextSize", {1000, std::numeric_limits<float>::infinity()}};
    Setting<Vector2> MinSize{this, "minTextSize"};
    Setting<Mode> ControlAxes{this, "controlAxes", Mode::Both, {"None", "Horizontal", "Vertical", "Both"}};

    /// Fits again on the next frame; call it after changing a bound.
    virtual void Refresh() { forceRefresh = true; }
    static bool HasFlag(Mode mode, Mode flag)
    {
        return (static_cast<int>(mode) & static_cast<int>(flag)) != 0;
    }

protected:
    void Update() override;

private:
    std::string lastText;
    Mode lastControlAxes = Mode::None;
    Vector2 lastSize;
    bool forceRefresh = true;
};

/// Gives the label on its object the size of its text, within bounds. In a Layout that is its preferred size.
class RichTextSizeFitter final : public Component {
    void LateUpdate() override;
    void OnDisable() override;

    Ref<Label> label{this};
    Setting<bool> horizontalFit{this, "horizontalFit"};
    Setting<bool> verticalFit{this, "verticalFit"};
    Setting<float> minWidth{this, "minWidth"};
    Setting<float> minHeight{this, "minHeight"};
    Setting<float> maxWidth{this, "maxWidth", 1e6f};
    Setting<float> maxHeight{this, "maxHeight", 1e6f};
    Vector2 fitted{-1, -1};
};

} // namespace Tovrik
