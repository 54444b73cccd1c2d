#pragma once

#include "engine/widgets/Button.h"
#include "model/analytics/AnalyticsEvents.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {

/// Reports each click of the button that it sits on as a navigation action, without code in the screen.
class NavActionButtonHook final : public Component {
    void Start() override
    {
        button->Clicked()
            .Subscribe([this] {
                MessageBroker::Default()->Publish(NavActionEvent{*navElementName, *origin, *result});
            })
            .AddTo(Lifetime());
    }

    Ref<Button> button{this};
    Setting<std::string> navElementName{this, "navElementName"};
    Setting<std::string> origin{this, "origin"};
    Setting<NavResult> result{this, "result", NavResult::Clicked, {"Clicked", "Cancelled"}};
};

} // namespace Tovrik
