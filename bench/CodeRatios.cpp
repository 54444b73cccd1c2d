#include "bench/CodeRatios.h"

#include "app/TimeAway.h"
#include "bench/BenchGame.h"
#include "core/TimerService.h"
#include "data/save/SaveCommands.h"
#include "economy/ExperimentRunnerService.h"
#include "economy/GeneratorRunnerService.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/UniverseModel.h"
#include "model/economy/GeneratorModel.h"

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>
#include <zlib.h>

#include <fmt/format.h>
#include <map>

namespace Tovrik::Bench {
namespace {

constexpr TimeSpan FRAME = TimeSpan::FromTicks(TICKS_PER_SECOND / 60);
/// How many generators the scaled game has for each one of the balance.
constexpr int SCALE = 10;

/// Collects the processor time of each repetition, by benchmark name.
class Collector final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                Seconds[run.benchmark_name().substr(0, run.benchmark_name().find('/'))].push_back(
                    run.GetAdjustedCPUTime() / 1e9);
    }

    std::map<std::string, std::vector<double>> Seconds;
};

/// The whole of a late game's time away, replayed from the save time as at a start.
void ReplayAway(TimeSpan away)
{
    GameModel& game = *BenchGame::Get<GameModel>();
    game.SaveTime = game.LoadTime - away;
    ReplayOfflineTime(game, *BenchGame::Get<TimerService>(),
                      BenchGame::Get<ExperimentRunnerService>()->ExpirationTimes(),
                      BenchGame::Get<BalanceModel>()->MiscBalance.PrimaryResourceId);
}

void BuildSave()
{
    SaveUniverseModel save =
        BenchGame::Get<ISaveUniverseGenerator>()->Handle({BenchGame::Get<UniverseModel>()});
    benchmark::DoNotOptimize(save.EncodedEvergreenGameModel);
}

/// The uncompressed buffers of the same save, for zlib alone.
std::vector<std::string> SaveBuffers()
{
    const std::shared_ptr<const GameModel> game = BenchGame::Get<GameModel>();
    return {BenchGame::Get<ISaveGameGenerator>()->Handle({game}),
            BenchGame::Get<ISharedSaveGenerator>()->Handle({game})};
}

void ZlibAlone(const std::vector<std::string>& buffers)
{
    for (const std::string& bytes : buffers) {
        uLongf size = compressBound(static_cast<uLong>(bytes.size()));
        std::string output(size, '\0');
        compress2(reinterpret_cast<Bytef*>(output.data()), &size,
                  reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()),
                  Z_BEST_COMPRESSION);
        benchmark::DoNotOptimize(output);
    }
}

void Tick()
{
    BenchGame::Get<TimerService>()->AddTimeToAll(FRAME, true);
}

/// Nine more runners beside the game's own, each driving every generator of the balance on the same clock,
/// so that one tick does the production work of ten times the generators. They drive the balance's own
/// generators because every listener to a completed cycle knows exactly those; a cycle's cost does not
/// depend on how far along it is, since completions are counted in closed form.
class ScaledEconomy {
public:
    ScaledEconomy()
    {
        GameModel& game = *BenchGame::Get<GameModel>();
        for (int copy = 1; copy < SCALE; ++copy) {
            runners.push_back(std::make_unique<GeneratorRunnerService>(BenchGame::Get<TimerService>(),
                                                                       BenchGame::Get<GameModel>()));
            for (const auto& generator : *game.GeneratorCollection) {
                runners.back()->WireGenerator(generator);
                ++count;
            }
        }
    }
    ~ScaledEconomy()
    {
        for (const auto& runner : runners)
            runner->Dispose();
    }

    int Count() const { return count; }

private:
    std::vector<std::unique_ptr<GeneratorRunnerService>> runners;
    int count = 0;
};

void Print(const std::string& name, double value)
{
    fmt::print("bench: {} {:.9g}\n", name, value);
    std::fflush(stdout);
}

/// Under callgrind: each side runs `times` times between a reset and a dump of the counts, which the
/// bench reads from the dump's file. The frames between the runs are not counted.
void CountInstructions(const char* name, int times, const std::function<void()>& work,
                       const std::function<void()>& between)
{
    CALLGRIND_ZERO_STATS;
    for (int i = 0; i < times; ++i) {
        work();
        CALLGRIND_TOGGLE_COLLECT;
        between();
        CALLGRIND_TOGGLE_COLLECT;
    }
    CALLGRIND_DUMP_STATS_AT(name);
}

/// Five seconds of ticks, since most generators complete only every few seconds; twenty of the rest.
int RepeatsUnderCallgrind(std::string_view side)
{
    return side.starts_with("tick") ? 300 : 20;
}

} // namespace

int MeasureCode(const std::filesystem::path& dataDirectory)
{
    BenchGame run({.DataDirectory = dataDirectory, .Stepped = true});
    const auto frame = [&] { run.Finger().Step(); };
    run.WaitUntilPlayable(frame);
    run.Finger().Advance(TimeSpan::FromSeconds(2));
    // A frame after each run of a side, untimed, as the game runs one after a replay or a tick: what the run
    // made to be shown or destroyed is dealt with there, and does not pile up for the next run.
    const std::vector<std::string> buffers = SaveBuffers();
    std::size_t bytes = 0;
    for (const std::string& buffer : buffers)
        bytes += buffer.size();
    Print("save-bytes", static_cast<double>(bytes));

    const std::pair<const char*, std::function<void()>> sides[] = {
        {"offline-10m", [] { ReplayAway(TimeSpan::FromSeconds(10 * 60)); }},
        {"offline-30d", [] { ReplayAway(TimeSpan::FromSeconds(30 * 24 * 3600.0)); }},
        {"save-build", BuildSave},
        {"save-zlib", [&] { ZlibAlone(buffers); }},
        {"tick-shipped", Tick},
    };

    if (RUNNING_ON_VALGRIND) {
        for (const auto& [name, work] : sides)
            CountInstructions(name, RepeatsUnderCallgrind(name), work, frame);
        ScaledEconomy scaled;
        CountInstructions("tick-scaled", RepeatsUnderCallgrind("tick-scaled"), Tick, frame);
    } else {
        for (const auto& [name, work] : sides)
            benchmark::RegisterBenchmark(name, [work = work, &frame](benchmark::State& state) {
                for (auto _ : state) {
                    work();
                    state.PauseTiming();
                    frame();
                    state.ResumeTiming();
                }
            })->Repetitions(5);
        std::unique_ptr<ScaledEconomy> scaled;
        benchmark::RegisterBenchmark("tick-scaled", [&](benchmark::State& state) {
            if (!scaled)
                scaled = std::make_unique<ScaledEconomy>();
            for (auto _ : state) {
                Tick();
                state.PauseTiming();
                frame();
                state.ResumeTiming();
            }
        })->Repetitions(5);

        int argc = 2;
        char name[] = "tovrik-bench";
        char minimum[] = "--benchmark_min_time=0.2";
        char* argv[] = {name, minimum, nullptr};
        benchmark::Initialize(&argc, argv);
        Collector collector;
        benchmark::RunSpecifiedBenchmarks(&collector);
        for (const auto& [side, seconds] : collector.Seconds)
            for (const double each : seconds)
                Print(side, each);
        Print("generators-scaled", static_cast<double>(scaled ? scaled->Count() : 0));
        scaled.reset();
    }
    run.Quit(frame);
    return 0;
}

} // namespace Tovrik::Bench
