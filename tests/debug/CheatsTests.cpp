/*
 * Tests the cheat registry with two small types that list their cheats in a static table, and
 * after that the lifecycle messages of a scene object. The CheatRegistry fixture registers one
 * Switchboard before each test; keys pressed through the probe, or InvokeCheat, run its methods,
 * which note their names in `ran`. The registry is static and outlives a test, so whatever a test
 * registers, switches off or holds down has to be undone before it ends.
 */
#include "debug/Cheats.h"
#include "debug/views/HacksPresenter.h"
#include "engine/EngineLog.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace Tovrik {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Records which of its cheats ran.
struct Switchboard {
    // The registry reads a type's cheats from this table. Its order counts twice: the cheats are
    // listed in it, and when two bindings match the same keys, the earlier one runs.
    static const std::vector<CheatMethodOf<Switchboard>>& CheatMethods()
    {
        static const std::vector<CheatMethodOf<Switchboard>> TABLE = {
            {"Plain", &Switchboard::Plain, {"Plain", CheatGroup::Time, KeyCode::A}},
            {"Shifted", &Switchboard::Shifted, {"Shifted", CheatGroup::Time, KeyCode::A, KeyModifier::Shift}},
            {"Controlled",
             &Switchboard::Controlled,
             {"Controlled", CheatGroup::Misc, KeyCode::B, KeyModifier::Ctrl}},
            {"ShiftedB",
             &Switchboard::ShiftedB,
             {"ShiftedB", CheatGroup::Misc, KeyCode::B, KeyModifier::Shift}},
            {"Keyless", &Switchboard::Keyless, {"Keyless", CheatGroup::Gacha}},
            {"AlsoKeyless", &Switchboard::AlsoKeyless, {"AlsoKeyless", CheatGroup::Gacha}},
        };
        return TABLE;
    }

    void Plain() { ran.push_back("Plain"); }
    void Shifted() { ran.push_back("Shifted"); }
    void Controlled() { ran.push_back("Controlled"); }
    void ShiftedB() { ran.push_back("ShiftedB"); }
    void Keyless() { ran.push_back("Keyless"); }
    void AlsoKeyless() { ran.push_back("AlsoKeyless"); }

    std::vector<std::string> ran;
};

/// Claims a combination that `Switchboard` has.
struct Intruder {
    // Grab wants the plain A that Switchboard's Plain already holds, while C is free. That shows
    // whether one refused cheat takes the rest of its table down with it.
    static const std::vector<CheatMethodOf<Intruder>>& CheatMethods()
    {
        static const std::vector<CheatMethodOf<Intruder>> TABLE = {
            {"Grab", &Intruder::Grab, {"Grab", CheatGroup::Misc, KeyCode::A}},
            {"Own", &Intruder::Own, {"Own", CheatGroup::Misc, KeyCode::C}},
        };
        return TABLE;
    }
    void Grab() { ++grabbed; }
    void Own() { ++owned; }
    int grabbed = 0;
    int owned = 0;
};

class CheatRegistry : public EngineFixture {
protected:
    void SetUp() override { Cheats::RegisterCheatMethodsForInstance(board); }
    // The registry works on `board` itself, so it must let go before the fixture is destroyed.
    // Cheats are switched on again here in case a test stopped while they were off.
    void TearDown() override
    {
        Cheats::UnregisterCheatMethodsForInstance(board);
        Cheats::SetEnabled(true);
        EngineFixture::TearDown();
    }

    void Press(std::vector<KeyCode> keys) { probe.PressKeys(keys); }

    Switchboard board;
};

TEST_F(CheatRegistry, ListsEveryCheatAndInvokesThoseWithoutAKeyFromThePanelOnly)
{
    std::vector<std::string> names;
    for (const CheatMethod& cheat : Cheats::AvailableCheatMethods())
        names.push_back(cheat.Name);
    EXPECT_THAT(names, ElementsAre("Plain", "Shifted", "Controlled", "ShiftedB", "Keyless", "AlsoKeyless"));

    Cheats::InvokeCheat({"Keyless", CheatGroup::Gacha});
    // A cheat that nobody registered is ignored without an exception.
    Cheats::InvokeCheat({"Unknown", CheatGroup::Gacha});
    Step();
    EXPECT_THAT(board.ran, ElementsAre("Keyless"));
}

TEST_F(CheatRegistry, AModifierPicksItsOwnCheatAndAnUnboundOneNone)
{
    // Modifiers have to match a binding: Control with A runs nothing, not even the cheat on plain
    // A, and B alone runs nothing because both of its cheats need a modifier.
    const struct {
        std::vector<KeyCode> Keys;
        std::vector<std::string> Fired;
    } CASES[] = {
        {{KeyCode::A}, {"Plain"}},
        {{KeyCode::Shift, KeyCode::A}, {"Shifted"}},
        {{KeyCode::Control, KeyCode::A}, {}},
        {{KeyCode::Control, KeyCode::B}, {"Controlled"}},
        // Both are bound: the one registered first wins.
        {{KeyCode::Control, KeyCode::Shift, KeyCode::B}, {"Controlled"}},
        {{KeyCode::B}, {}},
    };
    for (const auto& [keys, fired] : CASES) {
        // Cleared for each case, so the whole list can be compared and a cheat that ran twice
        // fails as well.
        board.ran.clear();
        Press(keys);
        EXPECT_EQ(board.ran, fired) << KeyName(keys.back());
    }
}

