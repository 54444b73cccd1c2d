/*
 * Declares the two views behind the researcher gallery: a window over a pooled vertical list, and
 * a row of reward cards. The window holds the data of its rows and headers in string-keyed maps,
 * apart from the pooled views, so a view can take other content without any data being lost.
 * Clicks travel upwards: the row exposes an observable that carries the researcher, and the window
 * has a method that takes the same model to open its details.
 */
#pragma once

#include "rewards/researchers/ResearchersGalleryViewModel.h"
#include "rewards/researchers/views/RewardCardView.h"
#include "ui/widgets/VerticalListContentPool.h"

#include <map>

namespace Tovrik {

class BalanceModel;
class GameModel;
class INavigationService;

/// Three cards side by side. The list hands the same view from row to row.
class GalleryCardSlotRowView final : public Component {
public:
    /// The tutorial that introduces the gallery, and the card that it points at.
    static constexpr const char* TUTORIAL_ID = "R3-3_IntroToCardCollection";
    static constexpr const char* TUTORIAL_RESEARCHER_ID = "RS0056";

    void SetViewModel(const GalleryCardSlotRowViewModel& row, ResearcherCardState cardLayout);
    /// Not for locked cards.
    Observable<std::shared_ptr<ResearcherModel>> ResearcherDetailsClicked() const { return detailsClicked; }

private:
    void OnCreated() override;
    // A disabled row gives up the tutorial target, because the list may next hand this view to a
    // row without the card that the tutorial points at.
    void OnDisable() override { ForgetTutorialTarget(); }
    void ForgetTutorialTarget();

    Injected<GameModel> gameModel{this};
    Refs<SceneObject> slots{this, "cardSlots"};
    std::vector<Handle<RewardCardView>> cards;
    Subject<std::shared_ptr<ResearcherModel>> detailsClicked;
};

/// The window that lists every researcher of the game.
class ResearcherGalleryView final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Windows/Researchers Gallery";

private:
    void OnCreated() override;
    void Start() override;
    void RegisterRowType(const char* typeId, const Template& source);
    void ShowSections();
    void AddSection(const std::string& headerId, const std::string& token, const ResearcherGridList& section,
                    ResearcherCardState layout);
    void ShowSort();
    void OpenDetails(const std::shared_ptr<ResearcherModel>& researcher);

    Injected<ResearchersGalleryViewModel> viewModel{this};
    Injected<ResearcherService> researcherService{this};
    Injected<BalanceModel> balanceModel{this};
    Injected<IconService> iconService{this};
    Injected<INavigationService> navigationService{this};

    Ref<VerticalListContentPool> list{this, "list_Cards"};
    Ref<SceneObject> go_LoadingCover{this, "go_LoadingCover"};
    Ref<Button> btn_Sort{this, "btn_Sort"};
    Ref<Label> txt_Sort{this, "btn_Sort/txt_Label"};
    Ref<Label> txt_Collected{this, "pill_Collected/txt_Label"};
    Ref<Label> txt_Science{this, "pill_Science/txt_Label"};
    Ref<Image> img_Science{this, "pill_Science/img_Icon"};
    Setting<Template> tallRow{this, "tallRow"};
    Setting<Template> shortRow{this, "shortRow"};
    Setting<Template> sectionHeader{this, "sectionHeader"};

    // Pairs the same two types that `SetViewModel` of the row takes, so one lookup gives all that
    // is needed to fill a reused row view.
    std::map<std::string, std::pair<GalleryCardSlotRowViewModel, ResearcherCardState>> rows;
    std::map<std::string, std::string> headerTitles;
};

} // namespace Tovrik
