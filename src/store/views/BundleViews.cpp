/*
 * Fills the card of a bundle on offer. Init finds the offer and its store item data, picks a
 * layout from the rewards, then adds the tiles, name, discount, timer, info button and price. The
 * theme's layout info is kept in look, which the naming and tile helpers read, so it has to be set
 * before they run. The purchase button starts disabled and ShowPrice enables it once there is a
 * price, so a card whose setup stops early can't be bought. Subscriptions are tied to the view's
 * lifetime.
 */
#include "store/views/BundleViews.h"

#include "core/NumberFormat.h"
#include "core/extensions/Countdown.h"
#include "core/logging/QelLogger.h"
#include "events/ILteStateService.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/events/LteModel.h"
#include "model/rewards/GachaCommands.h"
#include "model/rewards/ResearcherModel.h"
#include "model/store/StoreItemData.h"
#include "platform/store/CatalogStoreItem.h"
#include "rewards/researchers/views/ResearcherDetailsModal.h"
#include "rewards/researchers/views/RewardCardView.h"
#include "runtime/Rounding.h"
#include "store/offers/IStoreOfferService.h"
#include "store/views/CurrencyViews.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/IconService.h"
#include "ui/theme/RarityUtils.h"
#include "ui/theme/ResourceColorUtils.h"
#include "ui/theme/RichTextTheme.h"
#include "ui/theme/ThemeService.h"
#include "ui/theme/TovrikColors.h"

#include <cmath>

