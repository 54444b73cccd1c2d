/*
 * Exercises the container's bindings, injection, updates and disposal with small classes, two of
 * which write what happens to them into a shared journal. The fixture lends the journal to the
 * container, which passes it on to the objects it builds, and tests compare the lines in order.
 * Failures are checked by the text of the binding error, which can name the chain of types being
 * built.
 */
#include "runtime/Container.h"
#include "runtime/Errors.h"

#include <gmock/gmock.h>

namespace Tovrik {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

enum class Channel { Slow, Fast };

struct IPump {
    virtual ~IPump() = default;
};

struct Pump final : IApplicationListener, IPump {
    explicit Pump(std::shared_ptr<Journal> journal) : Log(std::move(journal)) {}
    void Update() override { Log->push_back("pump runs"); }
    void Dispose() const { Log->push_back("pump disposed"); }

    std::shared_ptr<Journal> Log;
};

// Takes a pump without keeping it, which forces a pump to be built first. No base class declares
// Dispose, so the container has to find it on the type itself.
struct Tank {
    Tank(const std::shared_ptr<IPump>& /*pump*/, std::shared_ptr<Journal> journal) : Log(std::move(journal))
    {}
    void Dispose() const { Log->push_back("tank disposed"); }

    std::shared_ptr<Journal> Log;
};

// Asks for four kinds of argument at once: a keyed value, a list of bindings, a factory and the
// container itself.
struct Gauge {
    Gauge(Keyed<int, Channel::Fast> rate, std::vector<std::shared_ptr<IPump>> pumps, Factory<Tank> tanks,
          Container&)
        : Rate(*rate), Pumps(std::move(pumps)), Tanks(std::move(tanks))
    {}

    int Rate;
    std::vector<std::shared_ptr<IPump>> Pumps;
    Factory<Tank> Tanks;
};

struct Egg;

struct Hen {
    explicit Hen(std::shared_ptr<Egg> egg) : Laid(std::move(egg)) {}
    std::shared_ptr<Egg> Laid;
};

// Refers back lazily because a Hen needs a finished Egg. A shared pointer here would also let the
// two keep each other alive.
struct Egg {
    explicit Egg(Lazy<Hen> hen) : Mother(std::move(hen)) {}
    Lazy<Hen> Mother;
};

struct ContainerTest : testing::Test {
    ContainerTest() { container.Borrowed<Journal>(journal); }

    // Gives the error text, or an empty string if T resolves. Exceptions of other types pass
    // through to the test.
    template <class T>
    std::string FailureOf()
    {
        try {
            container.Resolve<T>();
        } catch (const BindingError& error) {
            return error.what();
        }
        return {};
    }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    Container container;
};

TEST_F(ContainerTest, ASingletonIsLazySharedWithItsAliasAndDisposedOnceNewestFirst)
{
    container.Singleton<Tank>();
    container.Singleton<Pump>();
    container.Alias<IPump, Pump>();
    container.Update();

    // Builds the pump first and the tank second, though they were bound the other way round.
    // Disposal reverses the order of building.
    container.Resolve<Tank>();
    EXPECT_EQ(container.Resolve<IPump>(), container.Resolve<Pump>());
    container.Update();
    container.Dispose();
    container.Dispose();
    container.Update();

    EXPECT_THAT(*journal, ElementsAre("pump runs", "tank disposed", "pump disposed"));
}

TEST_F(ContainerTest, InjectsKeysListsAndFactories)
{
    container.Borrowed<int>(std::make_shared<int>(1), Channel::Slow);
    container.Borrowed<int>(std::make_shared<int>(9), Channel::Fast);
    container.PerInjection<IPump, Pump>();
    container.PerInjection<Tank>();

    const auto gauge = container.Create<Gauge>();
    EXPECT_EQ(gauge->Rate, 9);
    // Called while one pump is bound, since each tank asks for a single IPump.
    EXPECT_NE(gauge->Tanks(), gauge->Tanks());

    // A list takes both bindings, whereas a request for one pump cannot choose between them.
    container.Singleton<IPump, Pump>();
    EXPECT_EQ(container.Create<Gauge>()->Pumps.size(), 2u);
    EXPECT_EQ(FailureOf<IPump>(), "More than one binding for [IPump]");
}

TEST_F(ContainerTest, LeavesBorrowedAndUnboundObjectsAlone)
{
    container.Borrowed<Pump>(std::make_shared<Pump>(journal));
    container.Instance<IPump>(std::make_shared<Pump>(journal));
    container.Unbind<IPump>();
    container.Instance<IPump>(std::make_shared<Pump>(journal));

    container.Update();
    container.Dispose();

    // The three pumps would write identical lines, so a single pair shows that just one of them
    // was both run and disposed.
    EXPECT_THAT(*journal, ElementsAre("pump runs", "pump disposed"));
}

TEST_F(ContainerTest, NamesTheChainOfAMissingOrCircularBinding)
{
    container.Singleton<Tank>();
    EXPECT_EQ(FailureOf<Tank>(), "No binding for [Tank -> IPump]");

    // Closes the circle by asking for the tank that is waiting for this pump. The earlier failure
    // must leave nothing behind, so the chain starts at Tank again.
    container.Singleton<IPump>(
        [](Container& self) { return std::make_shared<Pump>(self.Resolve<Tank>()->Log); });
    EXPECT_EQ(FailureOf<Tank>(), "Circular binding for [Tank -> IPump -> Tank]");
}

TEST(Container, ALazyDependencyBreaksACycleWithoutLeakingIt)
{
    std::weak_ptr<Hen> hen;
    {
        Container container;
        container.Singleton<Hen>();
        container.Singleton<Egg>();
        hen = container.Resolve<Hen>();
        EXPECT_EQ(&*hen.lock()->Laid->Mother, hen.lock().get());
    }
    // Checked after the container is gone: the lazy reference must not have kept the Hen alive.
    EXPECT_TRUE(hen.expired());
}

} // namespace
} // namespace Tovrik
