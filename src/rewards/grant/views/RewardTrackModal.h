#pragma once

#include "engine/Tween.h"
#include "engine/widgets/Label.h"
#include "rewards/grant/RewardTrackViewModel.h"
#include "ui/navigation/ModalBase.h"
#include "ui/widgets/TriColorGraphics.h"

namespace Tovrik {

/// One reward on the track, with the connector that leads on to the next.
class RewardNodeView final : public Component {
public:
    void Wire(const RewardNodeViewModel& node, bool isLast);
    /// The track has moved on from this node.
    void SetCurrent();

private:
    Ref<Image> img_Reward{this, "img_Reward"};
    Ref<QelTriColorImage> img_TintableReward{this, "img_TintableReward"};
    Ref<Image> img_Rank{this, "img_Rank"};
    Ref<Label> txt_Rank{this, "txt_Rank"};
    Ref<SceneObject> go_Connector{this, "go_Connector"};
    Ref<FilledGraphic> img_ConnectorFill{this, "go_Connector/img_Fill"};
};

/// The strip above a run of celebrations, which keeps the current reward in the middle, shrunk as far as it
/// must to stay inside the window. It takes no input, and stays until its view model closes it.
class RewardTrackModal final : public ModalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Rewards/RewardTrackModal";

    void Wire(std::shared_ptr<RewardTrackViewModel> track);

private:
    void Start() override;
    /// Shrinks a track that would run past the window's edges.
    void FitTrack();
    void ShowNode(int index);
    void ShowBracket(const std::string& text);
    void SetVisible(bool visible);

    Setting<Template> nodeTemplate{this, "nodeTemplate"};
    Ref<SceneObject> trn_Layout{this, "trn_Layout"};
    Ref<Label> txt_Bracket{this, "txt_Bracket"};
    Ref<SceneObject> rootGroup{this, "rootGroup"};
    Ref<SceneObject> trackGroup{this, "trackGroup"};
    Ref<SceneObject> leaderboardGroup{this, "leaderboardGroup"};

    std::shared_ptr<RewardTrackViewModel> viewModel;
    std::vector<Handle<RewardNodeView>> nodeViews;
    Tween introFade;
    Tween visibilityFade;
};

} // namespace Tovrik
