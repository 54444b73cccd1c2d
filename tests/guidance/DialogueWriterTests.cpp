#include "engine/widgets/Label.h"
#include "guidance/tutorials/TutorialDialogue.h"
#include "support/ThemeFixture.h"

namespace Tovrik {
namespace {

/// A writer at ten glyphs a second on a label of its own, in frames of a tenth of a second.
class DialogueWriter : public ThemeFixture {
protected:
    DialogueWriter() { RegisterComponents<QelDialogueWriter>(); }

    void Show(double speed)
    {
        screen =
            LoadText("Item { Behaviour { type: \"QelDialogueWriter\"; property Item targetText: txt_Line; "
                     "property real writingSpeed: " +
                     std::to_string(speed) + " } KitText { id: txt_Line } }");
        writer = screen->Require<Writer>();
        label = screen->Find("txt_Line")->Require<Label>();
    }

    void Write(std::string_view line)
    {
        writer->Write(line, false, [this] { ++done; });
    }

    int Visible() const { return std::min(label->MaxVisibleCharacters(), label->CharacterCount()); }
    void Frame() { Advance(0.1); }

    Handle<SceneObject> screen;
    Handle<Writer> writer;
    Handle<Label> label;
    int done = 0;
};

TEST_F(DialogueWriter, RevealsOneGlyphAtATimeAndHoldsWhilePaused)
{
    Show(10);
    Write("Snow\\nfalls");
    EXPECT_EQ(label->PlainText(), "Snow\nfalls") << "a written \\n is a line break";
    EXPECT_EQ(label->CharacterCount(), 10);
    Frame();
    const int first = Visible();
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 10);

    writer->Paused = true;
    Frame();
    Frame();
    EXPECT_EQ(Visible(), first) << "no glyph while paused";
    writer->Paused = false;
    Frame();
    EXPECT_EQ(Visible(), first + 1) << "it goes on where it stopped";

    Advance(2);
    EXPECT_EQ(Visible(), 10);
    EXPECT_EQ(done, 1);
}

TEST_F(DialogueWriter, ASpeedOfZeroOrATapShowsTheWholeLineAtOnce)
{
    Show(0);
    Write("All at once");
    Step();
    EXPECT_EQ(Visible(), label->CharacterCount());
    EXPECT_EQ(done, 1);

    Show(10);
    Write("A long line that would take a while");
    Frame();
    ASSERT_LT(Visible(), label->CharacterCount());
    writer->OnInput();
    Step();
    EXPECT_EQ(Visible(), label->CharacterCount());
}

TEST_F(DialogueWriter, ALineAfterAClearStartsAtItsFirstVisibleCharacter)
{
    Show(0);
    Write("First{c}\\n  Second");
    Step(3);
    EXPECT_EQ(label->PlainText(), "Second");
}

} // namespace
} // namespace Tovrik
