#pragma once

#include "data/save/SaveCommands.h"
#include "runtime/Container.h"

#include <flatbuffers/flatbuffer_builder.h>

namespace Tovrik {

class IDateTimeService;

inline constexpr std::size_t INITIAL_SAVE_CAPACITY = 4096;

/// Writes one game, evergreen or event alike. It keeps its builder from save to save.
class GenerateSaveGameModelCommandHandler final : public ISaveGameGenerator {
public:
    SaveBytes Handle(const GenerateSaveGameModelCommand& cmd) override;

private:
    flatbuffers::FlatBufferBuilder builder{INITIAL_SAVE_CAPACITY};
};

/// Writes what follows the player from game to game. It keeps its builder from save to save.
class GenerateSharedSaveGameModelCommandHandler final : public ISharedSaveGenerator {
public:
    SaveBytes Handle(const GenerateSharedSaveGameModelCommand& cmd) override;

private:
    flatbuffers::FlatBufferBuilder builder{INITIAL_SAVE_CAPACITY};
};

/// Stamps the games with their next save versions and writes them. During an event the parked evergreen
/// game is written too, but keeps the time at which it was left, from which its offline time counts.
class GenerateSaveUniverseModelCommandHandler final : public ISaveUniverseGenerator {
public:
    GenerateSaveUniverseModelCommandHandler(Lazy<IDateTimeService> dateTimeService,
                                            std::shared_ptr<ISaveGameGenerator> gameGenerator,
                                            std::shared_ptr<ISharedSaveGenerator> sharedGenerator);

    SaveUniverseModel Handle(const GenerateSaveUniverseModelCommand& cmd) override;

private:
    void TagGameModel(GameModel& game, bool updateTime);

    Lazy<IDateTimeService> dateTimeService;
    std::shared_ptr<ISaveGameGenerator> gameGenerator;
    std::shared_ptr<ISharedSaveGenerator> sharedGenerator;
};

} // namespace Tovrik
