/*
 * Builds a row for each news item, then marks the news as read by setting the service's
 * last-viewed time to now. The rows must come first, since each compares its item's time with the
 * old value to decide whether it shows as new.
 */
#include "guidance/news/NewsViews.h"

#include "core/IDateTimeService.h"
#include "core/NumberFormat.h"
#include "guidance/news/NewsService.h"

namespace Tovrik {
namespace {

// Chooses the date order by culture: the 5th of March starts 3/5 in en-US and 05.03 in de-DE, and
// is 05/03 for a culture outside the table.
std::string_view ShortDatePattern()
{
    static constexpr std::pair<std::string_view, std::string_view> PATTERNS[] = {
        {"en-US", "M/d/yyyy"},   {"de-DE", "dd.MM.yyyy"}, {"ru-RU", "dd.MM.yyyy"},
        {"tr-TR", "dd.MM.yyyy"}, {"ja-JP", "yyyy/MM/dd"}, {"ko-KR", "yyyy. M. d."}};
    for (const auto& [culture, pattern] : PATTERNS)
        if (culture == NumberFormat::GetCultureInfo().Name)
            return pattern;
    return "dd/MM/yyyy";
}

} // namespace

void NewsItemView::WireNews(const TitleNewsItem& item, bool isNew)
{
    txt_Title->SetText(item.Title);
    txt_Date->SetText(item.Timestamp.ToString(ShortDatePattern()));
    txt_Body->SetText(item.Body);
    go_New->SetActive(isNew);
}

void NewsView::Start()
{
    CreateNewsItems(newsService->NewsItems);
    newsService->LastViewedTimeStamp.Set(dateTimeService->UtcNow());
}

void NewsView::CreateNewsItems(const std::vector<TitleNewsItem>& items)
{
    go_Empty->SetActive(items.empty());
    for (const TitleNewsItem& item : items)
        itemTemplate->Instantiate<NewsItemView>(Trn_NewsItemParent)
            ->WireNews(item, item.Timestamp >= newsService->LastViewedTimeStamp.Value());
    Trn_NewsItemParent->RebuildLayout();
}

} // namespace Tovrik
