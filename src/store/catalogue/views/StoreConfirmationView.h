#pragma once

#include "engine/widgets/Image.h"
#include "model/rewards/RewardModel.h"
#include "store/catalogue/views/PurchaseConfirmationModal.h"
#include "store/views/CurrencyViews.h"
#include "ui/theme/ThemeAssets.h"

namespace Tovrik {

class GameModel;
class IconService;

struct StoreConfirmation {
    /// A time warp, a researcher's cards or a currency. With anything else the modal closes by itself.
    RewardModel Reward;
    std::string PriceText;
    std::string CurrencyCode;
    Callback<void()> OnConfirm;
    /// Called once, on any way out but confirming. It may be left out.
    Callback<void()> OnCancelled;
    std::string ExtraDescription;
    std::string ItemName;
    std::string ItemDescription;
    std::string IconId;
};

/// Shows what is about to be bought or used, with its price, and asks whether to go on.
class StoreConfirmationView final : public PurchaseConfirmationModal {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Store/StoreConfirmationModal";
    static constexpr const char* TIME_WARP_COUNT_TOKEN = "timewarp.count";
    static constexpr const char* HERO_SUB_HEADER = "store.confirm.subheader.adwatch.hero";

    void Wire(const StoreConfirmation& confirmation);
    void CloseModal() override;

private:
    void OnDestroy() override;
    bool ShowReward(const StoreConfirmation& confirmation);
    void ShowTimeHack(const StoreConfirmation& confirmation);
    void ShowResearcher(const StoreConfirmation& confirmation);
    void AddCurrencyRow(const std::string& resourceId, const std::string& iconId, const std::string& name,
                        const std::string& description);
    void ShowPrice(const std::string& currency, const std::string& priceText);
    void ShowHeader(const TriColorPtr& banner, const char* headerToken, const char* subHeaderToken);
    void OnPurchase();
    void Cancel();

    Ref<Graphic> img_Banner{this, "img_Banner"};
    Ref<Label> txt_Header{this, "txt_Header"};
    Ref<Label> txt_SubHeader{this, "txt_SubHeader"};
    Ref<Image> img_HeaderIcon{this, "img_HeaderIcon"};
    Ref<CurrencyButtonView> currencyButtonView{this, "btn_Confirm"};
    Ref<SceneObject> rewardContainer{this, "rewardContainer"};
    Ref<Label> txt_TimeHackCount{this, "txt_TimeHackCount"};
    Injected<IconService> iconService{this};
    Injected<GameModel> gameModel{this};

    Callback<void()> onConfirm;
    Callback<void()> onCancelled;
    Subscription dealsRenewed;
};

} // namespace Tovrik
