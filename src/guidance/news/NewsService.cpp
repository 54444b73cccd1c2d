/*
 * Loads the news if the client is logged in, sorts them, and counts those dated after the
 * last-viewed time. WireData starts from the time kept in the game model and then writes each
 * change back to it, so a view marks the news as read by setting the property alone.
 */
#include "guidance/news/NewsService.h"

#include "model/GameModel.h"
#include "platform/backend/IPlayFabWrapper.h"

#include <algorithm>

namespace Tovrik {
namespace {

constexpr int NEWS_COUNT = 10;

} // namespace

NewsService::NewsService(std::shared_ptr<GameModel> model, std::shared_ptr<IPlayFabWrapper> playFab)
    : model(std::move(model)), playFab(std::move(playFab))
{}

void NewsService::WireData()
{
    LastViewedTimeStamp.Set(model->ViewedNewsTime);
    if (playFab->IsClientLoggedIn())
        playFab->GetTitleNews(
            NEWS_COUNT, lifetime.Guard([this](const GetTitleNewsResult& result) { OnReceivedNews(result); }));
    LastViewedTimeStamp.Subscribe([this](DateTime time) { model->ViewedNewsTime = time; }).AddTo(lifetime);
}

void NewsService::OnReceivedNews(const GetTitleNewsResult& result)
{
    NewsItems = result.News;
    // The sort is stable, so items with equal times keep the order they came in.
    std::ranges::stable_sort(NewsItems, std::greater(), &TitleNewsItem::Timestamp);
    LastViewedTimeStamp.Set(model->ViewedNewsTime);
}

int NewsService::GetNewNewsCount() const
{
    return static_cast<int>(std::ranges::count_if(NewsItems, [this](const TitleNewsItem& item) {
        return item.Timestamp > LastViewedTimeStamp.Value();
    }));
}

} // namespace Tovrik
