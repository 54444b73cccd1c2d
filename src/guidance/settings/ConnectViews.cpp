#include "guidance/settings/ConnectViews.h"

#include "core/extensions/SimpleConfigFile.h"
#include "guidance/settings/OptionsModal.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/UniverseModel.h"
#include "model/economy/CreateResourceParticlesCommand.h"
#include "model/progression/StatisticModel.h"
#include "model/progression/StatisticNames.h"
#include "model/rewards/RewardCommands.h"
#include "model/social/SocialCommands.h"
#include "model/social/SocialEvents.h"
#include "runtime/MessageBroker.h"
#include "runtime/Scheduler.h"
#include "ui/localization/LocalizationService.h"
#include "ui/widgets/SmallControls.h"

namespace Tovrik {

struct SocialSite {
    /// Also the key of its address, and the id of its button after "btn_".
    const char* SourceName;
    const char* ClaimedFlag;
    const char* ClaimedToken;
    const char* UnclaimedToken;
};

namespace {

constexpr SocialSite SITES[] = {
    {"Twitter", "TwitterRewardClaimed",
     "news and links.content.panel.items.go_links.links.list.twitter.txt_description",
     "news and links.content.panel.items.go_links.links.list.twitter.txt_reward"},
    {"Instagram", "InstagramRewardClaimed", "connect.instagram.txt_description",
     "connect.instagram.txt_description.unclaimed"},
    {"Reddit", "RedditRewardClaimed", "connect.reddit.txt_description",
     "connect.reddit.txt_description.unclaimed"},
    {"Discord", "DiscordRewardClaimed", "connect.discord.txt_description",
     "connect.discord.txt_description.unclaimed"},
    {"Youtube", "YoutubeRewardClaimed", "connect.youtube.txt_description",
     "connect.youtube.txt_description.unclaimed"},
    {"TikTok", "TikTokRewardClaimed", "connect.tiktok.txt_description",
     "connect.tiktok.txt_description.unclaimed"},
};

} // namespace

void ConnectPresenter::Start()
{
    const auto referrals = universeModel->ActiveGameModel->Stats->ValueOr(StatisticNames::REFERRALS_CREATED);
    referralClaimed = referrals && referrals->Value() > 0;
    txt_FacebookDescription->SetText(Translate("connect.facebook.desc"));
    btn_FriendReferral->Clicked().Subscribe([this] { OnReferralButtonClicked(); }).AddTo(Lifetime());
    // The invitation pays while the tab stays open beneath it.
    MessageBroker::Default()
        ->Receive<RewardedReferralGeneratedEvent>()
        .Subscribe([this] {
            referralClaimed = true;
            UpdateSocialTab();
        })
        .AddTo(Lifetime());

    const SimpleConfigFile::Config links = SimpleConfigFile::LoadConfig("links");
    const auto giveAddress = [&](const char* name) {
        RowOf(name)->Require<ButtonUrl>()->Url = links.ValueOr(name);
        if (!links.ValueOr(name).empty())
            txt_NoPages->SetActive(false);
    };
    giveAddress("Facebook");
    for (const SocialSite& site : SITES) {
        giveAddress(site.SourceName);
        if (!IsClaimed(site))
            RowOf(site.SourceName)
                ->Require<Button>()
                ->Clicked()
                .Subscribe([this, &site] { OnRewardButtonClicked(site); })
                .AddTo(Lifetime());
    }
    UpdateSocialTab();
}

int ConnectPresenter::ReferralClaimAmount() const
{
    return universeModel->EvergreenBalance ? universeModel->EvergreenBalance->MiscBalance.ReferralReward : 0;
}

bool ConnectPresenter::IsClaimed(const SocialSite& site) const
{
    return universeModel->GetEvergreenFlag(site.ClaimedFlag) != 0;
}

Handle<SceneObject> ConnectPresenter::RowOf(const std::string& sourceName) const
{
    return Object().Find("btn_" + sourceName);
}

void ConnectPresenter::UpdateSocialTab()
{
    for (const SocialSite& site : SITES) {
        const Handle<SceneObject> row = RowOf(site.SourceName);
        row->Find("go_Reward")->SetActive(!IsClaimed(site));
        row->Find("txt_Description")
            ->Require<Label>()
            ->SetText(IsClaimed(site) ? Translate(site.ClaimedToken)
                                      : TranslateFormat(site.UnclaimedToken, CONNECT_REWARD_AMOUNT));
    }

    const bool referralPays = !referralClaimed && ReferralClaimAmount() != 0;
    go_FriendReferralReward->SetActive(referralPays);
    txt_FriendReferralDescription->SetActive(referralPays);
    if (referralPays)
        txt_FriendReferralDescription->SetText(
            TranslateFormat("connect.referral.txt_description", ReferralClaimAmount()));
}

void ConnectPresenter::OnRewardButtonClicked(const SocialSite& site)
{
    Scheduler::After(TimeSpan::FromSeconds(DELAY_BEFORE_REWARD), [this, &site] {
        OnRewardButtonPostPause(site);
    }).AddTo(Lifetime());
}

// The flag is tested after the wait, so that two quick taps pay once.
void ConnectPresenter::OnRewardButtonPostPause(const SocialSite& site)
{
    if (IsClaimed(site))
        return;
    const RewardModel reward(RewardType::Resources, "gold", CONNECT_REWARD_AMOUNT);
    grantRewardHandler->Handle({reward});
    // The coins fly from the row to the purse, so that the tap is answered also where no page opens.
    createParticlesHandler->Handle({{reward}, {}, RowOf(site.SourceName)});
    universeModel->SetEvergreenFlag(site.ClaimedFlag, 1);
    MessageBroker::Default()->Publish(ConnectLinkRewardEvent{CONNECT_REWARD_AMOUNT, site.SourceName});
    UpdateSocialTab();
}

void ConnectPresenter::OnReferralButtonClicked()
{
    showReferralDialogueCommandHandler->Handle({});
}

void ConnectRewardsIndicatorView::Start()
{
    MessageBroker::Default()
        ->Receive<ConnectLinkRewardEvent>()
        .AsUnit()
        .Merge(OptionsModal::NewsAndConnectUnlocked(*gameModel).Do([this] { unlocked = true; }))
        .StartWith({})
        .Subscribe([this] { UpdateConnectRewardsIndicator(); })
        .AddTo(Lifetime());
}

void ConnectRewardsIndicatorView::UpdateConnectRewardsIndicator()
{
    int total = 0;
    for (const SocialSite& site : SITES)
        if (universeModel->GetEvergreenFlag(site.ClaimedFlag) == 0)
            total += ConnectPresenter::CONNECT_REWARD_AMOUNT;
    connectRewardsContainer->SetActive(unlocked && total > 0);
    connectRewardsText->SetText(std::to_string(total));
}

} // namespace Tovrik
