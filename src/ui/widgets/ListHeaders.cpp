/*
 * Translates list headings and keeps a bar above a list showing the heading that applies. Both
 * kinds of bar compare world positions on a timer tied to their lifetime, and both rely on their
 * sub-headers being stored from the top of the list to the bottom. One looks for the last heading
 * to have reached it, the other for the section body that one of its edges lies in. Each remembers
 * the label it shows, so the text is only set when that label changes.
 */
#include "ui/widgets/ListHeaders.h"

#include "runtime/Scheduler.h"
#include "ui/localization/LocalizationService.h"

#include <algorithm>
#include <limits>

namespace Tovrik {

void ListHeader::Start()
{
    if (!LocalizationToken->empty())
        Lbl_Title->SetText(Translate(*LocalizationToken));
}

// A sub-header already known keeps its place and its enabled state. `sections.empty()` is
// evaluated before the insertion, so it is true for the first one alone.
void ListSectionHeaderView::AddSubHeader(const Handle<Label>& subHeader)
{
    if (std::ranges::find(sections, subHeader, &Section::SubHeader) == sections.end())
        sections.push_back({subHeader, sections.empty()});
}

void ListSectionHeaderView::RemoveSubHeader(const Handle<Label>& subHeader)
{
    std::erase_if(sections, [&](const Section& section) { return section.SubHeader == subHeader; });
}

void ListSectionHeaderView::SetSubHeaderEnabled(const Handle<Label>& subHeader, bool enabled)
{
    if (const auto section = std::ranges::find(sections, subHeader, &Section::SubHeader);
        section != sections.end())
        section->Enabled = enabled;
}

void ListSectionHeaderView::ResetSorting()
{
    // Compares addresses, so exactly one section ends up enabled. With no sections the body never
    // runs and `front` is not called.
    for (Section& section : sections)
        section.Enabled = &section == &sections.front();
}

void ListSectionHeaderView::UpdateHeader(const Handle<Label>& subHeader)
{
    if (!subHeader || subHeader == currentHeaderText)
        return;
    currentHeaderText = subHeader;
    SetActive(true);
    targetText->SetText(subHeader->Text());
}

void ListSectionHeaderView::OnCreated()
{
    for (const Handle<Label>& subHeader : subHeaders)
        sections.push_back({subHeader});
    // A timer goes on while the bar is hidden, which `Update` would not.
    Scheduler::Interval(TimeSpan::FromSeconds(UPDATE_FREQUENCY_SEC))
        .Subscribe([this] { Poll(); })
        .AddTo(Lifetime());
}

void ListSectionHeaderView::Start()
{
    if (!sections.empty())
        UpdateHeader(sections.front().SubHeader);
}

void ListSectionHeaderView::Poll()
{
    if (sections.empty())
        return;
    const float barTop = Object().WorldRect().Top();
    // World y grows upwards, so a heading at or above the bar's top has reached it. Searching from
    // the end finds the lowest such heading: with the bar at 900 and headings at 1200, 950 and 400
    // it is the one at 950, or the one at 1200 if that is disabled.
    const auto reached = std::find_if(sections.rbegin(), sections.rend(), [barTop](const Section& section) {
        return section.Enabled && section.SubHeader &&
               section.SubHeader->Object().WorldRect().Top() >= barTop;
    });
    if (reached != sections.rend())
        return UpdateHeader(reached->SubHeader);
    // Forgetting the label matters: otherwise `UpdateHeader` would return early when the same
    // heading comes back, and the bar would stay hidden.
    SetActive(false);
    currentHeaderText = {};
}

void RichText_StickyHeaderView::UpdateHeader(const Handle<Label>& subHeader)
{
    if (!subHeader || subHeader == currentHeaderText)
        return;
    currentHeaderText = subHeader;
    targetText->SetText(subHeader->Text());
}

bool RichText_StickyHeaderView::CheckCornersInRegion(float top, float bottom, const Corners& corners)
{
    const auto within = [=](Vector2 corner) { return corner.Y >= bottom && corner.Y <= top; };
    return within(corners[0]) || within(corners[1]);
}

void RichText_StickyHeaderView::OnCreated()
{
    Scheduler::Interval(TimeSpan::FromSeconds(UPDATE_FREQUENCY_SEC))
        .Subscribe([this] { Poll(); })
        .AddTo(Lifetime());
}

void RichText_StickyHeaderView::Start()
{
    if (subHeaders.size() > 0)
        UpdateHeader(subHeaders[0]);
}

void RichText_StickyHeaderView::Poll()
{
    // Empty handles are dropped first, because the loop below reads the rectangle of each entry
    // and of its neighbour.
    std::erase(*subHeaders, Handle<Label>());
    if (subHeaders.size() == 0)
        return;
    // Once the lone heading is shown, later polls pass this line and the region test decides
    // whether the bar is visible.
    if (subHeaders.size() == 1 && subHeaders[0] != currentHeaderText)
        return UpdateHeader(subHeaders[0]);

    const Corners bar = Object().WorldCorners();
    Handle<Label> chosen;
    for (std::size_t index = 0; index < subHeaders.size() && !chosen; ++index) {
        // A body ends at the top of the next heading, and the last one has no lower end. With one
        // heading's bottom at 800 and the next one's top at 300, a bar from 780 to 820 belongs to
        // the first, as its lower edge lies between.
        const float bottom = index + 1 < subHeaders.size() ? subHeaders[index + 1]->Object().WorldRect().Top()
                                                           : std::numeric_limits<float>::lowest();
        if (CheckCornersInRegion(subHeaders[index]->Object().WorldRect().Bottom(), bottom, bar))
            chosen = subHeaders[index];
    }
    // With nothing chosen, `UpdateHeader` returns early and keeps both text and label, so showing
    // the bar again is enough when the same section returns.
    SetActive(static_cast<bool>(chosen));
    UpdateHeader(chosen);
}

} // namespace Tovrik
