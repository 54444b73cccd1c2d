#pragma once

#include "support/EngineFixture.h"
#include "ui/theme/ThemeService.h"

namespace Tovrik {

/// An `EngineFixture` with the English strings, the icons, the sounds and the evergreen theme loaded, and
/// their services bound in `container`. A missing token or theme asset counts as a problem.
///
/// The theme is loaded in `SetUp`, so a derived fixture may bind its own `GameModel` first (`TestGame
/// game{container};`) and choose another `themeId`.
class ThemeFixture : public EngineFixture {
protected:
    ThemeFixture();
    ~ThemeFixture() override;
    void SetUp() override;

    /// Adds tokens ("a.b = Text" lines) to the English table of this test.
    void AddStrings(std::string_view lines);

    /// Empty for a service that has not loaded any theme.
    std::string themeId = ThemeService::EVERGREEN;
    std::shared_ptr<ThemeService> theme;
};

} // namespace Tovrik
