#include "rewards/grant/views/RewardTrackModal.h"

#include "engine/ObjectTweens.h"
#include "rewards/researchers/views/Paint.h"
#include "runtime/Scheduler.h"
#include "ui/theme/RichTextTheme.h"
#include "ui/theme/TovrikColors.h"

#include <algorithm>

namespace Tovrik {
namespace {

constexpr float INTRO_FADE_TIME = 0.8f;
constexpr float SHOW_NEXT_DELAY = 0.5f;
constexpr float SHOW_NEXT_DELAY_SEC = 0.1f;
constexpr float SHOW_NEXT_ANIM_SEC = 0.1f;
constexpr float FADE_OUT_TIME_SEC = 0.1f;
constexpr float FADE_IN_TIME_SEC = 0.2f;
constexpr float VISIBILITY_UPDATE_FADE_SEC = 0.3f;
constexpr float FILL_TWEEN_SEC = 0.6f;
constexpr Color DESATURATED_REWARD_TINT{0.5f, 0.5f, 0.5f, 1};
constexpr Color DESATURATED_RANK_COLOR{0.3f, 0.3f, 0.3f, 0};
constexpr Color REWARD_MAIN_COLOR = Color::White();
/// The least that a track is shrunk to, at which its icons are still 48 units wide.
constexpr float SMALLEST_NODE_SCALE = 0.53f;

} // namespace

void RewardNodeView::Wire(const RewardNodeViewModel& node, bool isLast)
{
    const RewardType type = node.RewardModel.Reward;
    const bool isResearcher = type == RewardType::Researcher || type == RewardType::ResearcherByRarity;
    img_Reward->SetSprite(node.RewardSprite);
    img_Reward->SetActive(!isResearcher);
    img_TintableReward->SetSprite(node.RewardSprite);
    img_TintableReward->SetActive(isResearcher);
    if (isResearcher)
        img_TintableReward->SetColorsFromTheme(ForIcon(*node.RewardTriColor));
    go_Connector->SetActive(!isLast);
    img_ConnectorFill->SetFillAmount(0);

    const bool hasRank = node.Rank != RewardNodeViewModel::NO_RANK;
    img_Rank->SetActive(hasRank);
    txt_Rank->SetActive(hasRank);
    if (!hasRank)
        return;

    const Color color = (isResearcher ? node.RewardTriColor->MainColor : REWARD_MAIN_COLOR) *
                        (node.IsClaimable ? Color::White() : DESATURATED_REWARD_TINT);
    img_Reward->SetColor(color);
    img_TintableReward->SetColor(color);
    img_Rank->SetSprite(node.RankSprite);
    img_Rank->SetColor(node.IsClaimable ? Color::White() : DESATURATED_RANK_COLOR);
    txt_Rank->SetText(std::to_string(node.Rank));
    RichTextThemeExtensions::SetColorsFromTheme(*txt_Rank, node.IsClaimable
                                                               ? TovrikColors::DefaultRootTextWhite
                                                               : TovrikColors::DefaultRootInactiveTextColor);
}

void RewardNodeView::SetCurrent()
{
    DOFillAmount(img_ConnectorFill, 1, FILL_TWEEN_SEC).SetEase(Ease::InOutCubic);
}

void RewardTrackModal::Wire(std::shared_ptr<RewardTrackViewModel> track)
{
    viewModel = std::move(track);
    const std::vector<RewardNodeViewModel>& nodes = viewModel->RewardNodeViewModels();
    for (const RewardNodeViewModel& node : nodes) {
        nodeViews.push_back(nodeTemplate->Instantiate<RewardNodeView>(trn_Layout));
        nodeViews.back()->Wire(node, &node == &nodes.back());
    }
    FitTrack();

    trackGroup->SetGroupAlpha(0);
    leaderboardGroup->SetGroupAlpha(0);
    introFade = TweenFade(trackGroup, 1, INTRO_FADE_TIME).SetDelay(SHOW_NEXT_DELAY);

    viewModel->LeaderboardInfoDisplayed()
        .Take(1)
        .Subscribe([this](const std::string& text) { ShowBracket(text); })
        .AddTo(Lifetime());
    viewModel->VisibilityUpdated().Subscribe([this](bool visible) { SetVisible(visible); }).AddTo(Lifetime());
    viewModel->Closed().Take(1).Subscribe([this] { CloseModal(); }).AddTo(Lifetime());
}

void RewardTrackModal::FitTrack()
{
    // The current node stands in the middle, so the first and the last lie as far from it as the track is
    // long: it shrinks about its first node until that length fits in half the window, as a hamper's three
    // rewards do.
    if (nodeViews.size() < 2)
        return;
    const float node = nodeViews.front()->Object().Width();
    const float reach = (static_cast<float>(nodeViews.size()) - 0.5f) * node;
    const float scale = std::clamp(trackGroup->Width() / 2 / reach, SMALLEST_NODE_SCALE, 1.f);
    trn_Layout->SetPivot({0.5f / static_cast<float>(nodeViews.size()), 0.5f});
    trn_Layout->SetScale(scale);
}

void RewardTrackModal::Start()
{
    if (viewModel)
        viewModel->CurrentNodeIndex().Subscribe([this](int index) { ShowNode(index); }).AddTo(Lifetime());
}

void RewardTrackModal::ShowNode(int index)
{
    const auto current = static_cast<std::size_t>(index);
    if (current > 0)
        nodeViews.at(current - 1)->SetCurrent();

    Scheduler::After(TimeSpan::FromSeconds(SHOW_NEXT_DELAY_SEC), [this, node = nodeViews.at(current)] {
        const float offset = trn_Layout->Parent()->Position().X - node->Object().Position().X;
        TweenPosition(trn_Layout, trn_Layout->Position() + Vector2{offset, 0}, SHOW_NEXT_ANIM_SEC)
            .SetEase(Ease::InOutCubic);
    }).AddTo(Lifetime());
}

void RewardTrackModal::ShowBracket(const std::string& text)
{
    txt_Bracket->SetText(text);
    introFade.Kill();
    TweenFade(trackGroup, 0, FADE_OUT_TIME_SEC);
    TweenFade(leaderboardGroup, 1, FADE_IN_TIME_SEC);
}

void RewardTrackModal::SetVisible(bool visible)
{
    visibilityFade.Complete();
    visibilityFade = TweenFade(rootGroup, visible ? 1 : 0, VISIBILITY_UPDATE_FADE_SEC);
}

} // namespace Tovrik
