#pragma once

#include "engine/widgets/Button.h"

#include <string>
#include <string_view>

namespace Tovrik {

/// One line of plain text that the player types.
class TextField : public Selectable {
public:
    std::string Text() const;
    void SetText(std::string_view text);
    Observable<std::string> ValueChanged() const { return valueChanged; }
    /// The text when Return is pressed or the field loses the keyboard.
    Observable<std::string> EditEnded() const { return editEnded; }

    void Focus();
    bool IsFocused() const;

protected:
    void OnCreated() override;
    void OnClicked() override { Focus(); }

private:
    Subject<std::string> valueChanged;
    Subject<std::string> editEnded;
};

} // namespace Tovrik
