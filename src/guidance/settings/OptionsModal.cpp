#include "guidance/settings/OptionsModal.h"

#include "core/extensions/BuildArtifact.h"
#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/ObjectTweens.h"
#include "model/GameModel.h"
#include "model/analytics/AnalyticsEvents.h"
#include "model/progression/RankModel.h"
#include "platform/account/IPlatformAccount.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {
namespace {

constexpr std::size_t COMMIT_LENGTH = 8;
constexpr float COPIED_RISE = 40;
constexpr float COPIED_SECONDS = 1;

// Our builds number themselves with the game's own version, which would then stand twice on the line
// ("1.0.0.1.0.0-..."); as on the loading screen, it is added only where it says something new.
std::string VersionLine()
{
    const auto build = BuildArtifact::Load();
    if (build && build->Version == Application::Version())
        return Format("{0}-{1}", Application::Version(), build->Commit.substr(0, COMMIT_LENGTH));
    return Format(OptionsModal::VERSION_FORMAT, Application::Version(),
                  build ? build->Version : "BuildArtifact",
                  build ? build->Commit.substr(0, COMMIT_LENGTH) : "Missing");
}

void ShowPanel(SceneObject& panel, bool on)
{
    panel.SetGroupAlpha(on ? 1 : 0);
    panel.SetReceivesInput(on);
}

} // namespace

Observable<Unit> OptionsModal::NewsAndConnectUnlocked(const GameModel& game)
{
    return game.Rank
        .First(
            [isEvent = game.BalanceType != BalanceType::Evergreen](const std::shared_ptr<RankModel>& rank) {
                return isEvent || rank->Rank >= NEWS_AND_CONNECT_UNLOCK_RANK;
            })
        .AsUnit();
}

void OptionsModal::Start()
{
    txt_GameVersion->SetText(RichText::Escape(VersionLine()));
    txt_PlayFabId->Object().Clicked().Subscribe([this] { OnPlayFabIdClicked(); }).AddTo(Lifetime());
    platformAccount->OnLogin()
        .Subscribe([this](const LoginResult& login) {
            txt_PlayFabId->SetText(Format(txt_PlayFabId->Text(), RichText::Escape(login.PlayFabId)));
        })
        .AddTo(Lifetime());
    CloseOnClick(btn_Close);

    tgl_Settings->Value().Subscribe([this](bool on) { OnSettingsChanged(on); }).AddTo(Lifetime());
    tgl_News->Value().Subscribe([this](bool on) { OnNewsChanged(on); }).AddTo(Lifetime());
    tgl_Connect->Value().Subscribe([this](bool on) { OnConnectChanged(on); }).AddTo(Lifetime());

    go_TabContainer->SetActive(false);
    NewsAndConnectUnlocked(*gameModel)
        .Subscribe([this] { go_TabContainer->SetActive(true); })
        .AddTo(Lifetime());
}

void OptionsModal::OnSettingsChanged(bool on)
{
    ShowPanel(*cnvs_Settings, on);
}

// Making the list marks the news as read, so it waits until the player looks.
void OptionsModal::OnNewsChanged(bool on)
{
    if (on && cnvs_News->Children().empty())
        newsList->Instantiate(cnvs_News);
    ShowPanel(*cnvs_News, on);
}

void OptionsModal::OnConnectChanged(bool on)
{
    ShowPanel(*cnvs_Connect, on);
    if (on)
        MessageBroker::Default()->Publish(NavActionEvent{"social_connect", "options", NavResult::Clicked});
}

void OptionsModal::OnPlayFabIdClicked()
{
    const auto login = platformAccount->LastLoginResult();
    if (!login || login->PlayFabId.empty())
        return;
    Device::SetClipboardText(login->PlayFabId);

    const Handle<SceneObject> notice = copiedLabel->Instantiate(txt_PlayFabId->Object());
    TweenFade(notice, 0, COPIED_SECONDS).SetEase(Ease::Linear);
    TweenDisplacement(notice, {0, COPIED_RISE}, COPIED_SECONDS).OnComplete([notice] { notice->Destroy(); });
}

} // namespace Tovrik
