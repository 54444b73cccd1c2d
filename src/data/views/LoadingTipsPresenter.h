#pragma once

#include "engine/Component.h"
#include "engine/widgets/Label.h"

#include <string>
#include <vector>

namespace Tovrik {

/// Shows the template's tips in turn while the game loads, beginning with any one of them.
class LoadingTipsPresenter final : public Component {
    static constexpr const char* LOADING_TIP_TITLE = "loading.tip.title";
    static constexpr int SECONDS_PER_TIP = 3;

    void Start() override;
    void Show(int tip);

    Ref<Label> txt_Title{this, "txt_Title"};
    Ref<Label> txt_Tips{this, "txt_Tips"};
    Setting<std::vector<std::string>> localizationIds{this, "localizationIds"};
    int currentTip = 0;
};

} // namespace Tovrik
