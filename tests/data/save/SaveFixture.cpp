#include "data/save/SaveFixture.h"

#include "core/logging/QelLogger.h"
#include "data/save/SaveModule.h"
#include "engine/Files.h"
#include "engine/TemporaryFolder.h"
#include "model/economy/ExperimentModel.h"
#include "model/economy/IndustryModel.h"
#include "model/economy/TradeModel.h"
#include "model/progression/ConditionModel.h"
#include "model/progression/MissionModel.h"
#include "model/rewards/ResearcherModel.h"
#include "model/store/AdModel.h"

namespace Tovrik {
namespace {

const std::filesystem::path SOURCES = TOVRIK_SOURCE_DIR;

// Time stands still until SetNow is called, and the callback given to Start is dropped, so nothing
// ticks during a test.
struct FixedClock final : IDateTimeService {
    DateTime UtcNow() const override { return Now; }
    void Start(std::function<void()>) override {}
    void SetNow(DateTime time) override { Now = time; }

    DateTime Now;
};

// Works for collections of shared pointers, as the record type is read from the pointer type. The
// caller gets the same record that the collection holds and can go on filling it in.
template <class Collection>
auto AddRecord(Collection& collection, const std::string& id)
{
    auto record = std::make_shared<typename Collection::value_type::element_type>();
    record->Id = id;
    collection.Add(record);
    return record;
}

std::string RunFlatc(const std::string& root, const std::string& options, const std::string& inputName,
                     std::string_view input, const std::string& outputName)
{
    const TemporaryFolder folder;
    Files::Write(folder / inputName, input, Files::Flush::No);
    // Changing into the folder first makes flatc leave its output there. A binary input has to
    // follow "--", or flatc would take it for a schema.
    const auto command =
        Format("cd '{0}' && '{1}' {2} '{3}.fbs' {4}{5}", folder.Path(), TOVRIK_FLATC_PROGRAM, options,
               SOURCES / "src/data/save/schema" / root, inputName.ends_with(".bin") ? "-- " : "", inputName);
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("Failed: " + command);
    return Files::Read(folder / outputName).value();
}

} // namespace

void SaveFixture::NewGame(BalanceType type)
{
    game = std::make_shared<GameModel>(type);
    game->LteId = type == BalanceType::Evergreen ? "evergreen" : "evt_2031_03_02";
    // Needs the id set just above, by which saves of other events are told apart. Emplacing also
    // drops the copies kept so far.
    data.emplace(game->LteId, QelLogger::GetLogger<SaveFixture>());

    // The resources are shared by all games, so those of the previous start have to go first. The
    // trade below looks up "cod" here and must come after it.
    Resources::Clear();
    for (const std::string id : {"cod", "net", "gold"}) {
        const auto resource =
            std::make_shared<ResourceModel>(ResourceModel{.Id = id, .SharedData = id == "gold"});
        Resources::Add(resource);
        game->Resources->Add(resource, std::make_shared<ResourceOnHandQuantity>(1));
    }
    AddRecord(*game->Industries, "fishing");
    const auto generator = AddRecord(*game->GeneratorCollection, "net");
    generator->Name = "Net";
    generator->BaseCompletionTime = 4;
    game->TradeCollection->Add(std::make_shared<TradeModel>(Resources::Get("cod"), 2, 2, 1, 99));
    // The second of each pair is never touched, and so must stay out of the save.
    for (const char* id : {"10", "11"})
        AddRecord(*game->Missions, id)->UnlockCondition =
            std::make_shared<ConditionModel>(EConditionType::ResourceQuantity, "cod", 200);
    for (const char* id : {"Z", "Y"})
        AddRecord(*game->ExperimentCollection, id);
    for (const char* id : {"1Z141Z3", "R2"})
        AddRecord(*game->ResearcherCollection, id);
    for (const char* id : {"A", "B"})
        AddRecord(*game->Ads, id);
    ranks.Clear();
    for (const int rank : {1, 2, 3})
        ranks.Add(std::make_shared<RankModel>(RankModel{.Rank = rank}));

    // Apply passes no game to its handler, so the game has to come from the container. One kept
    // from an earlier start would still lend the earlier game.
    container = std::make_unique<Container>();
    container->Borrowed<GameModel>(game);
    container->Singleton<IDateTimeService, FixedClock>();
    container->Resolve<IDateTimeService>()->SetNow(NOW);
    BindSaveModule(*container);
}

void SaveFixture::Apply()
{
    container->Resolve<ICommandHandler<SaveDataToGameModelCommand>>()->Handle({*data, ranks});
}

void SaveFixture::Load(nlohmann::json gameTable, nlohmann::json sharedTable)
{
    for (auto* table : {&gameTable, &sharedTable}) {
        // `emplace` leaves a key that is already there, so a table with its own "save_version" of
        // 5 keeps 5. The default of 1 beats the 0 of a new start, but only ties with a 1 loaded
        // before, so a second Load needs a higher version or a NewGame.
        table->emplace("data_version", 12);
        table->emplace("save_version", 1);
    }
    const auto damage = data->Consume({Compile(GAME, gameTable), Compile(SHARED, sharedTable)});
    // On failure this leaves Load before Apply, but the calling test runs on.
    ASSERT_FALSE(damage.GameModel || damage.SharedGameModel);
    Apply();
}

std::string SaveFixture::Sample(const std::string& fileName)
{
    return Files::Read(SOURCES / "tests/data/save/samples" / fileName).value();
}

SaveBytes SaveFixture::Compile(const std::string& root, const nlohmann::json& table)
{
    return RunFlatc(root, "--binary", "save.json", table.dump(), "save.bin");
}

nlohmann::json SaveFixture::Decompile(const std::string& root, const SaveBytes& bytes)
{
    // Strict JSON puts the field names in quotes, without which the parser would reject the text.
    return nlohmann::json::parse(
        RunFlatc(root, "--json --strict-json --defaults-json", "save.bin", bytes, "save.json"));
}

} // namespace Tovrik
