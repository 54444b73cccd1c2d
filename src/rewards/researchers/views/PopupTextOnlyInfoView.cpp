#include "rewards/researchers/views/PopupTextOnlyInfoView.h"

#include "engine/Template.h"
#include "model/Translate.h"
#include "rewards/researchers/views/Paint.h"

namespace Tovrik {

void PopupTextOnlyInfoView::Init(const Handle<SceneObject>& parent, const std::string& titleToken,
                                 const TextColorPtr& titleColor, const TextColorPtr& descriptionColor,
                                 const TriColorPtr& triColor, const std::string& descriptionToken,
                                 std::function<void()> onClose)
{
    txt_Title->SetText(Translate(titleToken));
    Paint(txt_Title, titleColor);
    txt_Description->SetText(Translate(descriptionToken));
    Paint(txt_Description, descriptionColor);
    for (const auto& graphic : tinted)
        Paint(graphic, triColor);

    // The bubble stays in this overlay, where no scroll view clips it, and only points at the parent.
    const Rect anchor = parent->WorldRect();
    go_Content->SetPosition({anchor.Center().X, anchor.Top()});
    go_Content->SetProperty("offCentre", anchor.Center().X);
    parent->Lifetime().OnEnd(Lifetime().Guard([this] { Object().Destroy(); }));

    btn_Close->Clicked()
        .First()
        .Subscribe([this, onClose] {
            Object().Destroy();
            if (onClose)
                onClose();
        })
        .AddTo(Lifetime());
}

void ShowPopupRewardInfoCommandHandler::Handle(const ShowPopupRewardInfoCommand& command)
{
    if (popup)
        return;
    popup = Template::Require(PopupTextOnlyInfoView::TEMPLATE_PATH).Instantiate<PopupTextOnlyInfoView>();
    popup->Object().SetName(POPUP_REWARD_INFO_VIEW_NAME);
    popup->Init(command.ParentTransform, command.TitleToken, command.TitleColor, command.DescColor,
                command.TriColor, command.DescriptionToken);
}

} // namespace Tovrik