namespace Tovrik {
namespace {

using Layout = DynamicBundleView::ELayoutTypes;

constexpr float RESEARCHER_CARD_SCALE = 0.75f;
constexpr float SECONDS_TO_VANISH = 0.5f;

/// The capsule is measured from the middle of the stage's lower edge, the tiles from the left end of their
/// row.
struct LayoutValues {
    std::optional<Vector2> CapsulePosition;
    std::vector<Vector2> RewardPositions;
};

// Empty has no entry, so looking it up throws; Init turns away a bundle without rewards before
// that. The number of reward positions decides how many tile slots SetupLayout shows, so it has to
// match the count in the layout's name.
const std::map<Layout, LayoutValues> LAYOUTS{
    {Layout::CapsuleNoReward, {Vector2{0, 255}, {}}},
    {Layout::Capsule1Reward, {Vector2{146, 250}, {{170, -100}}}},
    {Layout::Capsule2Reward, {Vector2{0, 250}, {{121, -89}, {652, -89}}}},
    {Layout::Capsule3Reward, {Vector2{271, 200}, {{35, -59}, {240, -78}, {453, -100}}}},
    {Layout::Reward1, {std::nullopt, {{386, -89}}}},
    {Layout::Reward2, {std::nullopt, {{252, -89}, {520, -89}}}},
    {Layout::Reward3, {std::nullopt, {{126, -89}, {386, -89}, {653, -89}}}},
    {Layout::Reward4, {std::nullopt, {{72, -61}, {279, -79}, {494, -100}, {700, -120}}}},
};

} // namespace

void BundleItemSimpleView::WireData(std::shared_ptr<Sprite> icon, int quantity)
{
    img_Icon->SetSprite(std::move(icon));
    // A single capsule carries no number: a quantity of 1 hides the container, 2 shows it with x2.
    quantityContainer->SetActive(quantity >= 2);
    txt_qty->SetText(Format("x{0}", quantity));
}

void BundleContentView::WireItem(std::shared_ptr<Sprite> icon, const std::string& title,
                                 const TextColorPtr& titleColor, const std::string& nameStyle,
                                 const std::string& description, const TriColorPtr& background,
                                 bool prefixTimes)
{
    researcherQuantityContainer->SetActive(false);
    img_Icon->SetSprite(std::move(icon));
    RichTextThemeExtensions::SetColorsFromTheme(*txt_Value, titleColor);
    txt_Value->SetText(Format("<size=+10>{0}{1}</size>\n<style={2}>{3}</style>", prefixTimes ? "x" : "",
                              title, nameStyle, description));
    PaintTriColor(img_Background, background);
}

void BundleContentView::WireItem(const std::shared_ptr<ResearcherModel>& researcher, int quantity,
                                 std::function<void(const std::shared_ptr<ResearcherModel>&)> onClick)
{
    // The other overload doesn't switch the icon and value label back on, so calling it later
    // can't turn this tile back into a resource tile.
    img_Icon->SetActive(false);
    txt_Value->SetActive(false);
    researcherQuantityContainer->SetActive(true);
    txt_ResearcherQty->SetText(Format("<size=+10>x{0}</size>", quantity));
    RichTextThemeExtensions::SetColorsFromTheme(*txt_ResearcherQty,
                                                RarityUtils::GetTextColor(researcher->Rarity, false));
    PaintTriColor(researcherQuantityContainer, RarityUtils::GetTriColor(researcher->Rarity));
    PaintTriColor(img_Background, RarityUtils::GetTriColor(researcher->Rarity));

    const Handle<RewardCardView> card = RewardCardView::CreateInstance(tfn_ResearcherCardParent);
    card->ShowResearcher(researcher, false).SetState(ResearcherCardState::CollectedMinimal, true).HideIsNew();
    card->Object().SetScale(RESEARCHER_CARD_SCALE);
    if (onClick)
        card->SetResearcherRewardClicked(std::move(onClick));
}

Layout DynamicBundleView::GetLayoutType(const std::vector<RewardModel>& rewards)
{
    if (rewards.empty())
        return Layout::Empty;
    // Counts entries, not quantities: one capsule entry with a value of 5 counts once.
    const auto capsules = std::ranges::count(rewards, RewardType::Gacha, &RewardModel::Reward);
    const auto others = std::ssize(rewards) - capsules;
    // The limit also keeps the sum below meaningful: a capsule with four others would come to 5,
    // which is Reward1, and five others without a capsule to 9, past the last layout.
    if (others > (capsules > 0 ? 3 : 4))
        throw std::out_of_range("A bundle's card has no room for so many rewards");
    // Relies on the order of ELayoutTypes. Two others beside a capsule give 2 + 1 = 3,
    // Capsule2Reward; two on their own give 2 + 4 = 6, Reward2.
    return static_cast<Layout>(others + (capsules > 0 ? 1 : 4));
}

void DynamicBundleView::Init(const StoreItemModelPtr& model, StoreItemClickHandler onClick)
{
    QelLogger& logger = QelLogger::GetLogger<DynamicBundleView>();
    btn_Purchase->SetInteractable(false);
    const auto listed = std::ranges::find(offers->CurrentOffers(), model->Id, &OfferModel::ItemId);
    if (listed == offers->CurrentOffers().end())
        return logger.Error("Couldn't find Offer for id [{0}]", model->Id);
    const OfferModel& offer = **listed;
    const CatalogStoreItem& item = *model->CatalogStoreItem;
    const auto data = balance->StoreItemDataCollection->TryGetValue(item.ItemId);
    if (!data)
        return logger.Error("Couldn't find store item data for store item [{0}]", item.ItemId);
    if (data->Rewards.empty())
        return logger.Error("No Rewards for store item [{0}]", item.ItemId);
    look = ThemeService::Instance().GetStoreBundleLayoutInfo(data->BundleTheme);
    if (!look)
        throw KeyNotFoundError(Format("The theme has no bundle layout [{0}]", data->BundleTheme));

    // GetLayoutType throws on too many rewards, and here it does so before anything has been
    // instantiated.
    SetupLayout(GetLayoutType(data->Rewards));
    Template::Require(look->BundleThemeBackgroundTemplate).Instantiate(backgroundParent);
    txt_Name->SetText(InNameStyle(NameOf(item, offer)));
    CreateTiles(data->Rewards);
    txt_Value->Object().Parent()->SetActive(data->Value >= 1);
    txt_Value->SetText(TranslateFormat("bundle.discount.times", data->Value));
    // WireTimer also removes the card after its purchase, so without an expiry label, or outside
    // the evergreen balance, this view does neither.
    if (txt_Expiry && balance->IsEvergreen)
        WireTimer(item, offer);

    // The info button describes the first capsule in the list. Its id is copied into the handler,
    // which runs long after the iterator is gone.
    if (const auto capsule = std::ranges::find(data->Rewards, RewardType::Gacha, &RewardModel::Reward);
        capsule != data->Rewards.end()) {
        txt_Info->SetText(InNameStyle(Translate("see.capsule.contents")));
        PaintTriColor(img_InfoButton, look->BundleRewardBackgroundTheme);
        btn_Info->Clicked()
            .Subscribe([this, id = capsule->RewardId] { ShowGachaInfoView(id); })
            .AddTo(Lifetime());
    }

    ShowPrice(model->CatalogStoreItem);
    if (onClick)
        btn_Purchase->Clicked()
            .Subscribe([this, model, onClick] {
                // Disabled before the handler runs, so that a quick second click doesn't call it
                // again. The delayed enabling ends with the view, since the card may be destroyed
                // in the meantime.
                btn_Purchase->SetInteractable(false);
                Scheduler::After(TimeSpan::FromSeconds(BUTTON_INTERACTION_DELAY), [this] {
                    btn_Purchase->SetInteractable(true);
                }).AddTo(Lifetime());
                onClick(model, model->CatalogStoreItem->Currency());
            })
            .AddTo(Lifetime());
}

void DynamicBundleView::SetupLayout(ELayoutTypes type)
{
    const auto& [capsulePosition, rewardPositions] = LAYOUTS.at(type);
    capsuleParent->SetActive(capsulePosition.has_value());
    btn_Info->SetActive(capsulePosition.has_value());
    // Without a capsule the card gets a fixed height of 644; with one, its height is left as it
    // was.
    if (capsulePosition)
        capsuleParent->SetLocalPosition(*capsulePosition);
    else
        Object().SetProperty("implicitHeight", NO_GACHA_INFO_HEIGHT);

    // Slots beyond the layout's positions are hidden. Capsule2Reward has two positions, so slots 0
    // and 1 are placed and shown and the rest switched off.
    for (std::size_t slot = 0; slot < rewardParents.size(); ++slot) {
        rewardParents[slot]->SetActive(slot < rewardPositions.size());
        if (slot < rewardPositions.size())
            rewardParents[slot]->SetLocalPosition(rewardPositions[slot]);
    }
}

void DynamicBundleView::CreateTiles(const std::vector<RewardModel>& rewards)
{
    // Holds its own reference to the navigation service instead of the view, because the handler
    // is passed on to the researcher cards.
    const auto showDetails = [navigation =
                                  navigation.Shared()](const std::shared_ptr<ResearcherModel>& researcher) {
        navigation->CreateModal<ResearcherDetailsModal>().IfOpened([&](ResearcherDetailsModal& modal) {
            modal.WireData(researcher, ResearcherDetailsModalMode::InfoOnly);
        });
    };
    std::size_t slot = 0;
    // The slot advances only when a tile is made, so capsules leave no gap: a capsule, a resource
    // and a researcher put the last two in slots 0 and 1.
    const auto nextTile = [&] {
        return rewardBundleItemViewTemplate->Instantiate<BundleContentView>(rewardParents[slot++]);
    };

    // Resource tiles take the amount unconverted; researchers and capsules use the int. A type
    // above Researcher without a branch of its own throws, so a new one placed there needs a
    // branch before a bundle may contain it.
    for (const RewardModel& reward : rewards) {
        const int quantity = Saturate<int>(reward.Value);
        if (reward.Reward == RewardType::Resources)
            WireResourceTile(*nextTile(), reward);
        else if (reward.Reward == RewardType::Researcher)
            nextTile()->WireItem(gameModel->ResearcherCollection->Get(reward.RewardId), quantity,
                                 showDetails);
        else if (reward.Reward == RewardType::Gacha)
            capsuleBundleItemViewTemplate->Instantiate<BundleItemSimpleView>(capsuleParent)
                ->WireData(iconService->GetIcon("ga-" + reward.RewardId), quantity);
        else if (reward.Reward > RewardType::Researcher)
            throw std::out_of_range("A bundle's card cannot show " + reward.ToString());
    }
}

void DynamicBundleView::WireResourceTile(BundleContentView& tile, const RewardModel& reward) const
{
    const auto resource = Resources::Get(reward.RewardId);
    // The fallback for every resource other than science and gold, not just for time hacks.
    TextColorPtr color = TovrikColors::TimeHackTextColor;
    if (resource->CurrencyCode == CurrencyCodes::SCIENCE)
        color = TovrikColors::SoftCurrencyTextColor;
    else if (resource->CurrencyCode == CurrencyCodes::GOLD)
        color = TovrikColors::HardCurrencyTextColor;

    // A time hack is named by a translation for its reward id and gets the times prefix; other
    // resources use their plural, whatever the amount.
    const bool isTimeHack = resource->CurrencyCode == CurrencyCodes::TIME_HACK;
    tile.WireItem(
        iconService->GetIcon(resource), CurrencyString(reward.Value, false), color, look->BundleNameColor,
        isTimeHack ? Translate(Format("store.bundleitem.{0}.name", reward.RewardId)) : resource->Plural,
        look->BundleRewardBackgroundTheme, isTimeHack);
}

void DynamicBundleView::ShowPrice(const CatalogStoreItemPtr& item)
{
    const std::string& currency = item->Currency();
    img_PriceCurrency->SetActive(currency != CurrencyCodes::REAL_MONEY);
    // The localized price is read only after the real money store reports true. Until then the
    // loading text stands and the button stays disabled; First then ends the subscription.
    if (currency == CurrencyCodes::REAL_MONEY) {
        txt_Price->SetText(InNameStyle(Translate("store.price.loading")));
        offers->RealMoneyStoreInitialized()
            .First(std::identity())
            .Subscribe([this, item] {
                txt_Price->SetText(InNameStyle(item->LocalizedPrice()));
                btn_Purchase->SetInteractable(true);
            })
            .AddTo(Lifetime());
        return;
    }
    const auto resource = Resources::GetByCurrency(currency);
    img_PriceCurrency->SetSprite(iconService->GetIcon(resource));
    // An item without metadata shows its own price in that currency instead of a localized one.
    txt_Price->SetText(item->Metadata ? item->LocalizedPrice() : CurrencyString(item->PriceIn(currency)));
    RichTextThemeExtensions::SetColorsFromTheme(
        *txt_Price, ResourceColorUtils::GetThemedTextColorForResourceId(resource->Id, true));
    btn_Purchase->SetInteractable(true);
}

// Outside the evergreen balance, and for a rank-up with a rank of at least 1, the display name is
// a pattern: Rank {0} with RankOffered 5 reads Rank 5. A rank-up without a rank prefers the
// offer's own name, if it has one.
std::string DynamicBundleView::NameOf(const CatalogStoreItem& item, const OfferModel& offer) const
{
    const std::string& name = item.CatalogItem.DisplayName;
    // Needs a monitored event, whose theme id selects the translated name.
    if (!balance->IsEvergreen)
        return Format(name, Translate(Format("lte.{0}.name", lteState->MonitoredLte().Value()->ThemeId)));
    if (offer.OfferType != EOfferType::RankUp)
        return name;
    if (offer.RankOffered >= 1)
        return Format(name, offer.RankOffered);
    return offer.DisplayName.empty() ? name : offer.DisplayName;
}

void DynamicBundleView::WireTimer(const CatalogStoreItem& item, const OfferModel& offer)
{
    // The label changes at most once per whole second. Flooring matters around zero: 0.4 seconds
    // left becomes 0 and still shows a countdown, while -0.2 becomes -1, which brings up the last
    // chance text and ends the sequence.
    offer.TimeRemaining.Select([](double seconds) { return std::floor(seconds); })
        .DistinctUntilChanged()
        .TakeUntil([](double seconds) { return seconds < 0; })
        .Subscribe([this](double seconds) {
            txt_Expiry->SetText(seconds < 0 ? Translate("LastChanceColor")
                                            : TranslateFormat("store.offer.ends",
                                                              ToCountdown(TimeSpan::FromSeconds(seconds))));
        })
        .AddTo(Lifetime());
    // Waits for the purchase flag to become true, then destroys the card with a delay of half a
    // second.
    item.Purchased.First(std::identity())
        .Subscribe([this] { Object().Destroy(SECONDS_TO_VANISH); })
        .AddTo(Lifetime());
}

void DynamicBundleView::ShowGachaInfoView(const std::string& gachaId)
{
    gachaInfoHandler->Handle({.GachaId = gachaId,
                              .BalanceModel = balance,
                              .ParentTransform = btn_Info->Object(),
                              .TextColor = TovrikColors::DefaultRootTextWhite,
                              .RootTriColor = TovrikColors::RootTriColor,
                              .PointPosition = EInfoPointPosition::Bottom});
}

std::string DynamicBundleView::InNameStyle(const std::string& text) const
{
    // BundleNameColor is used here as the name of a rich text style, not as a color value.
    return Format("<style={0}>{1}</style>", look->BundleNameColor, text);
}

} // namespace Tovrik
