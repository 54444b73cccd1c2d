#include "drive/Session.h"

#include "core/ICommandHandler.h"
#include "core/IDateTimeService.h"
#include "drive/Arrange.h"
#include "engine/Preferences.h"
#include "engine/Scenes.h"
#include "model/GameModel.h"
#include "model/UniverseModel.h"
#include "model/economy/ResourceOnHand.h"
#include "model/events/LteCommands.h"
#include "model/events/LteModel.h"
#include "model/lifecycle/LifecycleCommands.h"
#include "runtime/Container.h"
#include "ui/localization/DeviceLanguage.h"
#include "ui/navigation/INavigationService.h"

#include <fmt/format.h>

#include <cmath>
#include <random>

namespace Tovrik {
namespace {

constexpr float HALF_WIDTH = 375;
constexpr float HALF_HEIGHT = 667;
/// Presses of the back key that must bring any screen back to the main one.
constexpr int WAY_BACK = 12;

/// Held by the caller, since some are made for each request.
template <class T>
std::shared_ptr<T> Loaded()
{
    return Scenes::CurrentContainer().Resolve<T>();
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
        for (const auto& [resource, onHand] : *Loaded<GameModel>()->Resources)
            if (const double amount = onHand->Value(); !std::isfinite(amount) || amount < 0)
                throw JourneyError(fmt::format("after {} actions {} is {}", action, resource->Id, amount));
    };

    for (int action = 1; action <= actions; ++action) {
        const double roll = std::uniform_real_distribution<double>(0, 1)(random);
        try {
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
                // As the voyage's card and the way home do it. Both are screens of a game that has loaded:
                // a tap may just have started a reboot, and the next game's handlers would act on a game
                // that is not there yet.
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
            for (int press = 0; press < WAY_BACK && !Arrange::IsOnMainScreen(); ++press) {
                probe->PressKeys({KeyCode::Escape});
                probe->Advance(TimeSpan::FromSeconds(1));
            }
            if (!Arrange::IsOnMainScreen())
                throw JourneyError(
                    fmt::format("after {} actions the back key finds no way to the main screen:\n{}", action,
                                probe->Tree()));
        }
    }
}

} // namespace Tovrik
