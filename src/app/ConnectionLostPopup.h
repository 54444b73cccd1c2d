#pragma once

#include "platform/account/PlayFabOnlineController.h"

#include <memory>

namespace Tovrik {

class INavigationService;

/// The screen of `PlayFabOnlineController`, which lives below the layer that knows about modals.
class ConnectionLostPopup final : public IConnectionLostPopup {
public:
    explicit ConnectionLostPopup(std::shared_ptr<INavigationService> navigation)
        : navigation(std::move(navigation))
    {}

    void Show(const std::string& playFabId) override;

private:
    std::shared_ptr<INavigationService> navigation;
};

} // namespace Tovrik
