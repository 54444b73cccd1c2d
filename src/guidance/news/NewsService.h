#pragma once

#include "platform/backend/PlayFabModels.h"
#include "runtime/ReactiveProperty.h"

namespace Tovrik {

class GameModel;
class IPlayFabWrapper;

/// Fetches the operators' news once at each start, and keeps the time at which the player last read them.
/// That time is saved with the game being played, so an event has its own.
class NewsService {
public:
    NewsService(std::shared_ptr<GameModel> model, std::shared_ptr<IPlayFabWrapper> playFab);

    void WireData();
    void OnReceivedNews(const GetTitleNewsResult& result);
    int GetNewNewsCount() const;
    void Dispose() { lifetime.Dispose(); }

    /// Newest first. Empty until the backend has answered, and after a failure.
    std::vector<TitleNewsItem> NewsItems;
    ReactiveProperty<DateTime> LastViewedTimeStamp;

private:
    std::shared_ptr<GameModel> model;
    std::shared_ptr<IPlayFabWrapper> playFab;
    Lifetime lifetime;
};

} // namespace Tovrik
