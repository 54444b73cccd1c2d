#pragma once

#include "engine/SceneObject.h"
#include "runtime/Observable.h"
#include "ui/theme/ThemeStyles.h"

#include <memory>
#include <string>
#include <vector>

namespace Tovrik {

class GameModel;
class GeneratorCostCollection;
class INavigationService;
class IconService;
class TooltipView;
struct TooltipLine;

enum class TooltipType { Text, MultilineText, IconAndText, GeneratorTooltip, IndustryIconAndText };
std::string TooltipTypeName(TooltipType type);

/// What a tooltip shows, and where.
template <class LineColor>
struct TooltipRequest {
    /// An empty id never matches the open tooltip.
    std::string Id;
    Tovrik::TooltipType TooltipType = Tovrik::TooltipType::Text;
    /// One token for each line.
    std::vector<std::string> TextComponent;
    /// Resource ids or industry ids, one for each line.
    std::vector<std::string> IconIds;
    std::vector<ThemedTextColorStyle> InfoColourStyle;
    /// The width of a multi-line bubble.
    float MaxWidth = 0;
    /// The control that the bubble points at.
    Handle<SceneObject> PopupLocation;
    /// The lines of a cost tooltip, which are read at once, and their colours.
    const Tovrik::GeneratorCostCollection* GeneratorCostCollection = nullptr;
    /// How many the costs are paid for: each line is its cost this many times.
    double CostQuantity = 1;
    std::vector<LineColor> InfoColour;

    std::string ToString() const
    {
        return "ShowTooltip Id=[" + Id + "] TooltipType=[" + TooltipTypeName(TooltipType) + "]";
    }
};

/// Shows at most one tooltip at a time. A bubble closes after two seconds, and at once when a window or a
/// modal opens or the industry changes. Asking for the open one again only gives it its time back.
class TooltipService {
public:
    static constexpr const char* SINGLE_LINE_TEMPLATE_PATH = "Tooltips/SingleLineTooltip";
    static constexpr const char* MULTILINE_TEMPLATE_PATH = "Tooltips/MultilineTooltip";
    static constexpr float TOOLTIP_VIEW_TIME = 2;

    using ShowTooltip = TooltipRequest<TextColorPtr>;
    /// For costs whose colours change while the bubble is open. Any other type opens an empty bubble.
    using ShowTooltipObservableColors = TooltipRequest<Observable<TextColorPtr>>;

    /// One open bubble, which its caller may close early.
    class TooltipDisposable {
    public:
        TooltipDisposable() = default;
        TooltipDisposable(Handle<SceneObject> view, float lifetime);

        bool IsDisposed() const { return !view; }
        void ResetTimer();
        void Dispose();

    private:
        Handle<SceneObject> view;
        float lifetime = 0;
        Subscription timer;
    };

    TooltipService(std::shared_ptr<IconService> iconService, std::shared_ptr<INavigationService> navigation,
                   std::shared_ptr<GameModel> gameModel);

    std::shared_ptr<TooltipDisposable> CreateManagedTooltipView(const ShowTooltip& request);
    std::shared_ptr<TooltipDisposable> CreateManagedTooltipView(const ShowTooltipObservableColors& request);
    void OnIndustryChanged() { activeTooltipDisposable->Dispose(); }
    void Dispose();

private:
    /// Empty when the bubble with this id is open, and has been given its time back.
    Handle<TooltipView> Open(const std::string& id, TooltipType type, const Handle<SceneObject>& location);
    std::vector<TooltipLine> Lines(const ShowTooltip& request) const;
    std::vector<TooltipLine> CostLines(const GeneratorCostCollection* costs, double quantity) const;
    TooltipLine IndustryLine(const std::string& token, const std::string& industryId) const;

    std::shared_ptr<IconService> iconService;
    std::shared_ptr<GameModel> gameModel;
    std::string activeToolTipId;
    Handle<TooltipView> activeView;
    std::shared_ptr<TooltipDisposable> activeTooltipDisposable = std::make_shared<TooltipDisposable>();
    Lifetime disposables;
};

} // namespace Tovrik
