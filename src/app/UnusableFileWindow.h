#pragma once

#include "app/UnusableFile.h"
#include "engine/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace Tovrik {

/// Stands in for the game when one of the player's files keeps it from starting: it names the file, says what
/// to do, and quits. It needs nothing of the game's container, and its texts come from the packaged tables.
class UnusableFileWindow final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/UnusableFileWindow";

    /// Over whatever is on screen; the language is the one that `LocalizationService` speaks.
    static void Show(const UnusableFile& file);

private:
    void Start() override;
    void Fill(const UnusableFile& file);

    Ref<Label> txt_Header{this, "go_Frame/txt_Header"};
    Ref<Label> txt_Problem{this, "txt_Problem"};
    Ref<Label> txt_Path{this, "txt_Path"};
    Ref<Label> txt_Remedy{this, "txt_Remedy"};
    Ref<Button> btn_Quit{this, "btn_Quit"};
};

} // namespace Tovrik
