/*
 * Declares the capsule info bubble and the command handler that opens it. The handler turns a
 * command into Contents and hands both to Init; from then on the view looks after its own position
 * and closing.
 */
#pragma once

#include "model/rewards/GachaCommands.h"
#include "model/rewards/RewardModel.h"
#include "rewards/capsules/views/GachaCardRewardsView.h"

namespace Tovrik {

class GachaService;
class IconService;

/// A bubble beside a capsule in a list of rewards, which tells what it can hold. A tap anywhere, or the
/// back key, closes it.
class GachaRewardsInfoView final : public Component {
public:
    static constexpr const char* GACHA_INFO_TEMPLATE_PATH = "Prefabs/Rewards/GachaRewardsInfo";

    // The handler fills this by position, so the order of the fields up to SoftCurrencyId matters:
    // swapping two of the ints would still compile and show wrong amounts.
    struct Contents {
        int GoldMin = 0;
        int GoldMax = 0;
        int ScienceMin = 0;
        int ScienceMax = 0;
        std::string SoftCurrencyId;
        CardDropRates DropRates;
    };

    /// The command gives its place and its look.
    void Init(const Contents& contents, const ShowGachaRewardInfoCommand& cmd);
    void CloseRewardView();

private:
    void Start() override;
    void LateUpdate() override;
    void BuildRewards(const Contents& contents);
    void AddRow(RewardType type, const std::string& id, const std::string& text);
    void Place();

    Injected<IconService> iconService{this};

    Ref<SceneObject> trn_Content{this, "trn_Content"};
    Ref<SceneObject> trn_RewardInfoContainer{this, "trn_RewardInfoContainer"};
    Ref<SceneObject> img_Point{this, "img_Point"};
    Ref<GachaCardRewardsView> gachaCardRewardsView{this, "gachaCardRewardsView"};
    Ref<SceneObject> btn_Close{this, "btn_Close"};
    Setting<Template> simpleRewardViewTemplate{this, "simpleRewardViewTemplate"};
    Refs<Graphic> rootImageList{this, "rootImageList"};
    Refs<Label> textList{this, "textList"};

    // Watched, not owned: its expiry closes the bubble, and its rectangle is read again in
    // LateUpdate.
    Handle<SceneObject> anchor;
    EInfoPointPosition pointPosition = EInfoPointPosition::None;
    Callback<void()> onClosedHandler;
    // Set by the first CloseRewardView and not reset, so an instance closes once.
    bool closed = false;
};

class ShowGachaRewardInfoCommandHandler final : public ICommandHandler<ShowGachaRewardInfoCommand> {
public:
    // Doubles as the marker of an open bubble: Handle looks for an object of this name before it
    // makes another.
    static constexpr const char* GACHA_REWARD_INFO_VIEW_NAME = "GachaRewardInfoViewName";

    explicit ShowGachaRewardInfoCommandHandler(std::shared_ptr<GachaService> gachaService)
        : gachaService(std::move(gachaService))
    {}

    void Handle(const ShowGachaRewardInfoCommand& cmd) override;

private:
    std::shared_ptr<GachaService> gachaService;
};

} // namespace Tovrik
