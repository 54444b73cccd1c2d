/*
 * Measures where a list's headers stand, pins copies of them near the top of the viewport and
 * steers the scroll view towards a chosen one. LateUpdate drives this: it remeasures if a size or
 * the child count has changed, moves a pending journey on by one step, then places overlays and
 * updates visibility from the resulting positions. ScrollTo with an id records the journey that
 * later frames carry out. Overlays outlive the models, which are rebuilt at each measurement.
 */
#include "store/views/ListHeaderGroup.h"

#include "runtime/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace Tovrik {
namespace {

/// Of the way that is left, a second.
constexpr float EASING_RATE = 5;
/// Of the whole list, a second.
constexpr float SEARCH_SPEED = 1;

float EndOf(ListHeaderGroup::ScrollDirection direction)
{
    return direction == ListHeaderGroup::ScrollDirection::Up ? 1 : 0;
}

} // namespace

void HeaderModel::UpdateVisibility(const Rect& viewport)
{
    if (!visibility.HasObservers() || !Header)
        return;
    const Rect header = Header->Object().WorldRect();
    // World Y grows upwards. With a viewport from 0 to 1000, a header from 1010 to 1110 is Above,
    // one from -120 to -20 is Below, and one partly inside is Visible.
    if (header.Bottom() > viewport.Top())
        visibility.Set(HeaderVisibility::Above);
    else
        visibility.Set(header.Top() < viewport.Bottom() ? HeaderVisibility::Below
                                                        : HeaderVisibility::Visible);
}

void ListHeaderGroup::ScrollTo(const std::string& headerId, ScrollDirection direction)
{
    Scroll().StopMovement();
    journey = {headerId, direction};
    if (const auto model = TryGetHeaderModel(headerId); model && !model->Header->Object().IsActive())
        CompleteScrolling();
}

void ListHeaderGroup::ScrollTo(ScrollDirection direction)
{
    Scroll().StopMovement();
    Scroll().SetVerticalNormalizedPosition(EndOf(direction));
    // The position is already at the end, but a journey with an empty id, which no model has, lets
    // LateUpdate signal completion.
    if (!overlays.empty())
        journey = {"", direction};
}

std::shared_ptr<HeaderModel> ListHeaderGroup::TryGetHeaderModel(const std::string& headerId) const
{
    for (const auto& model : headerModels)
        if (model->Header && *model->Header->Id == headerId)
            return model;
    return nullptr;
}

void ListHeaderGroup::SetOverlayDrawPriority(const std::string& headerId, int priority)
{
    overlayDrawPriorities[headerId] = priority;
    // Overlays come after the children counted before the first of them was made: with 3 of those,
    // priority 2 gives index 5.
    if (const auto found = overlays.find(headerId); found != overlays.end())
        found->second->SetSiblingIndex(priority + *initialViewportChildCount);
}

void ListHeaderGroup::LateUpdate()
{
    if (Object().Size() != contentSize || Scroll().Object().Size() != viewportSize ||
        Object().Children().size() != childCount)
        UpdateHeaders();
    if (journey)
        ContinueScrolling();

    const Rect viewport = Scroll().Object().WorldRect();
    for (const auto& model : headerModels) {
        PlaceOverlay(*model, viewport);
        model->UpdateVisibility(viewport);
    }
}

void ListHeaderGroup::UpdateHeaders()
{
    Object().RebuildLayout();
    contentSize = Object().Size();
    viewportSize = Scroll().Object().Size();
    childCount = Object().Children().size();
    if (!initialViewportChildCount)
        initialViewportChildCount = static_cast<int>(Scroll().Object().Children().size());

    for (const auto& [id, copy] : overlays)
        copy->SetActive(false);
    headerModels.clear();
    const float scrollable = contentSize.Y - viewportSize.Y;
    for (const Handle<ListHeader>& header : Object().GetAllInChildren<ListHeader>()) {
        if (header->Id->empty() || header->Object().Name().find("_FreeElement") != std::string::npos)
            continue;
        const float depth = Object().WorldRect().Top() - header->Object().WorldRect().Top();
        // With content 3000 high and a viewport of 1000, 2000 can scroll: a header 500 down gets 1
        // - 500 / 2000 = 0.75, and one 2400 down is clamped to 0, as the list can't scroll that
        // far.
        const float position = scrollable > 0 ? std::clamp(1 - depth / scrollable, 0.f, 1.f) : 1;
        headerModels.push_back(std::make_shared<HeaderModel>(header, position));
        if (!overlays.contains(header->Id))
            CreateOverlay(*header);
        overlays[header->Id]->SetWidth(viewportSize.X);
    }
    headersUpdated.OnNext();
}

void ListHeaderGroup::CreateOverlay(const ListHeader& header)
{
    const Handle<SceneObject> copy = overlay->Instantiate(Scroll().Viewport());
    copy->SetName(*header.Id + "Overlay");
    for (const std::string& property : overlayProperties)
        copy->SetProperty(property, header.Object().Property(property));
    copy->Require<ListHeader>()->LocalizationToken = *header.LocalizationToken;
    overlays[header.Id] = copy;
    if (const auto priority = overlayDrawPriorities.find(header.Id); priority != overlayDrawPriorities.end())
        SetOverlayDrawPriority(header.Id, priority->second);
}

void ListHeaderGroup::PlaceOverlay(const HeaderModel& model, const Rect& viewport) const
{
    if (!model.Header)
        return;
    SceneObject& copy = *overlays.at(model.Header->Id);
    const Rect header = model.Header->Object().WorldRect();
    // With the viewport's top at 1000, a padding of 20 and a copy 100 high, pinnedTop is 980. A
    // header top at 900 is above 880, so the copy shows, level with the header and centred at 850;
    // for a top at 1200 it stays pinned, centred at 930.
    const float pinnedTop = viewport.Top() - topPadding;
    copy.SetActive(model.Header->Object().IsActive() && header.Top() > pinnedTop - copy.Height());
    if (copy.IsActiveSelf())
        copy.SetPosition({viewport.Center().X, std::min(header.Top(), pinnedTop) - copy.Height() / 2});
}

void ListHeaderGroup::ContinueScrolling()
{
    const auto model = TryGetHeaderModel(journey->HeaderId);
    if ((model && !model->Header->Object().IsActive()) || contentSize.Y <= viewportSize.Y)
        return CompleteScrolling();

    // A header may turn up during the search, once remeasuring gives it a model; from then on its
    // own position is the target.
    const float target = model ? model->NormalizedPosition : EndOf(journey->Direction);
    const float position = Scroll().VerticalNormalizedPosition();
    const float way = target - position;
    if (std::abs(way) <= EPSILON) {
        Scroll().SetVerticalNormalizedPosition(target);
        return CompleteScrolling();
    }
    const auto seconds = static_cast<float>(Scheduler::DeltaTime().TotalSeconds());
    // With 0.4 to go and a frame of 0.02 seconds, easing moves 0.04 and searching 0.02. The cap at
    // 1 keeps a frame longer than 0.2 seconds from overshooting.
    const float step = model ? way * std::min(EASING_RATE * seconds, 1.f)
                             : std::clamp(way, -SEARCH_SPEED * seconds, SEARCH_SPEED * seconds);
    Scroll().SetVerticalNormalizedPosition(position + step);
}

void ListHeaderGroup::CompleteScrolling()
{
    // Cleared before the signal, so that a listener can start another journey without losing it
    // here.
    journey.reset();
    completedScrolling.OnNext();
}

} // namespace Tovrik
