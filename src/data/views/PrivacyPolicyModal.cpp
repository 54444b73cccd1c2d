#include "data/views/PrivacyPolicyModal.h"

#include "core/extensions/SimpleConfigFile.h"
#include "data/PreferenceKeys.h"
#include "engine/Device.h"
#include "engine/Preferences.h"
#include "model/Translate.h"

namespace Tovrik {
namespace {

/// The scroll position, 1 at the top, from which the text counts as read.
constexpr float END_OF_TEXT = 0.05f;

} // namespace

PrivacyPolicyModalData::PrivacyPolicyModalData(std::function<void()> onAcceptClicked)
    : AcceptEnabled(Translate("dataprotection.button.accept.enabled")),
      AcceptDisabled(Translate("dataprotection.button.accept.disabled")),
      OnAcceptClicked(std::move(onAcceptClicked))
{}

void PrivacyPolicyModal::Setup(const PrivacyPolicyModalData& setup)
{
    data = setup;
    btn_Accept->Clicked().Subscribe([this] { OnButtonClicked(); }).AddTo(Lifetime());
    scroll_PrivacyPolicy->ValueChanged().Subscribe([this] { OnValueChanged(); }).AddTo(Lifetime());
    const SimpleConfigFile::Config links = SimpleConfigFile::LoadConfig("links");
    LinkTo(privacyClickableText, links.ValueOr("privacy-policy"));
    LinkTo(termsClickableText, links.ValueOr("terms-of-use"));
    AllowToProceed(false);
}

void PrivacyPolicyModal::LinkTo(const Handle<Label>& link, const std::string& url)
{
    link->SetActive(!url.empty());
    link->Object().Clicked().Subscribe([url] { Device::OpenUrl(url); }).AddTo(Lifetime());
}

void PrivacyPolicyModal::AllowToProceed(bool allow)
{
    btn_Accept->SetInteractable(allow);
    txt_Accept->SetText(allow ? data->AcceptEnabled : data->AcceptDisabled);
    go_scrollIndicator->SetActive(!allow);
}

void PrivacyPolicyModal::OnValueChanged()
{
    // A change of size comes here too, so a text that fits needs no scrolling.
    const float textHeight = scroll_PrivacyPolicy->Content()->Height();
    const bool fits = textHeight > 0 && textHeight <= scroll_PrivacyPolicy->Viewport()->Height();
    if (fits || scroll_PrivacyPolicy->VerticalNormalizedPosition() <= END_OF_TEXT)
        AllowToProceed(true);
}

void PrivacyPolicyModal::OnButtonClicked()
{
    Preferences::SetString(PreferenceKeys::PRIVACY_POLICY_ACCEPTED, "accepted");
    CloseWith(data->OnAcceptClicked);
}

} // namespace Tovrik
