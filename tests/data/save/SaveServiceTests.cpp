/*
 * Checks how SaveService orders, merges and refuses work, using stores that finish a save only
 * when the test says so. SlowStore keeps the completion callback it is given, so a save stays open
 * until the test calls Report, and Generator supplies the save or throws instead. The recorded
 * `calls` and the counters of the stores show what was really done. The service must be told
 * SetLoaded before it saves anything, which both fixtures do in their constructors.
 */
#include "core/logging/QelLogger.h"
#include "data/save/SaveService.h"
#include "data/save/SaveStores.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace Tovrik {
namespace {

using namespace ::testing;

struct SlowStore final : ISaveServiceExtension {
    explicit SlowStore(Tovrik::SaveLocation location) : Location(location) {}

    Tovrik::SaveLocation SaveLocation() const override { return Location; }
    void Save(const SaveUniverseModel&, std::function<void()> onFlushComplete) override
    {
        ++Saves;
        // The callback is kept and not called, so the service regards this store as still running.
        // The next save overwrites it.
        Report = std::move(onFlushComplete);
    }
    Observable<Unit> Wipe() override
    {
        ++Wipes;
        // A wipe answers at once, unlike a save, so it needs no Report.
        return Observable<Unit>::Return({});
    }

    Tovrik::SaveLocation Location;
    int Saves = 0;
    int Wipes = 0;
    std::function<void()> Report;
};

struct Generator final : ISaveUniverseGenerator {
    SaveUniverseModel Handle(const GenerateSaveUniverseModelCommand&) override
    {
        if (Fails)
            throw std::overflow_error("too large");
        return {"game", "shared"};
    }

    bool Fails = false;
};

class Saving : public Test {
protected:
    Saving() { service.SetLoaded(); }

    std::function<void()> Note(const char* name)
    {
        return [this, name] { calls.push_back(name); };
    }

    std::vector<std::string> calls;
    std::shared_ptr<SlowStore> local = std::make_shared<SlowStore>(SaveLocation::Local);
    std::shared_ptr<SlowStore> cloud = std::make_shared<SlowStore>(SaveLocation::Remote);
    std::shared_ptr<Generator> generator = std::make_shared<Generator>();
    // Declared last because members are built in order of declaration and this initializer uses
    // the stores and the generator.
    SaveService service{{local, cloud}, nullptr, generator};
};

TEST_F(Saving, WhatIsAskedDuringASaveWaitsForItInOrder)
{
    service.AddOneTimeListener(Note("listener"));
    service.Save(Note("first"), SaveLocation::Local);
    service.Save(Note("second"), SaveLocation::All);
    service.Wipe(true, Note("wiped"));
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(local->Wipes, 0);

    // One answer releases the whole queue. The second save asked for both stores, yet neither is
    // called again, since a wipe was waiting behind it; its callback still runs in turn. The wipe
    // itself reaches the local store only.
    local->Report();
    EXPECT_THAT(calls, ElementsAre("listener", "first", "second", "wiped"));
    EXPECT_THAT((std::array{local->Saves, cloud->Saves, local->Wipes, cloud->Wipes}),
                ElementsAre(1, 0, 1, 0));
}

TEST_F(Saving, ItCompletesWithTheLastStoreAndACallbackMaySaveAgain)
{
    service.Save([this] { service.Save(Note("again"), SaveLocation::Local); });
    cloud->Report();
    EXPECT_EQ(local->Saves, 1);
    // The callback starts another save, which assigns Report while the old function is still
    // running. Moving the function out first keeps it alive until it returns.
    std::exchange(local->Report, {})();
    EXPECT_EQ(local->Saves, 2);
    EXPECT_TRUE(service.IsSaving());
    local->Report();
    EXPECT_THAT(calls, ElementsAre("again"));
}

TEST_F(Saving, ASaveThatCannotBeBuiltReleasesItsCallersAndTheNextOneWorks)
{
    generator->Fails = true;
    service.Save(Note("released"));
    EXPECT_THAT(calls, ElementsAre("released"));
    // The generator threw before a store was reached, so there is nothing to wait for and the
    // caller is released at once.
    EXPECT_EQ(local->Saves, 0);

    generator->Fails = false;
    service.Save();
    EXPECT_EQ(local->Saves, 1);
}

TEST_F(Saving, WhatIsAskedBeforeTheGameHasLoadedWaitsForItAndIsSavedOnce)
{
    // A second service that has not been told of a loaded game; the one in the fixture already
    // has.
    SaveService starting{{local, cloud}, nullptr, generator};
    starting.Save(Note("local"), SaveLocation::Local);
    starting.SaveLocallyNow();
    starting.Save(Note("cloud"), SaveLocation::Remote);
    EXPECT_FALSE(starting.IsSaving());
    EXPECT_EQ(local->Saves + cloud->Saves, 0);

    starting.SetLoaded();
    // Two of the three requests named the local store, but they are merged into one save for each
    // store.
    EXPECT_THAT((std::array{local->Saves, cloud->Saves}), ElementsAre(1, 1));
    local->Report();
    cloud->Report();
    EXPECT_THAT(calls, ElementsAre("local", "cloud"));

    // A start that never loads saves nothing.
    SaveService stopped{{local}, nullptr, generator};
    stopped.Save(Note("never"), SaveLocation::Local);
    // Disposing drops the waiting request together with its callback, so the later SetLoaded has
    // nothing left to start.
    stopped.Dispose();
    stopped.SetLoaded();
    EXPECT_EQ(local->Saves, 1);
    EXPECT_THAT(calls, ElementsAre("local", "cloud"));
}

TEST_F(Saving, ARebootRefusesSavesButNotWipes)
{
    service.SetRebooting(true);
    service.Save(Note("saved"));
    service.Wipe(Note("wiped"));
    // The callback of the refused save is not run either, so a caller must not wait for it during
    // a reboot.
    EXPECT_THAT(calls, ElementsAre("wiped"));
    EXPECT_EQ(local->Saves, 0);
    EXPECT_EQ(cloud->Wipes, 1);
}

class SlowSaving : public EngineFixture {
protected:
    SlowSaving()
    {
        QelLogger& logger = QelLogger::GetLogger<SaveService>();
        // The logger belongs to the type and outlives this test, so its level is read before it is
        // changed and put back when the lifetime ends.
        lifetime.OnEnd([&logger, level = logger.CurrentLevel()] { logger.SetLevel(level); });
        logger.SetLevel(LogLevel::Warning);
        QelLogger::LogPublished()
            .Subscribe([this](const LogEntry& entry) {
                if (entry.LogLevel == LogLevel::Warning)
                    warnings.push_back(entry.GetFormattedMessage());
            })
            .AddTo(lifetime);
        service.SetLoaded();
    }

    std::vector<std::string> warnings;
    std::shared_ptr<SlowStore> cloud = std::make_shared<SlowStore>(SaveLocation::Remote);
    SaveService service{{cloud}, nullptr, std::make_shared<Generator>()};
};

TEST_F(SlowSaving, AStoreThatTakesItsTimeIsReportedEveryTwoSecondsUntilItAnswers)
{
    service.Save();
    // Reports fall due at 2 and 4 seconds. The store answers at 5, so the one due at 6 never
    // comes, although the clock runs on to 10.
    Advance(5);
    cloud->Report();
    Advance(5);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("[SlowStore] has been running for over [2] seconds."),
                                      HasSubstr("[SlowStore] has been running for over [4] seconds.")));
    EXPECT_FALSE(service.IsSaving());
}

} // namespace
} // namespace Tovrik
