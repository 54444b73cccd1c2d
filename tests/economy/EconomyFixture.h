#pragma once

#include "core/CoreModule.h"
#include "core/ReplayBroker.h"
#include "core/TimerService.h"
#include "data/save/ISaveService.h"
#include "economy/EconomyModule.h"
#include "model/economy/EconomyEvents.h"
#include "model/economy/IndustryModel.h"
#include "progression/conditions/ConditionService.h"
#include "rewards/researchers/ResearcherService.h"
#include "runtime/MessageBroker.h"
#include "support/TestGame.h"
#include "support/UiFixture.h"

#include <gmock/gmock.h>

namespace Tovrik {

/// The test balance with the economy's services bound over it, and none of them wired yet.
class EconomyFixture : public UiFixture {
protected:
    /// Notes where it was asked to save.
    struct SaveRecorder final : ISaveService {
        bool IsSaving() const override { return false; }
        bool IsRebooting() const override { return false; }
        void SetRebooting(bool) override {}
        void SetPreSaveHandler(std::shared_ptr<IPreSaveHandler>) override {}
        void SetLoaded() override {}
        void Save(std::function<void()>, SaveLocation location) override { Requests.push_back(location); }
        void Wipe(bool, std::function<void()>) override {}
        void AddOneTimeListener(std::function<void()>) override {}

        std::vector<SaveLocation> Requests;
    };

    EconomyFixture()
    {
        ReplayBroker::Default()->Reset();
        BindCoreModule(container);
        BindEconomyModule(container);
        container.Singleton<ResearcherService>();
        RegisterEconomyComponents();
        container.Singleton<IConditionService, ConditionService>();
        container.Borrowed<ISaveService>(saves);
    }

    template <class Service>
    Service& Get()
    {
        return *container.Resolve<Service>();
    }

    /// The events of this type from now on.
    template <class Event>
    std::vector<Event>& Record()
    {
        const auto events = std::make_shared<std::vector<Event>>();
        MessageBroker::Default()
            ->Receive<Event>()
            .Subscribe([events](const Event& event) { events->push_back(event); })
            .AddTo(lifetime);
        return *events;
    }

    void Pass(double seconds) { Get<TimerService>().AddTimeToAll(TimeSpan::FromSeconds(seconds), true); }

    TestGame game{container};
    const std::shared_ptr<GeneratorModel> farmer = game.Generator("farmer");
    const std::shared_ptr<GeneratorModel> commune = game.Generator("commune");
    const std::shared_ptr<SaveRecorder> saves = std::make_shared<SaveRecorder>();
};

} // namespace Tovrik
