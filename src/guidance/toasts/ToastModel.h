#pragma once

#include "ui/theme/ThemeAssets.h"

#include <memory>
#include <string>

namespace Tovrik {

class BalanceModel;
class GeneratorModel;
class IconService;
struct AirDropEvent;
struct AudioClip;
struct BracketPlacementData;
struct MissionModel;

/// What one toast shows. Its texts are translated as it is made, not when its turn comes.
struct SimpleToastModel {
    using Sound = std::shared_ptr<const AudioClip>;

    static SimpleToastModel ForMission(const MissionModel& mission, const BalanceModel& balance,
                                       const IconService& icons, Sound sound);
    static SimpleToastModel ForGenerator(const GeneratorModel& generator, const IconService& icons,
                                         Sound sound);
    static SimpleToastModel ForAirDrop(const AirDropEvent& drop, const BalanceModel& balance,
                                       const IconService& icons, Sound sound);
    static SimpleToastModel ForBracket(const BracketPlacementData& placement, const IconService& icons,
                                       Sound sound);
    /// The saves reach the disk again after they had failed.
    static SimpleToastModel ForSavesStoredAgain(const IconService& icons, Sound sound);

    TriColorPtr TabColor;
    Color TitleColor;
    std::shared_ptr<Sprite> Icon;
    std::string Title;
    std::string Description;
    Sound SoundEffect;
};

} // namespace Tovrik
