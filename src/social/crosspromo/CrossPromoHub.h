/*
 * Declares the hub modal, its rows and the command handler that opens it. The handler turns the
 * title collection into plain display data, so the views need to know neither the balance nor the
 * attribution service; clicks travel back through the callback in that data.
 */
#pragma once

#include "core/ICommandHandler.h"
#include "engine/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "model/social/SocialCommands.h"
#include "runtime/Task.h"
#include "ui/navigation/ModalBase.h"

namespace Tovrik {

class CrossPromoTitleCollection;
class IAssetBundleService;
class IAppsFlyerService;
class IPlatformAccount;
class IQelAssetBundle;

// What one row shows, with the texts already translated.
struct CrossPromoTitleDisplayData {
    std::string Name;
    std::string Desc;
    std::shared_ptr<Sprite> Icon;
    // Must be set, since a click calls it without a check.
    std::function<void()> OnClickInstall;
};

/// One game in the hub.
class CrossPromoTitleItemView final : public Component {
public:
    // Meant for a fresh item: a second call would subscribe to the button again, and one click
    // would run both callbacks.
    void Wire(const CrossPromoTitleDisplayData& title);

private:
    Ref<Label> txt_Name{this, "txt_Name"};
    Ref<Label> txt_Description{this, "txt_Description"};
    Ref<Image> img_Icon{this, "img_Icon"};
    Ref<Button> btn_Install{this, "btn_Install"};
};

/// The maker's other games, under a video that shows once its title and picture have arrived.
class CrossPromoHubModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Modals/CrossPromoHubModal";

    // Replaces the rows. An empty `youtubeUrl` leaves the video part untouched.
    void Wire(const std::vector<CrossPromoTitleDisplayData>& titles, const std::string& youtubeUrl);

private:
    void Start() override;
    // Takes a copy of the address, which has to last across the downloads.
    Task<> LoadYoutubeInformation(std::string youtubeUrl);

    Setting<Template> crossPromoTitleItemViewTemplate{this, "itemTemplate"};
    // The quoted name is separate from the member's name, so renaming one does not rename the
    // other.
    Ref<SceneObject> crossPromoTitlesRoot{this, "go_Titles"};
    Ref<Image> img_YoutubeVideoThumbnail{this, "img_YoutubeVideoThumbnail"};
    Ref<Label> txt_YoutubeTitle{this, "txt_YoutubeTitle"};
    // Holds the video's link and is activated once everything for it has arrived.
    Ref<SceneObject> go_ButtonUrl{this, "go_ButtonUrl"};
    Ref<SceneObject> txt_NoStore{this, "txt_NoStore"};
    Ref<Button> btn_Close{this, "btn_Close"};
};

/// Opens the hub with the titles of the balance and the video of the backend's title data.
class SpawnCrossPromoHubCommandHandler final : public ICommandHandler<SpawnCrossPromoHubCommand> {
public:
    SpawnCrossPromoHubCommandHandler(std::shared_ptr<INavigationService> navService,
                                     std::shared_ptr<IAssetBundleService> assetBundleManager,
                                     std::shared_ptr<CrossPromoTitleCollection> crossPromoTitleCollection,
                                     std::shared_ptr<IPlatformAccount> platformAccount,
                                     std::shared_ptr<IAppsFlyerService> appsFlyerService);

    // Put before a title's id to form the campaign name for both impressions and clicks.
    static constexpr const char* CAMPAIGN_NAME_PREFIX = "pelmora_hub_";

    void Handle(const SpawnCrossPromoHubCommand&) override;

private:
    // `theme` must still be loaded during this call, as the icons are read from it.
    void Fill(CrossPromoHubModal& modal, const IQelAssetBundle& theme);
    void OnClicked_GoToStore(const std::string& crossPromoId);

    std::shared_ptr<INavigationService> navService;
    std::shared_ptr<IAssetBundleService> assetBundleManager;
    std::shared_ptr<CrossPromoTitleCollection> crossPromoTitleCollection;
    std::shared_ptr<IPlatformAccount> platformAccount;
    std::shared_ptr<IAppsFlyerService> appsFlyerService;
    // Guards the bundle callback and the rows' click actions, which hold a bare `this`.
    Lifetime lifetime;
};

} // namespace Tovrik
