#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace Tovrik {

/// A full-screen notice from one of the town's businesses. It ends by itself, or earlier at the player's
/// wish.
class RadioInterlude final : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Ads/RadioInterlude";
    static constexpr float SECONDS = 5;

    /// The sponsors take turns by `number`.
    void Play(int number, Callback<void()> onClicked, Callback<void(bool heardOut)> onEnded);

private:
    void Update() override;
    void End(bool heardOut);

    Ref<Image> img_Sponsor{this, "showcase/img_Picture"};
    Ref<Label> txt_Sponsor{this, "txt_Sponsor"};
    Ref<Label> txt_Slogan{this, "txt_Slogan"};
    Ref<FilledGraphic> img_Progress{this, "bar_Time/img_Fill"};
    Ref<Label> txt_Time{this, "bar_Time/txt_Label"};
    Ref<Button> btn_Sponsor{this, "btn_Sponsor"};
    Ref<Button> btn_Close{this, "btn_Close"};
    /// The name of each sponsor's icon, which is also part of the keys of its texts.
    Setting<std::vector<std::string>> sponsors{this, "sponsors"};

    float elapsed = 0;
    Callback<void(bool)> ended;
};

} // namespace Tovrik
