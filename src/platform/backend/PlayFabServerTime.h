/*
 * Adapts the wrapper's `GetTime` to the clock's two callbacks: the answer is reduced to its
 * `DateTime`, and an error is wrapped in an exception type.
 */
#pragma once

#include "core/IDateTimeService.h"
#include "platform/backend/IPlayFabWrapper.h"

#include <memory>

namespace Tovrik {

/// Lets the game's clock ask the backend for the time.
class PlayFabServerTime final : public IServerTimeSource {
public:
    explicit PlayFabServerTime(std::shared_ptr<IPlayFabWrapper> playFab) : playFab(std::move(playFab)) {}

    // The exception is a temporary that ends with the call, so `onError` must copy what it wants
    // to keep.
    void RequestServerTime(std::function<void(DateTime)> onTime,
                           std::function<void(const std::exception&)> onError) override
    {
        playFab->GetTime([onTime](const GetTimeResult& result) { onTime(result.Time); },
                         [onError](const PlayFabError& error) { onError(PlayFabErrorException(error)); });
    }

private:
    std::shared_ptr<IPlayFabWrapper> playFab;
};

} // namespace Tovrik