TEST_F(CheatRegistry, AHeldKeyFiresOnceThenEveryFrameAfterHalfASecond)
{
    probe.KeyDown(KeyCode::A);
    Step();
    EXPECT_EQ(board.ran.size(), 1u);
    // 0.4 seconds stays below the half second of waiting; the 0.2 added next passes it.
    Advance(0.4);
    EXPECT_EQ(board.ran.size(), 1u);
    Advance(0.2);
    // How many frames fall into the last 0.2 seconds depends on the frame length, so the count is
    // taken as a new base instead of being compared with a fixed number.
    const std::size_t repeating = board.ran.size();
    EXPECT_GT(repeating, 1u);
    Step(3);
    EXPECT_EQ(board.ran.size(), repeating + 3);

    // Another key down starts the wait again for every held key.
    probe.KeyDown(KeyCode::C);
    Step();
    const std::size_t restarted = board.ran.size();
    Advance(0.4);
    EXPECT_EQ(board.ran.size(), restarted);
    // Both keys are released and a frame is run, so that no held key is carried into the next
    // test.
    probe.KeyUp(KeyCode::C);
    probe.KeyUp(KeyCode::A);
    Step();
}

TEST_F(CheatRegistry, KeysDoNothingWhileSwitchedOff)
{
    Cheats::SetEnabled(false);
    Press({KeyCode::A});
    EXPECT_TRUE(board.ran.empty());
    // The switch affects keys only: a cheat invoked directly, as the panel does it, still runs.
    Cheats::InvokeCheat({"Plain", CheatGroup::Time, KeyCode::A});
    EXPECT_THAT(board.ran, ElementsAre("Plain"));

    Cheats::SetEnabled(true);
    Press({KeyCode::A});
    EXPECT_THAT(board.ran, ElementsAre("Plain", "Plain"));
}

TEST_F(CheatRegistry, ATakenCombinationIsSkippedAndASecondObjectOfATypeReplacesTheFirst)
{
    Intruder intruder;
    Cheats::RegisterCheatMethodsForInstance(intruder);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Cheat key combination A + None already registered to "
                                                      "cheat function: Switchboard.Grab")));
    Press({KeyCode::A});
    // The refusal of Grab does not affect the rest of its table, so Own still answers to C.
    Press({KeyCode::C});
    EXPECT_THAT(board.ran, ElementsAre("Plain"));
    EXPECT_EQ(intruder.grabbed, 0);
    EXPECT_EQ(intruder.owned, 1);

    Switchboard second;
    Cheats::RegisterCheatMethodsForInstance(second);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Instance of type [Switchboard] has already registered "
                                                      "cheat methods.  Replacing...")));
    // Just the six cheats of the second Switchboard are left. The intruder's Own is gone too, as
    // the press of C below leaves `owned` at 1.
    EXPECT_EQ(Cheats::AvailableCheatMethods().Count(), 6);
    Press({KeyCode::A});
    Press({KeyCode::C});
    EXPECT_THAT(second.ran, ElementsAre("Plain"));
    EXPECT_EQ(intruder.owned, 1);

    // Both objects are local to this test and must be taken off the registry before they go out of
    // scope.
    Cheats::UnregisterCheatMethodsForInstance(second);
    Cheats::UnregisterCheatMethodsForInstance(intruder);
}

TEST_F(CheatRegistry, NoWorkIsLeftOnceTheLastCheatIsGone)
{
    EXPECT_TRUE(Cheats::IsCheckingInput());
    // The check of the input stops with the last cheat. TearDown takes the same board off once
    // more, so unregistering an object that is no longer registered has to do no harm.
    Cheats::UnregisterCheatMethodsForInstance(board);
    EXPECT_FALSE(Cheats::IsCheckingInput());
    EXPECT_EQ(Cheats::AvailableCheatMethods().Count(), 0);
    Press({KeyCode::A});
    EXPECT_TRUE(board.ran.empty());
}

} // namespace
} // namespace Tovrik

namespace Tovrik {
namespace {

class LifecycleLogger : public EngineFixture {};

TEST_F(LifecycleLogger, NamesEachCallOfItsObject)
{
    // The type must be registered before LoadText, which looks the behaviour up by the name in the
    // text.
    RegisterComponents<RandomThing>();
    std::vector<std::string> lines;
    // Listening starts before the object is loaded, since the first messages are sent during
    // loading.
    const Subscription listening = EngineLog::Messages().Subscribe([&](const EngineLogMessage& message) {
        if (message.Origin == "RandomThing")
            lines.push_back(message.Text);
    });
    const Handle<SceneObject> thing = LoadText(R"(Item { Behaviour { type: "RandomThing" } })");
    // Start is expected before OnDisable although no frame is stepped in between, so loading alone
    // runs the first three calls. The step afterwards shows that a disabled object adds nothing
    // more.
    thing->SetActive(false);
    Step();
    EXPECT_THAT(lines, ElementsAre("[Inline] Awake!", "[Inline] OnEnable!", "[Inline] Start!",
                                   "[Inline] OnDisable!"));
}

} // namespace
} // namespace Tovrik
