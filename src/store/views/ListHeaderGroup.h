#pragma once

#include "engine/Template.h"
#include "engine/widgets/ScrollView.h"
#include "runtime/ReactiveProperty.h"
#include "runtime/Subject.h"
#include "ui/widgets/ListHeaders.h"

#include <map>

namespace Tovrik {

enum class HeaderVisibility { None, Below, Visible, Above };

/// Where one header stands in its list.
class HeaderModel {
public:
    HeaderModel(Handle<ListHeader> header, float position)
        : Header(std::move(header)), NormalizedPosition(position)
    {}

    const Handle<ListHeader> Header;
    /// The scroll position, 1 at the top, at which the header stands at the top of the viewport.
    const float NormalizedPosition;

    /// Worked out only while somebody listens.
    Observable<HeaderVisibility> Visibility() const { return visibility; }
    void UpdateVisibility(const Rect& viewport);

private:
    ReactiveProperty<HeaderVisibility> visibility;
};

/// Makes the section headers of a scrolling list sticky, and scrolls to one by its id. It sits on the list's
/// content. Each header has an overlay in the viewport, made from the template `overlay`, which takes over
/// as the header nears the top and then stays there, under those of later headers.
class ListHeaderGroup final : public Component {
public:
    enum class ScrollDirection { Down, Up };

    /// How near the scroll position must come to count as arrived.
    static constexpr float EPSILON = 0.001f;

    /// While the list has no such header it is searched for in `direction`, as far as the end.
    void ScrollTo(const std::string& headerId, ScrollDirection direction);
    /// Jumps to that end.
    void ScrollTo(ScrollDirection direction);
    /// Null for an unknown id. Models are replaced at each `HeadersUpdated`.
    std::shared_ptr<HeaderModel> TryGetHeaderModel(const std::string& headerId) const;
    void SetOverlayDrawPriority(const std::string& headerId, int priority);

    /// Also at once for a header that is hidden.
    Observable<Unit> OnCompleteScrolling() const { return completedScrolling; }
    Observable<Unit> HeadersUpdated() const { return headersUpdated; }

private:
    struct Journey {
        /// Empty when the end of the list is the goal.
        std::string HeaderId;
        ScrollDirection Direction = ScrollDirection::Down;
    };

    void LateUpdate() override;
    void UpdateHeaders();
    void CreateOverlay(const ListHeader& header);
    void PlaceOverlay(const HeaderModel& model, const Rect& viewport) const;
    void ContinueScrolling();
    void CompleteScrolling();
    ScrollView& Scroll() const { return *Object().GetInParents<ScrollView>(); }

    /// How far below the top of the viewport an overlay is pinned.
    Setting<float> topPadding{this, "topPadding"};
    /// Its root has a `ListHeader` and the properties named in `overlayProperties`, which are copied.
    Setting<Template> overlay{this, "overlay"};
    Setting<std::vector<std::string>> overlayProperties{this, "overlayProperties"};

    std::vector<std::shared_ptr<HeaderModel>> headerModels;
    std::map<std::string, Handle<SceneObject>> overlays;
    std::map<std::string, int> overlayDrawPriorities;
    std::optional<int> initialViewportChildCount;
    /// What the models were measured with.
    Vector2 contentSize;
    Vector2 viewportSize;
    std::size_t childCount = 0;
    std::optional<Journey> journey;
    Subject<> completedScrolling;
    Subject<> headersUpdated;
};

} // namespace Tovrik
