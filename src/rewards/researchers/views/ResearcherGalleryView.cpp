#include "rewards/researchers/views/ResearcherGalleryView.h"

#include "core/NumberFormat.h"
#include "engine/ObjectTweens.h"
#include "guidance/TutorialTarget.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/Translate.h"
#include "rewards/researchers/ResearcherService.h"
#include "rewards/researchers/views/ResearcherDetailsModal.h"
#include "ui/navigation/Window.h"
#include "ui/theme/IconService.h"
#include "ui/widgets/ListHeaders.h"

namespace Tovrik {
namespace {

constexpr const char* TALL_ROW_TYPE = "TallRow";
constexpr const char* SHORT_ROW_TYPE = "ShortRow";
constexpr const char* HEADER_TYPE = "Header";
constexpr float COVER_FADE_SECONDS = 0.15f;
constexpr float COVER_FADE_DELAY = 0.05f;

std::string SortName(SortType sort)
{
    switch (sort) {
    case SortType::RARITY: return Translate("researchers_gallery.sort.rarity");
    case SortType::INDUSTRY: return Translate("researchers_gallery.sort.industry");
    case SortType::PRICE: return Translate("researchers_gallery.sort.price");
    }
    return "Unknown";
}

} // namespace

void GalleryCardSlotRowView::OnCreated()
{
    for (const auto& slot : slots) {
        cards.push_back(RewardCardView::CreateInstance(slot));
        cards.back()->SetActive(false);
    }
}

void GalleryCardSlotRowView::SetViewModel(const GalleryCardSlotRowViewModel& row,
                                          ResearcherCardState cardLayout)
{
    ForgetTutorialTarget();
    const bool tutorialPending = std::ranges::count(gameModel->CompletedTutorials, TUTORIAL_ID) == 0;
    for (std::size_t slot = 0; slot < cards.size(); ++slot) {
        RewardCardView& card = *cards[slot];
        const auto& researcher = row.ResearcherModels.at(slot);
        card.SetActive(researcher != nullptr);
        if (!researcher)
            continue;
        card.ShowResearcher(researcher, false).SetState(cardLayout, true);
        if (cardLayout == ResearcherCardState::Locked)
            card.SetResearcherRewardClicked({});
        else
            card.SetResearcherRewardClicked([this](const auto& tapped) { detailsClicked.OnNext(tapped); });
        if (tutorialPending && researcher->Id == TUTORIAL_RESEARCHER_ID)
            TutorialTarget::Assign(card.Object(), researcher->Id);
    }
}

void GalleryCardSlotRowView::ForgetTutorialTarget()
{
    for (const auto& card : cards)
        if (const auto target = card ? card->Get<TutorialTarget>() : nullptr)
            target->Unregister();
}

void ResearcherGalleryView::OnCreated()
{
    RegisterRowType(TALL_ROW_TYPE, tallRow);
    RegisterRowType(SHORT_ROW_TYPE, shortRow);
    list->RegisterChildType<ListHeader>(HEADER_TYPE, sectionHeader, {},
                                        [this](const std::string& id, ListHeader& header) {
                                            header.Lbl_Title->SetText(headerTitles.at(id));
                                        });
    btn_Sort->Clicked()
        .Subscribe([this] {
            viewModel->NextSort();
            ShowSort();
            viewModel->WireData();
        })
        .AddTo(Lifetime());
}

void ResearcherGalleryView::Start()
{
    ShowSort();
    img_Science->SetSprite(iconService->GetIcon(std::string_view(balanceModel->MiscBalance.SoftCurrencyId)));
    researcherService->Science()
        .Subscribe([this](double science) { txt_Science->SetText(CurrencyString(science)); })
        .AddTo(Lifetime());
    viewModel->Rebuilt().Subscribe([this] { ShowSections(); }).AddTo(Lifetime());
    // Making the cards takes long enough to make the slide stutter.
    Require<Window>()
        ->IntroAnimCompleted()
        .First()
        .Subscribe([this] {
            viewModel->WireData();
            TweenFade(go_LoadingCover, 0, COVER_FADE_SECONDS).SetDelay(COVER_FADE_DELAY).OnComplete([this] {
                go_LoadingCover->SetActive(false);
            });
        })
        .AddTo(Lifetime());
}

void ResearcherGalleryView::RegisterRowType(const char* typeId, const Template& source)
{
    list->RegisterChildType<GalleryCardSlotRowView>(
        typeId, source, {},
        [this](const std::string& id, GalleryCardSlotRowView& view) {
            const auto& [row, layout] = rows.at(id);
            view.SetViewModel(row, layout);
        },
        [this](GalleryCardSlotRowView& view) {
            view.ResearcherDetailsClicked()
                .Subscribe([this](const std::shared_ptr<ResearcherModel>& tapped) { OpenDetails(tapped); })
                .AddTo(Lifetime());
        });
}

void ResearcherGalleryView::ShowSections()
{
    list->Clear();
    rows.clear();
    const std::string prefix =
        balanceModel->IsEvergreen ? "researchers gallery." : "researchers gallery.lte.";
    AddSection("Collected", prefix + "collectiontitletext", viewModel->CollectedResearcherModels,
               ResearcherCardState::CollectedDetailed);
    AddSection("To Be Found", prefix + "tobefoundtitletext", viewModel->ToBeFoundResearcherModels,
               ResearcherCardState::NotFoundDetailed);
    AddSection("Locked", "locked", viewModel->LockedResearcherModels, ResearcherCardState::Locked);
    list->RebuildLayoutAndDraw();
    txt_Collected->SetText(Format("{0}/{1}", viewModel->CollectedResearchersCount.Value(),
                                  viewModel->GetTotalResearchersCount()));
}

void ResearcherGalleryView::AddSection(const std::string& headerId, const std::string& token,
                                       const ResearcherGridList& section, ResearcherCardState layout)
{
    if (section.AllResearchers().empty())
        return;
    headerTitles[headerId] = Translate(token);
    list->AddChild(headerId, HEADER_TYPE, false);
    const bool tall = layout == ResearcherCardState::CollectedDetailed;
    for (const GalleryCardSlotRowViewModel& row : section.Rows()) {
        rows[row.Id] = {row, layout};
        list->AddChild(row.Id, tall ? TALL_ROW_TYPE : SHORT_ROW_TYPE, false);
    }
}

void ResearcherGalleryView::ShowSort()
{
    txt_Sort->SetText(SortName(viewModel->CurrentSort()));
}

void ResearcherGalleryView::OpenDetails(const std::shared_ptr<ResearcherModel>& researcher)
{
    navigationService->CreateModal<ResearcherDetailsModal>().IfOpened([&](ResearcherDetailsModal& modal) {
        modal.WireData(researcher, ResearcherDetailsModalMode::Actions);
        if (researcher->IsNewCard)
            researcherService->ClearResearcherNewFlag(*researcher);
    });
}

} // namespace Tovrik
