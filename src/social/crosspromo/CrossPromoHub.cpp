/*
 * Opens the hub of other games and fills it. The command handler loads the theme bundle, opens the
 * modal, builds a row per title with its texts, icon and click action, and passes the rows on
 * together with a video address. The modal shows the rows at once and fetches the video's title
 * and picture in the background, so a slow or failed download does not hold up the list.
 */
#include "social/crosspromo/CrossPromoHub.h"

#include "core/extensions/SimpleConfigFile.h"
#include "core/extensions/TaskExtensions.h"
#include "core/logging/QelLogger.h"
#include "engine/Encoding.h"
#include "engine/Http.h"
#include "engine/TextCase.h"
#include "model/Translate.h"
#include "model/social/CrossPromoTitleData.h"
#include "platform/account/IPlatformAccount.h"
#include "platform/assets/IAssetBundleService.h"
#include "platform/backend/PlayFabModels.h"
#include "platform/sdk/IAppsFlyerService.h"
#include "ui/widgets/SmallControls.h"

#include <nlohmann/json.hpp>

namespace Tovrik {
namespace {

constexpr const char* COMMON_THEME_BUNDLE_NAME = "common/theme";
constexpr const char* YOUTUBE_URL_KEY = "YoutubeUrl";

// Looks a named address up in the "links" configuration.
std::string Link(const char* name)
{
    return SimpleConfigFile::LoadConfig("links").ValueOr(name);
}

// The address is taken by value because the coroutine outlives the caller's string while it is
// suspended. A failure is logged and comes back as nullopt.
Task<std::optional<std::string>> Download(std::string url)
{
    HttpRequest request;
    request.Url = url;
    const HttpResponse response = co_await Http::Request(request);
    if (response.Succeeded())
        co_return response.Body;
    QelLogger::GetLogger<CrossPromoHubModal>().Error("Unable to download [{url}]: [{error}]",
                                                     Named("url", url), Named("error", response.Error));
    co_return std::nullopt;
}

} // namespace

void CrossPromoTitleItemView::Wire(const CrossPromoTitleDisplayData& title)
{
    txt_Name->SetText(title.Name);
    txt_Description->SetText(title.Desc);
    img_Icon->SetSprite(title.Icon);
    // The callback is copied, since `title` is a reference into the caller's rows, which are gone
    // by the time of a click.
    btn_Install->Clicked().Subscribe([install = title.OnClickInstall] { install(); }).AddTo(Lifetime());
}

void CrossPromoHubModal::Start()
{
    CloseOnClick(btn_Close);
    // The notice shows when no store address is configured.
    txt_NoStore->SetActive(Link("other-games-store").empty());
}

void CrossPromoHubModal::Wire(const std::vector<CrossPromoTitleDisplayData>& titles,
                              const std::string& youtubeUrl)
{
    // Runs under the modal's lifetime and is not awaited, so the rows below do not wait for the
    // network.
    FireAndForget(LoadYoutubeInformation(youtubeUrl), Lifetime(), QelLogger::GetLogger<CrossPromoHubModal>());
    // Clears the old rows, so that wiring again replaces the list instead of adding to it.
    crossPromoTitlesRoot->DestroyChildren();
    for (const CrossPromoTitleDisplayData& title : titles)
        crossPromoTitleItemViewTemplate->Instantiate<CrossPromoTitleItemView>(crossPromoTitlesRoot)
            ->Wire(title);
}

Task<> CrossPromoHubModal::LoadYoutubeInformation(std::string youtubeUrl)
{
    const std::string endpoint = Link("video-oembed");
    // The address comes from title data and may be empty; without an http or https scheme the
    // video part is left alone.
    if (endpoint.empty() || !(youtubeUrl.starts_with("https://") || youtubeUrl.starts_with("http://")))
        co_return;
    // Encoded because the address becomes part of another one: a "&" in it turns into "%26" and
    // cannot start a new parameter.
    const auto reply = co_await Download(endpoint + Encoding::PercentEncode(youtubeUrl));
    if (!reply)
        co_return;
    // Malformed JSON throws here and ends the coroutine before anything of the video is shown.
    const auto oembed = nlohmann::json::parse(*reply);
    std::string thumbnailUrl = oembed.value("thumbnail_url", "");
    // Only the first letter changes: "hqdefault.jpg" becomes "mqdefault.jpg". Other file names are
    // used as they are.
    if (const auto at = thumbnailUrl.find("hqdefault.jpg"); at != std::string::npos)
        thumbnailUrl[at] = 'm'; // The medium size.
    const auto picture = co_await Download(thumbnailUrl);
    if (!picture)
        co_return;
    img_YoutubeVideoThumbnail->SetSprite(Sprite::FromBytes(*picture));
    // Escaped because the title is foreign text, whose markup must not be taken for rich text.
    txt_YoutubeTitle->SetText(RichText::Escape(oembed.value("title", "")));
    go_ButtonUrl->Require<ButtonUrl>()->Url = youtubeUrl;
    // Activated last, so the button does not appear with a missing picture, title or address.
    go_ButtonUrl->SetActive(true);
}

SpawnCrossPromoHubCommandHandler::SpawnCrossPromoHubCommandHandler(
    std::shared_ptr<INavigationService> navService, std::shared_ptr<IAssetBundleService> assetBundleManager,
    std::shared_ptr<CrossPromoTitleCollection> crossPromoTitleCollection,
    std::shared_ptr<IPlatformAccount> platformAccount, std::shared_ptr<IAppsFlyerService> appsFlyerService)
    : navService(std::move(navService)), assetBundleManager(std::move(assetBundleManager)),
      crossPromoTitleCollection(std::move(crossPromoTitleCollection)),
      platformAccount(std::move(platformAccount)), appsFlyerService(std::move(appsFlyerService))
{}

void SpawnCrossPromoHubCommandHandler::Handle(const SpawnCrossPromoHubCommand&)
{
    assetBundleManager->GetBundle(COMMON_THEME_BUNDLE_NAME,
                                  lifetime.Guard([this](const QelAssetBundlePtr& theme) {
                                      // Fill takes its icons from the bundle, so it has to run
                                      // before the unloading below.
                                      navService->CreateModal<CrossPromoHubModal>().IfOpened(
                                          [&](CrossPromoHubModal& modal) { Fill(modal, *theme); });
                                      if (theme->IsValid())
                                          assetBundleManager->UnloadBundle(theme);
                                  }));
}

void SpawnCrossPromoHubCommandHandler::Fill(CrossPromoHubModal& modal, const IQelAssetBundle& theme)
{
    std::vector<CrossPromoTitleDisplayData> rows;
    for (const auto& title : *crossPromoTitleCollection) {
        // An Id of "Foo" gives the keys "crosspromo.foo.name" and "crosspromo.foo.description".
        const std::string key = "crosspromo." + ToLower(title->Id);
        rows.push_back({Translate(key + ".name"), Translate(key + ".description"),
                        theme.LoadAsset<Sprite>(title->IconId),
                        lifetime.Guard([this, id = title->Id] { OnClicked_GoToStore(id); })});
        // The impression uses the same campaign name as the click in OnClicked_GoToStore, so the
        // two can be matched.
        appsFlyerService->RecordCrossPromoteImpression(CAMPAIGN_NAME_PREFIX + title->Id,
                                                       title->PlatformAppId());
    }
    // Stays empty without a login or without the key, and the modal then skips the video.
    std::string video;
    if (const auto login = platformAccount->LastLoginResult();
        login && login->InfoResultPayload.TitleData.contains(YOUTUBE_URL_KEY))
        video = login->InfoResultPayload.TitleData.at(YOUTUBE_URL_KEY);
    modal.Wire(rows, video);
}

// The attribution service opens the store, so that an install counts for the hub.
void SpawnCrossPromoHubCommandHandler::OnClicked_GoToStore(const std::string& crossPromoId)
{
    const auto title = std::ranges::find_if(
        *crossPromoTitleCollection, [&](const auto& candidate) { return candidate->Id == crossPromoId; });
    // An id that is no longer in the collection is ignored.
    if (title != crossPromoTitleCollection->end())
        appsFlyerService->SendCrossPromoEventAndOpenStore(CAMPAIGN_NAME_PREFIX + (*title)->Id,
                                                          (*title)->PlatformAppId());
}

} // namespace Tovrik
