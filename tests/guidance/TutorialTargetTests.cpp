#include "guidance/TutorialTarget.h"
#include "support/EngineFixture.h"

namespace Tovrik {
namespace {

class TutorialTargets : public EngineFixture {
protected:
    TutorialTargets() { RegisterComponents<TutorialTarget>(); }
    ~TutorialTargets() override { TutorialTarget::UnregisterAllTargets(); }
};

// Pooled rows that take turns under one name: the one on show must be the one found.
TEST_F(TutorialTargets, OneThatRegistersWhenShownLeavesWhenHidden)
{
    const Handle<SceneObject> screen = LoadText(R"(Item {
        Item { id: first
               Behaviour { type: "TutorialTarget"; property string targetId: "Row"; property string registerOn: "Enable" } }
        Item { id: second; visible: false
               Behaviour { type: "TutorialTarget"; property string targetId: "Row"; property string registerOn: "Enable" } }
        Item { id: manual
               Behaviour { type: "TutorialTarget"; property string targetId: "Kept"; property string registerOn: "Created" } } })");
    EXPECT_EQ(TutorialTarget::Get("row"), screen->Find("first"));

    screen->Find("first")->SetActive(false);
    EXPECT_FALSE(TutorialTarget::Get("Row", false));
    screen->Find("second")->SetActive(true);
    EXPECT_EQ(TutorialTarget::Get("Row"), screen->Find("second"));

    // The other kinds keep their name while hidden.
    screen->Find("manual")->SetActive(false);
    EXPECT_EQ(TutorialTarget::Get("kept"), screen->Find("manual"));
}

} // namespace
} // namespace Tovrik
