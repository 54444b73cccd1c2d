#include "progression/views/CareerViews.h"

#include "engine/TextCase.h"
#include "events/LteHistoryAssets.h"
#include "model/GameModel.h"
#include "model/events/LteModel.h"
#include "model/progression/RankModel.h"
#include "model/social/SocialCommands.h"
#include "platform/assets/IAssetBundleService.h"
#include "runtime/Combine.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/ThemeService.h"

namespace Tovrik {

using namespace LteHistoryAssetsUtilities;
using RankPtr = std::shared_ptr<RankModel>;

void ShowRankIcon(const Handle<Image>& image, int rank)
{
    Container& services = Scenes::CurrentContainer();
    const auto lte = services.Resolve<LteModel>();
    if (lte->IsEvergreen)
        return image->SetSprite(Sprite::Load(Format(CareerConstants::RANK_ICONS_PATH, rank)));

    const auto show = [image,
                       name = GetLteRankIconName(lte->ThemeId, rank)](const QelAssetBundlePtr& bundle) {
        image->SetSprite(bundle->LoadAsset<Sprite>(name));
    };
    services.Resolve<IAssetBundleService>()->GetBundle(PERSISTENT_ASSET_BUNDLE_ID,
                                                       image->Lifetime().Guard(show));
}

std::shared_ptr<Sprite> CareerPortrait(const RankModel& rank, Gender gender)
{
    return ThemeService::Instance().GetSprite(rank.SpriteName + "-" + ToLower(EnumName(gender)));
}

std::string RankTitle(const RankModel& rank, const GameModel& game)
{
    const bool inTown = game.BalanceType == BalanceType::Evergreen;
    const std::string token = inTown ? Format("rank.{0}.name", rank.Rank)
                                     : GetLteRankNameToken(ThemeService::Instance().ActiveTheme(), rank.Rank);
    return LocalizationService::Instance()->HasToken(token) ? Translate(token) : rank.Name;
}

bool IsShownAsMax(const RankModel& rank, const GameModel& game)
{
    return rank.IsMaxRank && game.BalanceType == BalanceType::Lte;
}

void CareerHeaderView::Start()
{
    (gameModel->BalanceType == BalanceType::Evergreen ? evergreenBar : eventBar)->Instantiate(barSlot);
    btn_Portrait->Clicked()
        .Subscribe([this] { navigationService->CreateModal<CharacterSelectModal>(); })
        .AddTo(Lifetime());
}

void RankView::Start()
{
    const auto show = [this] {
        const RankModel& rank = *gameModel->Rank.Value();
        txt_Rank->SetText(IsShownAsMax(rank, *gameModel) ? Translate("tradeitem.max")
                                                         : std::to_string(rank.Rank));
    };
    WhenAny(gameModel->Rank, LocalizationService::Instance()->LocalizationChangedSecond())
        .Subscribe(show)
        .AddTo(Lifetime());
}

void RankPortraitView::Start()
{
    if (img_Icon)
        gameModel->Rank.Subscribe([this](const RankPtr& rank) { ShowRankIcon(img_Icon, rank->Rank); })
            .AddTo(Lifetime());
}

void CareerPortraitView::Start()
{
    const auto portrait = [](const RankPtr& rank, Gender gender) { return CareerPortrait(*rank, gender); };
    CombineLatest(portrait, gameModel->Rank, gameModel->Gender).BindTo(img_Portrait).AddTo(Lifetime());
}

void GenderToggle::Start()
{
    const auto show = [this](Gender gender) {
        toggle->SetIsOnWithoutNotify(gender == Gender::Female);
        img_Gender->SetSprite(Sprite::Load(gender == Gender::Female ? *spr_Female : *spr_Male));
    };
    gameModel->Gender.Subscribe(show).AddTo(Lifetime());
    toggle->ValueChanged()
        .Subscribe([this](bool on) { gameModel->Gender.Set(on ? Gender::Female : Gender::Male); })
        .AddTo(Lifetime());
}

void CharacterSelectModal::Start()
{
    CloseOnClick(btn_Close);
    txt_RankName->SetText(RankTitle(*gameModel->Rank.Value(), *gameModel));
    btn_Male->Clicked().Subscribe([this] { gameModel->Gender.Set(Gender::Male); }).AddTo(Lifetime());
    btn_Female->Clicked().Subscribe([this] { gameModel->Gender.Set(Gender::Female); }).AddTo(Lifetime());
    btn_MoreGames->Clicked().Subscribe([this] { showOtherGames->Handle({}); }).AddTo(Lifetime());
    const auto offerTheOther = [this](Gender gender) {
        btn_Male->SetActive(gender == Gender::Female);
        btn_Female->SetActive(gender == Gender::Male);
    };
    gameModel->Gender.Subscribe(offerTheOther).AddTo(Lifetime());
}

} // namespace Tovrik
