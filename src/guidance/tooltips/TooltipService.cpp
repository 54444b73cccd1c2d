/*
 * Opens tooltip bubbles over controls and keeps at most one of them alive. Both public overloads
 * go through Open, which either renews the bubble already showing the same id or closes the
 * current one and instantiates a template; the overload then fills the new view with lines and
 * colours. The id, the view and the disposable of the latest bubble are shared state that Open
 * replaces together. The timer, a newly opened window or modal, and an industry change all end in
 * the same Dispose call on that disposable.
 */
#include "guidance/tooltips/TooltipService.h"

#include "core/NumberFormat.h"
#include "guidance/tooltips/TooltipView.h"
#include "model/GameModel.h"
#include "model/economy/IndustryModel.h"
#include "runtime/Combine.h"
#include "runtime/Scheduler.h"
#include "ui/localization/LocalizationService.h"
#include "ui/navigation/INavigationService.h"
#include "ui/theme/IconService.h"

namespace Tovrik {
namespace {

/// Above the windows and the bars; on a modal, just above that.
constexpr int LOWEST_SORTING_ORDER = 15;

} // namespace

std::string TooltipTypeName(TooltipType type)
{
    // The order must follow the enum's declaration, because the value is used as the index:
    // IconAndText is 2 and picks the third name. A value outside the enum makes `at` throw instead
    // of reading past the array.
    constexpr std::array NAMES{"Text", "MultilineText", "IconAndText", "GeneratorTooltip",
                               "IndustryIconAndText"};
    return NAMES.at(static_cast<std::size_t>(type));
}

TooltipService::TooltipDisposable::TooltipDisposable(Handle<SceneObject> bubble, float lifetime)
    : view(std::move(bubble)), lifetime(lifetime)
{
    // An empty view already means "disposed", so a bubble without one would count as closed from
    // birth.
    if (!view)
        throw std::invalid_argument("Creating a TooltipDisposable without a view is not allowed.");
    ResetTimer();
}

void TooltipService::TooltipDisposable::ResetTimer()
{
    timer = Scheduler::After(TimeSpan::FromSeconds(lifetime), [this] { Dispose(); });
}

// Can be called any number of times, by the timer, the service or a caller. The view is emptied
// before the object is destroyed, so a repeated call finds nothing left to destroy.
void TooltipService::TooltipDisposable::Dispose()
{
    timer.Dispose();
    if (const Handle<SceneObject> bubble = std::exchange(view, {}))
        bubble->Destroy();
}

TooltipService::TooltipService(std::shared_ptr<IconService> iconService,
                               std::shared_ptr<INavigationService> navigation,
                               std::shared_ptr<GameModel> gameModel)
    : iconService(std::move(iconService)), gameModel(std::move(gameModel))
{
    // The name becomes empty when no window is open, and that change must not close a bubble.
    const auto windowOpened =
        navigation->CurrentWindowName().Where([](const std::string& name) { return !name.empty(); });
    // The callback looks up the member when it fires, so it closes whichever bubble is open then.
    // Before the first tooltip that is the default-constructed disposable, on which Dispose has
    // nothing to destroy.
    WhenAny(windowOpened, navigation->ModalOpened(), this->gameModel->ActiveIndustry)
        .Subscribe([this] { activeTooltipDisposable->Dispose(); })
        .AddTo(disposables);
}

// Returns the disposable of the open bubble in each case, so a repeated request hands its caller
// the same object as the first one did.
std::shared_ptr<TooltipService::TooltipDisposable>
TooltipService::CreateManagedTooltipView(const ShowTooltip& request)
{
    const Handle<TooltipView> view = Open(request.Id, request.TooltipType, request.PopupLocation);
    if (!view)
        return activeTooltipDisposable;
    // A multi-line bubble shows only the first token, and keeps the template's colour.
    if (request.TooltipType == TooltipType::MultilineText) {
        view->BuildTooltip(Translate(request.TextComponent.at(0)), request.MaxWidth);
        return activeTooltipDisposable;
    }

    // Fixed colours are wrapped as one-value observables, so the view needs a single way of
    // colouring for these and for colours that change. Cost tooltips bring finished colours, the
    // other types bring styles that are resolved here, when the bubble opens.
    std::vector<Observable<TextColorPtr>> colors;
    if (request.TooltipType == TooltipType::GeneratorTooltip) {
        for (const TextColorPtr& color : request.InfoColour)
            colors.push_back(Observable<TextColorPtr>::Return(color));
    } else {
        for (const ThemedTextColorStyle& style : request.InfoColourStyle)
            colors.push_back(Observable<TextColorPtr>::Return(style.GetThemedTextColor()));
    }
    view->BuildTooltip(Lines(request), colors);
    return activeTooltipDisposable;
}

std::shared_ptr<TooltipService::TooltipDisposable>
TooltipService::CreateManagedTooltipView(const ShowTooltipObservableColors& request)
{
    Handle<TooltipView> view = Open(request.Id, request.TooltipType, request.PopupLocation);
    // The open bubble of the same costs takes the amounts of the latest purchase.
    if (!view && !activeTooltipDisposable->IsDisposed())
        view = activeView;
    // Reusing the open view rebuilds its lines, so buying again with the bubble open updates the
    // amounts without a new bubble.
    if (view && request.TooltipType == TooltipType::GeneratorTooltip)
        view->BuildTooltip(CostLines(request.GeneratorCostCollection, request.CostQuantity),
                           request.InfoColour);
    return activeTooltipDisposable;
}

void TooltipService::Dispose()
{
    activeTooltipDisposable->Dispose();
    disposables.Dispose();
}

Handle<TooltipView> TooltipService::Open(const std::string& id, TooltipType type,
                                         const Handle<SceneObject>& location)
{
    // The id outlives its bubble, hence the check for disposal: asking again after the two seconds
    // have passed must open a new one.
    if (!id.empty() && id == activeToolTipId && !activeTooltipDisposable->IsDisposed()) {
        activeTooltipDisposable->ResetTimer();
        return {};
    }
    activeTooltipDisposable->Dispose();

    // The location must be a live object, as it gives both the order and the parent. A control at
    // order 3 gets a bubble at 15, a control at 20 gets one at 21.
    const int order = std::max(LOWEST_SORTING_ORDER, location->SortingOrder() + 1);
    Handle<TooltipView> view =
        Template::Require(type == TooltipType::MultilineText ? MULTILINE_TEMPLATE_PATH
                                                             : SINGLE_LINE_TEMPLATE_PATH)
            .Instantiate<TooltipView>(location);
    view->Object().SetSortingOrder(order);
    activeToolTipId = id;
    activeView = view;
    // Each bubble gets its own disposable, so a caller who still holds that of an earlier bubble
    // can't close this one with it.
    activeTooltipDisposable = std::make_shared<TooltipDisposable>(view->Object(), TOOLTIP_VIEW_TIME);
    return view;
}

std::vector<TooltipLine> TooltipService::Lines(const ShowTooltip& request) const
{
    if (request.TooltipType == TooltipType::GeneratorTooltip)
        return CostLines(request.GeneratorCostCollection, request.CostQuantity);

    std::vector<TooltipLine> lines;
    if (request.TooltipType == TooltipType::Text) {
        for (const std::string& token : request.TextComponent)
            lines.push_back({Translate(token), nullptr});
        return lines;
    }
    for (const std::string& id : request.IconIds) {
        // Each pass adds exactly one line, so the size is the index of the line being built.
        // Surplus tokens are ignored; an icon id without a token throws.
        const std::string& token = request.TextComponent.at(lines.size());
        if (request.TooltipType == TooltipType::IndustryIconAndText) {
            lines.push_back(IndustryLine(token, id));
        } else {
            const auto resource = Resources::Get(id);
            lines.push_back({TranslateFormat(token, resource->Plural), iconService->GetIcon(resource)});
        }
    }
    return lines;
}

std::vector<TooltipLine> TooltipService::CostLines(const GeneratorCostCollection* costs,
                                                   double quantity) const
{
    std::vector<TooltipLine> lines;
    if (!costs)
        return lines;
    // A discounted cost of 150 with a quantity of 10 is shown as the text for 1500, beside the
    // icon of its resource.
    for (const CostModel& cost : *costs)
        lines.push_back({CurrencyString(cost.DiscountedCost() * quantity, true, 999'999, false),
                         iconService->GetIcon(cost.Resource)});
    return lines;
}

TooltipLine TooltipService::IndustryLine(const std::string& token, const std::string& industryId) const
{
    for (const auto& industry : *gameModel->Industries) {
        if (industry->Id == industryId)
            return {TranslateFormat(token, Translate(industryId)),
                    iconService->GetIcon(industry->PrimaryResource)};
    }
    // An unknown industry gives a blank line instead of none, which keeps the later ids paired
    // with their tokens.
    return {};
}

} // namespace Tovrik
