/*
 * Builds a bubble that lists a capsule's gold, soft currency and cards, and keeps it beside the
 * object it describes. The command handler gathers the amounts, creates the view and calls Init,
 * which fills the rows. After that Start and LateUpdate call Place to follow the anchor until
 * CloseRewardView ends it. Init is meant to run once, because rows are added without clearing
 * earlier ones.
 */
#include "rewards/capsules/views/GachaRewardsInfoView.h"

#include "core/NumberFormat.h"
#include "model/BalanceModel.h"
#include "model/economy/ResourceModel.h"
#include "rewards/capsules/GachaService.h"
#include "rewards/researchers/views/SimpleRewardView.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/IconService.h"
#include "ui/theme/RichTextTheme.h"
#include "ui/widgets/TriColorGraphics.h"

#include <algorithm>

namespace Tovrik {
namespace {

/// Between the bubble and what it points at.
constexpr float GAP = 22;
constexpr float SCREEN_MARGIN = 12;
/// The pointer keeps this far from the bubble's corners.
constexpr float POINT_INSET = 56;

// Equal ends give one amount: 40 and 40 print a single number, 40 and 90 print both with a hyphen
// between.
std::string RangeText(int min, int max)
{
    return min == max ? CurrencyString(min) : CurrencyString(min) + "-" + CurrencyString(max);
}

} // namespace

void GachaRewardsInfoView::Init(const Contents& contents, const ShowGachaRewardInfoCommand& cmd)
{
    anchor = cmd.ParentTransform;
    pointPosition = cmd.PointPosition;
    onClosedHandler = cmd.OnClosedHandler;

    if (cmd.RootTriColor)
        for (const Handle<Graphic>& image : rootImageList)
            ITriColorPropertyProvider::Of(image)->SetColorsFromTheme(*cmd.RootTriColor);
    for (const Handle<Label>& text : textList)
        RichTextThemeExtensions::SetColorsFromTheme(*text, cmd.TextColor);
    img_Point->SetActive(anchor && pointPosition != EInfoPointPosition::None);
    BuildRewards(contents);
}

void GachaRewardsInfoView::BuildRewards(const Contents& contents)
{
    // A maximum of zero drops the row, while the card row below is added whatever the count.
    if (contents.GoldMax > 0)
        AddRow(RewardType::Resources, ResourceConstants::GOLD_ID,
               RangeText(contents.GoldMin, contents.GoldMax));
    if (contents.ScienceMax > 0)
        AddRow(RewardType::Resources, contents.SoftCurrencyId,
               RangeText(contents.ScienceMin, contents.ScienceMax));
    AddRow(RewardType::Gacha, "card", TranslateFormat("small.x.value", contents.DropRates.TotalCards));
    gachaCardRewardsView->SetupGachaCardRewards(contents.DropRates);
}

void GachaRewardsInfoView::AddRow(RewardType type, const std::string& id, const std::string& text)
{
    simpleRewardViewTemplate->Instantiate<SimpleRewardView>(trn_RewardInfoContainer)
        ->Wire(iconService->GetIcon(id), type, id, text);
}

void GachaRewardsInfoView::Start()
{
    btn_Close->Clicked().Subscribe([this] { CloseRewardView(); }).AddTo(Lifetime());
    Place();
}

void GachaRewardsInfoView::LateUpdate()
{
    if (Input::WasKeyPressed(KeyCode::Escape) || anchor.IsExpired())
        CloseRewardView();
    else
        Place();
}

// The bubble follows its anchor and is not its child, because lists clip their children.
void GachaRewardsInfoView::Place()
{
    // Without an anchor the bubble stays where its template put it.
    if (!anchor)
        return;
    const Rect target = anchor->WorldRect();
    const Vector2 half = trn_Content->Size() * 0.5f;
    // How far the bubble's middle may stray from the centre. A view 1000 high and a bubble 300
    // high give 500 - 150 - 12 = 338.
    const Vector2 room = Object().Size() * 0.5f - half - Vector2{SCREEN_MARGIN, SCREEN_MARGIN};
    // A bubble larger than the view makes the limit negative. This order of max and min still has
    // a defined result then, which std::clamp would not.
    const auto within = [](float value, float limit) { return std::max(-limit, std::min(value, limit)); };

    const float above = target.Center().Y + target.Size().Y / 2 + GAP + half.Y;
    const float below = target.Center().Y - target.Size().Y / 2 - GAP - half.Y;
    const bool pointsDown =
        pointPosition == EInfoPointPosition::Bottom || pointPosition == EInfoPointPosition::BottomLeft;
    // The preferred side is kept if it fits. With room.Y 338, half.Y 150 and a target 60 high at Y
    // 200, above is 200 + 30 + 22 + 150 = 402, so the bubble goes below instead, at -2.
    const bool isAbove = pointsDown ? above <= room.Y : below < -room.Y;

    // For TopRight the bubble moves left by this much, which leaves the pointer near its right
    // corner. A half.X of 200 gives 144.
    const float reach = half.X - POINT_INSET;
    float x = target.Center().X;
    if (pointPosition == EInfoPointPosition::TopRight)
        x -= reach;
    else if (pointPosition == EInfoPointPosition::BottomLeft)
        x += reach;

    const Vector2 middle{within(x, room.X), within(isAbove ? above : below, room.Y)};
    trn_Content->SetPosition(middle);
    // If the bubble was held back at the margin, the pointer slides along its edge to stay in line
    // with the target, as far as reach allows.
    img_Point->SetLocalPosition({within(target.Center().X - middle.X, reach), isAbove ? -half.Y : half.Y});
}

void GachaRewardsInfoView::CloseRewardView()
{
    // The button, the key and a lost anchor can all ask to close. The first one passes, so
    // onClosedHandler runs at most once.
    if (std::exchange(closed, true))
        return;
    SetActive(false);
    Object().Destroy();
    if (onClosedHandler)
        onClosedHandler();
}

void ShowGachaRewardInfoCommandHandler::Handle(const ShowGachaRewardInfoCommand& cmd)
{
    // The name set below marks an open bubble. A second request is dropped, and its
    // OnClosedHandler is not called.
    if (Scenes::Find(GACHA_REWARD_INFO_VIEW_NAME))
        return;

    const GachaLootTableModel& lootTable = *cmd.BalanceModel->GachaLootTable->Get(cmd.GachaId);
    GachaRewardsInfoView::Contents contents{lootTable.GoldMin, lootTable.GoldMax, lootTable.ScienceMin,
                                            lootTable.ScienceMax,
                                            cmd.BalanceModel->MiscBalance.SoftCurrencyId};
    // Gold keeps the table's range in both branches; rank affects the science range and the cards.
    if (cmd.IsModifiedByRank) {
        const GachaResourceAndCardData data = GachaUtils::GetGachaResourceAndCardData(
            lootTable, *gachaService, *cmd.BalanceModel, cmd.GetForEvergreen);
        contents.ScienceMin = data.ScienceMin;
        contents.ScienceMax = data.ScienceMax;
        // Has to precede the TotalCards line, which it would otherwise overwrite.
        contents.DropRates = data.CardDropRates;
        // A scripted capsule has cards, but no rates.
        contents.DropRates.TotalCards = data.TotalCards;
    } else {
        contents.DropRates = gachaService->CalculateCardDropRates(cmd.GachaId);
    }

    const auto view =
        Template::Require(GachaRewardsInfoView::GACHA_INFO_TEMPLATE_PATH).Instantiate<GachaRewardsInfoView>();
    view->Object().SetName(GACHA_REWARD_INFO_VIEW_NAME);
    view->Init(contents, cmd);
}

} // namespace Tovrik
