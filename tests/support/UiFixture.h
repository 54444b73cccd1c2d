#pragma once

#include "support/ThemeFixture.h"
#include "ui/navigation/INavigationService.h"

namespace Tovrik {

/// A `ThemeFixture` in which the kit works and modals and windows can be opened. Register the components of
/// the screen under test, and bind what they inject in `container`.
class UiFixture : public ThemeFixture {
protected:
    UiFixture();

    /// Opens a modal that must open. Fill it, then call `Settle`.
    template <class T>
    Handle<T> Open(std::string_view path = T::TEMPLATE_PATH)
    {
        return *navigation->CreateModal<T>(path).OrNone();
    }
    /// Shows a window and lets it slide in.
    void OpenWindow(std::string_view path);
    /// Lets intros and outros play to their ends.
    void Settle() { Advance(0.6); }

    std::shared_ptr<INavigationService> navigation;
};

} // namespace Tovrik
