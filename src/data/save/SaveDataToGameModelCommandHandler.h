#pragma once

#include "data/save/SaveCommands.h"

namespace Tovrik {

class IDateTimeService;

/// Turns a game that was just set up from its balance into the player's own: the device's settings, then
/// the game's save, then the shared save, which wins where both hold a value. Services are wired only
/// afterwards. Experiments, free capsules and special operations are restored by their own services.
class SaveDataToGameModelCommandHandler final : public ICommandHandler<SaveDataToGameModelCommand> {
public:
    SaveDataToGameModelCommandHandler(std::shared_ptr<GameModel> gameModel,
                                      std::shared_ptr<IDateTimeService> dateTimeService);

    void Handle(const SaveDataToGameModelCommand& cmd) override;

private:
    void ApplySettings(const ExternalDataModel& data);
    void PostProcessSeasonTimeFixes(const ExternalDataModel& data);

    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<IDateTimeService> dateTimeService;
};

} // namespace Tovrik
