/*
 * Keeps the list of operation cards equal to the collection of active operations. Start makes
 * cards for those already there and then follows additions and removals, while a change in their
 * count or in the pass decides whether the cooldown card is present. A message can also scroll the
 * list to the first completed operation.
 */
#include "events/specops/views/SpecOpsView.h"

#include "model/guidance/GuidanceEvents.h"
#include "runtime/MessageBroker.h"

#include <algorithm>
#include <cmath>

namespace Tovrik {
namespace {

/// How far below the top of the list a card comes to rest when it is scrolled to.
constexpr float SCROLL_TO_DEPTH = 400;

} // namespace

void SpecOpsView::Start()
{
    using Event = CollectionEvent<SpecOpsModelPtr>;
    const ReactiveCollection<SpecOpsModelPtr>& operations = viewModel->ActiveSpecOps();
    // The loop covers the operations that are already active, and the subscription below it covers
    // those that come later.
    for (const auto& operation : operations)
        AddCard(operation);
    operations.ObserveAdd().Subscribe([this](const Event& added) { AddCard(added.Value); }).AddTo(Lifetime());
    operations.ObserveRemove()
        .Subscribe([this](const Event& gone) { RemoveCard(gone.Value); })
        .AddTo(Lifetime());
    operations.ObserveCountChanged().Subscribe([this] { AddRemoveCooldownView(); }).AddTo(Lifetime());

    viewModel->SupremePassActive
        .Subscribe([this](bool active) {
            card_Pass->SetActive(!active);
            AddRemoveCooldownView();
        })
        .AddTo(Lifetime());
    viewModel->LteProgressSpecOpsModel()
        .Subscribe([this](const SpecOpsModelPtr& operation) {
            card_Event->SetActive(operation != nullptr);
            if (operation)
                card_Event->WireData(operation);
        })
        .AddTo(Lifetime());
}

// A tutorial may ask in the frame in which the window opens, before the list has started.
void SpecOpsView::OnCreated()
{
    MessageBroker::Default()
        ->Receive<ScrollToSpecClaimableOpsRequest>()
        .DelayFrame(1)
        .Subscribe([this] { ScrollToFirstUnclaimedSpecOp(); })
        .AddTo(Lifetime());
}

void SpecOpsView::AddCard(const SpecOpsModelPtr& operation)
{
    const auto view = cardTemplate->Instantiate<ActiveSpecOpsView>(rows);
    view->WireData(operation);
    cards.push_back({operation, view});
    // The new card was put in behind the cooldown and pass cards, which must follow it again.
    MoveExtraCardsToEnd();
}

void SpecOpsView::RemoveCard(const SpecOpsModelPtr& operation)
{
    const auto card = std::ranges::find(cards, operation, &Card::Operation);
    if (card == cards.end())
        return;
    // The object is destroyed first, because its handle is lost with the erased entry.
    card->View->Object().Destroy();
    cards.erase(card);
}

void SpecOpsView::AddRemoveCooldownView()
{
    // With 3 slots and 2 active operations a slot is free and the card is made. A third operation
    // removes it. Checking the member as well keeps it to one card at a time.
    const bool slotIsFree = viewModel->ActiveSpecOps().Count() < viewModel->MaxSpecOps();
    if (slotIsFree && !cooldownCard) {
        cooldownCard = cooldownTemplate->Instantiate<CooldownSpecOpsView>(rows);
        cooldownCard->WireData();
        MoveExtraCardsToEnd();
    } else if (!slotIsFree && cooldownCard) {
        // The member is emptied in the same step, so the next check can make a new card.
        std::exchange(cooldownCard, nullptr)->Object().Destroy();
    }
}

void SpecOpsView::MoveExtraCardsToEnd()
{
    // The order matters: the pass card moves last and so ends up below the cooldown card.
    if (cooldownCard)
        cooldownCard->Object().SetAsLastSibling();
    card_Pass->SetAsLastSibling();
}

void SpecOpsView::ScrollToFirstUnclaimedSpecOp()
{
    const auto done =
        std::ranges::find_if(cards, [](const Card& card) { return card.Operation->Progress.Value() >= 1; });
    // This is how far the content can scroll. At 0 or less it all fits, and returning also avoids
    // a division by zero below.
    const float range = scroll->Content()->Height() - scroll->Viewport()->Height();
    if (done == cards.end() || range <= 0)
        return;
    const float depth = std::abs(scroll->Content()->ToLocal(done->View->Object().Position()).Y);
    // Position 1 is the top and 0 the bottom. With a range of 1000, a card at depth 900 gives 1 -
    // (900 - 400) / 1000 = 0.5. One at depth 300 gives 1.1, which is clamped to 1.
    scroll->SetVerticalNormalizedPosition(std::clamp(1 - (depth - SCROLL_TO_DEPTH) / range, 0.0f, 1.0f));
}

} // namespace Tovrik
