#include "drive/Session.h"

#include "core/ICommandHandler.h"
#include "core/IDateTimeService.h"
#include "drive/Arrange.h"
#include "engine/Clock.h"
#include "engine/Preferences.h"
#include "engine/Scenes.h"
#include "engine/widgets/Button.h"
#include "model/GameModel.h"
#include "model/UniverseModel.h"
#include "model/economy/ResourceOnHand.h"
#include "model/events/LteCommands.h"
#include "model/events/LteModel.h"
#include "model/lifecycle/LifecycleCommands.h"
#include "runtime/Container.h"
#include "ui/localization/DeviceLanguage.h"
#include "ui/navigation/INavigationService.h"
#include "ui/navigation/ModalBase.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>

namespace Tovrik {
namespace {

constexpr float HALF_WIDTH = 375;
constexpr float HALF_HEIGHT = 667;
/// Steps, each a press of the back key and a second, that must bring any screen back to the main one. A
/// capsule's celebration takes a tap for each card in it.
constexpr int WAY_BACK = 40;
/// A long run says how far it has got, so that one stopped early shows where it was.
constexpr int PROGRESS_EVERY = 1000;

/// Held by the caller, since some are made for each request.
template <class T>
std::shared_ptr<T> Loaded()
{
    return Scenes::CurrentContainer().Resolve<T>();
}

/// Where the back key is refused, as by a celebration or a question that must be answered, the player takes
/// the way that the dialog offers: the topmost of its buttons that a finger can reach. Returns false if the
/// back key was not refused or nothing could be tapped.
bool TapOnward(Probe& probe)
{
    const auto navigation = Loaded<INavigationService>();
    if (!navigation->ModalOpen() || navigation->ModalClosableWithBackButton())
        return false;
    std::vector<Handle<ModalBase>> modals;
    for (const Handle<SceneObject>& root : Scenes::Roots())
        for (const Handle<ModalBase>& modal : root->GetAllInChildren<ModalBase>(false))
            if (!modal->IsClosing())
                modals.push_back(modal);
    std::ranges::stable_sort(modals, std::greater(), [](const Handle<ModalBase>& modal) {
        return modal->Object().HasSortingOrder() ? modal->Object().SortingOrder() : 0;
    });
    for (const Handle<ModalBase>& modal : modals) {
        const auto buttons = modal->Object().GetAllInChildren<Button>(false);
        for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
            if (!(*button)->IsUsable())
                continue;
            try {
                probe.TapAt(probe.Reach((*button)->Object()));
                return true;
            } catch (const ProbeError&) {
                // Covered, or not yet on screen: the next one may do.
            }
        }
    }
    return false;
}

} // namespace

void Session::Wander(int actions)
{
    std::mt19937_64 random(seed);
    const auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
    const auto anywhere = [&] {
        return Vector2{std::uniform_real_distribution<float>(-HALF_WIDTH, HALF_WIDTH)(random),
                       std::uniform_real_distribution<float>(-HALF_HEIGHT, HALF_HEIGHT)(random)};
    };
    const auto waitForGame = [this] { WaitUntil(Arrange::IsGameLoaded, "the game did not come back"); };
    const auto check = [this](int action) {
        InspectTexts();
        FailOnComplaints();
        // A reboot leaves a frame with no game at all between the one torn down and the next.
        if (!Scenes::HasContainer())
            return;
        for (const auto& [resource, onHand] : *Loaded<GameModel>()->Resources)
            if (const double amount = onHand->Value(); !std::isfinite(amount) || amount < 0)
                throw JourneyError(fmt::format("after {} actions {} is {}", action, resource->Id, amount));
    };

    // Which action failed, so that a shorter run with the same seed can show it again.
    int action = 1;
    try {
        for (; action <= actions; ++action) {
            const double roll = std::uniform_real_distribution<double>(0, 1)(random);
            try {
                // NOLINTNEXTLINE(bugprone-branch-clone): the back key, for another reason than below
                if (!probe->FindAll("LeaveGameConfirmationModal").empty()) {
                    // Leaving would end the run.
                    probe->PressKeys({KeyCode::Escape});
                } else if (roll < 0.70) {
                    probe->TapAt(anywhere());
                } else if (roll < 0.80) {
                    const Vector2 from = anywhere();
                    const Vector2 to = anywhere();
                    probe->PointerDown(from);
                    probe->Step();
                    probe->PointerMove({(from.X + to.X) / 2, (from.Y + to.Y) / 2});
                    probe->Step();
                    probe->PointerMove(to);
                    probe->Step();
                    probe->PointerUp(to);
                } else if (roll < 0.90) {
                    probe->PressKeys({KeyCode::Escape});
                } else if (roll < 0.96) {
                    probe->Advance(TimeSpan::FromSeconds(std::uniform_int_distribution(1, 30)(random)));
                } else if (roll < 0.98) {
                    // An absence: a short one is paid as it passes, a long one reboots.
                    game->Engine().Sleep(TimeSpan::FromSeconds(chance(0.5) ? 60 : 3 * 3600));
                    probe->Step();
                    waitForGame();
                } else if (roll < 0.99) {
                    // The settings, where the language is chosen, belong to a game that has loaded.
                    waitForGame();
                    const auto languages = LanguageIsoUtility::GetSupportedLanguages();
                    const auto language = languages[random() % languages.size()];
                    Preferences::SetInt(LANGUAGE_PREFERENCE, static_cast<int>(language));
                    Loaded<ICommandHandler<RebootCommand>>()->Handle({});
                    waitForGame();
                } else {
                    // As the voyage's card and the way home do it. Both are screens of a game that has
                    // loaded: a tap may just have started a reboot, and the next game's handlers would act on
                    // a game that is not there yet.
                    waitForGame();
                    const auto universe = Loaded<UniverseModel>();
                    const auto voyage =
                        Loaded<LteCollection>()->GetActiveOrNextLte(Loaded<IDateTimeService>()->UtcNow());
                    const bool sails = universe->ActiveLte->IsEvergreen && voyage &&
                                       voyage->StartTime <= Loaded<IDateTimeService>()->UtcNow();
                    if (sails || !universe->ActiveLte->IsEvergreen)
                        Loaded<ICommandHandler<SetLteCommand>>()->Handle(
                            {.Lte = sails ? voyage : LteModel::Evergreen(), .Save = true, .Reboot = true});
                    probe->Advance(TimeSpan::FromSeconds(5));
                    waitForGame();
                }
            } catch (const ProbeError&) {
                // Input switched off, say during a celebration: the player taps again.
            }
            probe->Step();
            check(action);

            if (action % 50 == 0) {
                for (int step = 0; step < WAY_BACK && !Arrange::IsOnMainScreen(); ++step) {
                    probe->PressKeys({KeyCode::Escape});
                    probe->Advance(TimeSpan::FromSeconds(1));
                    if (Arrange::IsGameLoaded() && TapOnward(*probe))
                        probe->Advance(TimeSpan::FromSeconds(1));
                }
                if (!Arrange::IsOnMainScreen())
                    throw JourneyError(fmt::format("after {} actions neither the back key nor a dialog's "
                                                   "buttons lead to the main screen:\n{}",
                                                   action, probe->Tree()));
            }
            if (action % PROGRESS_EVERY == 0 && action < actions) {
                fmt::print("wander: {} actions, {}\n", action,
                           Clock::UtcNow().ToString("yyyy-MM-ddTHH:mm:ssZ"));
                std::fflush(stdout);
            }
        }
    } catch (const std::exception& error) {
        throw JourneyError(fmt::format("at action {} of seed {}: {}", action, seed, error.what()));
    }
}

} // namespace Tovrik
