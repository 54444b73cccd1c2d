/*
 * Opens each kind of ready-made modal through the shared fixture, taps its buttons or backs out,
 * and compares the callbacks that ran with the ones expected. The tests hand a modal callbacks
 * from Note, which append a word to one string; Answer then drives the modal until it is gone, and
 * Calls reads the string and empties it. The string therefore shows which callbacks ran, how often
 * and in what order. Answer needs a modal that is already open, because it settles first and then
 * closes whatever is on top.
 */
#include "model/GameModel.h"
#include "model/economy/EconomyEvents.h"
#include "runtime/MessageBroker.h"
#include "support/UiFixture.h"
#include "ui/navigation/GenericModals.h"
#include "ui/navigation/SmallModals.h"

namespace Tovrik {
namespace {

class Modals : public UiFixture {
protected:
    // The callback keeps the bare pointer, so the word has to outlive the modal; string literals
    // do.
    std::function<void()> Note(const char* word)
    {
        return [this, word] { calls += word; };
    }
    /// Taps twice, the second time during the outro; "back" is the back key.
    void Answer(const std::string& button)
    {
        Settle();
        if (button == "back") {
            navigation->CloseModal();
        } else {
            // The point is looked up once and reused, so the second tap lands where the first did
            // even if the button is already moving out.
            const Vector2 point = probe.Reach(button);
            probe.TapAt(point);
            // A modal in its outro still counts as open. Without this check the second tap might
            // fall on an empty screen and prove nothing.
            EXPECT_TRUE(navigation->ModalOpen());
            probe.TapAt(point);
        }
        Settle();
        EXPECT_FALSE(navigation->ModalOpen());
    }
    std::string Calls() { return std::exchange(calls, {}); }

    std::string calls;
};

TEST_F(Modals, EachWayOutRunsItsCallbackOnce)
{
    // ActionOnly is the log expected when just the action callback is given, Both when there is a
    // close callback too. On its own, the action callback also serves the close button and the
    // back key; with both set, the back key runs neither. A callback run by both taps would show
    // up as "actact".
    const struct {
        const char* Button;
        const char* ActionOnly;
        const char* Both;
    } cases[] = {{"btn_Action", "act", "act"}, {"btn_Close", "act", "close"}, {"back", "act", ""}};
    for (const auto& [button, actionOnly, both] : cases) {
        SCOPED_TRACE(button);
        Open<PopupModal>()->ShowPopup({.ShowCloseButton = true, .OnActionClicked = Note("act")});
        Answer(button);
        EXPECT_EQ(Calls(), actionOnly);
        Open<PopupModal>()->ShowPopup(
            {.ShowCloseButton = true, .OnActionClicked = Note("act"), .OnClosedClicked = Note("close")});
        Answer(button);
        EXPECT_EQ(Calls(), both);
        Open<ConfirmationPopupModal>()->ShowPopup(
            {.OnActionClicked = Note("act"), .OnCloseClicked = Note("close")});
        Answer(button);
        EXPECT_EQ(Calls(), both);
    }
    // A confirmation without callbacks is refused at once, with an exception from ShowPopup.
    EXPECT_THROW(Open<ConfirmationPopupModal>()->ShowPopup({}), std::invalid_argument);
}

TEST_F(Modals, APopupSweptAwayWithItsSceneRunsNothing)
{
    const auto popup = Open<PopupModal>();
    popup->ShowPopup({.OnActionClicked = Note("act")});
    // The object is destroyed directly instead of being closed, and that must not count as an
    // answer.
    popup->Object().DestroyNow();
    EXPECT_EQ(Calls(), "");
}

TEST_F(Modals, TheFailurePopupShowsThePlayerAndCountsTapsOnItsVersion)
{
    Open<PopupModal>(PopupModal::DEFAULT_TEMPLATE_PATH)
        ->ShowPopup({.ShowVersion = true, .PlayFabId = "AB12", .OnVersionClicked = Note("version")});
    Settle();
    EXPECT_EQ(TextOf("txt_PlayfabId"), "Player ID: AB12");
    EXPECT_FALSE(IsShown("btn_Action") || IsShown("btn_Close") || navigation->ModalClosableWithBackButton());
    // Only exactly three taps in a row count. The 4 passes through three, so the callback has to
    // wait until the tapping stops; and the count has to start afresh after Settle, or the first
    // of the 4 would be the third tap after the 2.
    for (const int taps : {2, 4, 3}) {
        for (int tap = 0; tap < taps; ++tap)
            Tap("txt_Version");
        Settle();
        EXPECT_EQ(Calls(), taps == 3 ? "version" : "");
    }
}

TEST_F(Modals, AQuestionHasDefaultAnswersAndMayAskAnother)
{
    // This runs as the answer to the first question, so the second modal is opened while the first
    // is still being dealt with.
    const auto askAgain = [this] {
        Open<QuestionModal>()->Setup({.WarningMessage = "Sure?", .OnLeftNoClicked = Note("no")});
    };
    Open<QuestionModal>()->Setup({.OnRightYesClicked = askAgain});
    Settle();
    EXPECT_FALSE(IsShown("go_WarningRegion"));
    Tap("\"Yes\"");
    Settle();
    EXPECT_EQ(TextOf("go_WarningRegion"), "Sure?");
    Answer("\"No\"");
    EXPECT_EQ(Calls(), "no");
}

TEST_F(Modals, ANoticeSetsItsFlagOnlyWhenChecked)
{
    const auto game = container.Resolve<GameModel>();
    // Two taps check the box and clear it again, one leaves it checked. The round of two goes
    // first, since the other one leaves the flag set in the game state.
    for (const int taps : {2, 1}) {
        Open<ShowOnceInfoModal>()->Wire("Fog", "It is foggy.", "SeenFog");
        Settle();
        for (int tap = 0; tap < taps; ++tap)
            Tap("btn_DontShowAgain");
        Answer("btn_Acknowledge");
        EXPECT_EQ(game->Flags.ValueOr("SeenFog"), taps == 1);
        EXPECT_EQ(game->SessionData.contains("SeenFog"), taps == 1);
    }
}

TEST_F(Modals, APromotionReportsOnceAfterItHasGone)
{
    MessageBroker::Default()
        ->Receive<PromotionClosed>()
        .Subscribe([this](const PromotionClosed& closed) {
            // The check sits inside the handler, so it looks at the very moment of the report: the
            // modal must already be gone by then.
            EXPECT_FALSE(navigation->ModalOpen());
            calls += closed.PromotionId + (closed.PromotionState == PromotionState::Accepted ? "+" : "-");
        })
        .AddTo(lifetime);
    for (const char* button : {"btn_GoToTarget", "btn_Close", "back"}) {
        Open<PromotionModal>()->Wire("Sale", "Today", "Cheap gold", "Go", nullptr, "p");
        Answer(button);
    }
    EXPECT_EQ(Calls(), "p+p-p-");
}

TEST_F(Modals, LeavingQuitsAndStayingDoesNot)
{
    Open<LeaveGameConfirmationModal>()->Wire();
    Answer("btn_Stay");
    EXPECT_FALSE(Application::HasQuit());
    Open<LeaveGameConfirmationModal>()->Wire();
    Settle();
    Tap("btn_Leave");
    EXPECT_TRUE(Application::HasQuit());
}

} // namespace
} // namespace Tovrik
