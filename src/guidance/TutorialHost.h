#pragma once

#include "engine/Component.h"
#include "engine/Scenes.h"

#include <string>

namespace Tovrik {

/// The tutorial controller, as the features see it that behave differently during a tutorial.
class TutorialHost : public Component {
public:
    /// Empty while none runs.
    virtual std::string RunningTutorialName() const = 0;

    static bool IsRunning(const std::string& tutorialName)
    {
        const Handle<TutorialHost> host = Scenes::FindComponent<TutorialHost>();
        return host && host->RunningTutorialName() == tutorialName;
    }
};

namespace TutorialNames {
inline constexpr const char* STORE_AND_FREE_CAPSULE = "R3-2_StoreAndFreeGatcha";
inline constexpr const char* INTRO_TO_TIME_HACK = "R5-3_IntroToTimeHack";
} // namespace TutorialNames

} // namespace Tovrik
