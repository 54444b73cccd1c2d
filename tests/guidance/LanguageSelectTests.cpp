#include "data/save/ISaveService.h"
#include "engine/Preferences.h"
#include "guidance/language/LanguageSelectViews.h"
#include "model/lifecycle/LifecycleCommands.h"
#include "support/BackendFixture.h"
#include "support/UiFixture.h"
#include "ui/localization/LocalizationService.h"

#include <gmock/gmock.h>

namespace Tovrik {
namespace {

/// Notes the saves and reboots that are asked for.
struct Lifecycle final : ISaveService, ICommandHandler<RebootCommand> {
    void Handle(const RebootCommand&) override { Steps.push_back("reboot"); }
    void Save(std::function<void()>, SaveLocation location) override
    {
        Steps.push_back(Format("save {0} in {1}", location == SaveLocation::Local ? "locally" : "elsewhere",
                               Preferences::GetInt(LANGUAGE_PREFERENCE)));
    }
    bool IsSaving() const override { return false; }
    bool IsRebooting() const override { return false; }
    void SetRebooting(bool) override {}
    void SetPreSaveHandler(std::shared_ptr<IPreSaveHandler>) override {}
    void SetLoaded() override {}
    void Wipe(bool, std::function<void()>) override {}
    void AddOneTimeListener(std::function<void()>) override {}

    std::vector<std::string> Steps;
};

class LanguageSelect : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        RegisterLanguageSelectComponents();
        BindLanguageSelect(container);
        container.Borrowed<ISaveService>(lifecycle);
        container.Borrowed<ICommandHandler<RebootCommand>>(lifecycle);
        container.Borrowed<IPlayFabWrapper>(playFab);
        container.Borrowed<IPlatformAccount>(account);

        probe.WaitsForRequests = true;
        Scheduler::EveryFrame().Subscribe([this] { playFab->Update(); }).AddTo(lifetime);
        account->Login({}, {});
        Settle();
        list = Load("Prefabs/Settings/LanguageList");
        Tap("Japanese");
        Settle();
    }

    std::string AccountLanguage()
    {
        const auto call =
            playFab->GetTitleAccountLanguageAsync(account->LastLoginResult()->EntityToken.Entity.Id);
        Settle();
        return call.Result().Result();
    }

    EmbeddedBackend backend{START};
    std::shared_ptr<IPlayFabWrapper> playFab =
        std::make_shared<PlayFabWrapper>(std::make_shared<PlayFabCommunicator>(backend.Url(), "TEST"), 4);
    std::shared_ptr<IPlatformAccount> account =
        std::make_shared<PlatformAccount>(std::make_shared<AndroidAccountImpl>(
            std::make_shared<PreferencesAccountDataProvider>(), playFab,
            std::make_shared<RecoveryCodeSignIn>(backend.Url()), LoadDeviceId()));
    std::shared_ptr<Lifecycle> lifecycle = std::make_shared<Lifecycle>();
    Handle<SceneObject> list;
};

TEST_F(LanguageSelect, ConfirmingStoresTheLanguageEverywhereAndRebootsOnce)
{
    EXPECT_TRUE(IsShown("English/go_SelectedLanguageCheckMark"));
    EXPECT_FALSE(IsShown("Japanese/go_SelectedLanguageCheckMark"));
    EXPECT_EQ(Find("subHeaderText")->Require<Label>()->Text(), "Switch to <font=BodyJapanese>日本語</font>?");

    const Vector2 confirm = probe.Reach("confirmButton");
    probe.TapAt(confirm);
    probe.TapAt(confirm);
    // The reboot takes the list away, and the call to the backend must outlive it.
    list->DestroyNow();
    Settle();

    EXPECT_THAT(lifecycle->Steps, testing::ElementsAre("save locally in 22", "reboot"));
    EXPECT_EQ(LocalizationService::Instance()->CurrentLanguage(), DeviceLanguage::Japanese);
    EXPECT_EQ(AccountLanguage(), "ja");
}

TEST_F(LanguageSelect, CancellingChangesNothing)
{
    Tap("cancelButton");
    Settle();
    EXPECT_FALSE(navigation->ModalOpen());
    EXPECT_THAT(lifecycle->Steps, testing::IsEmpty());
    EXPECT_FALSE(Preferences::HasKey(LANGUAGE_PREFERENCE));
    EXPECT_EQ(LocalizationService::Instance()->CurrentLanguage(), DeviceLanguage::English);
    EXPECT_EQ(AccountLanguage(), "");
}

} // namespace
} // namespace Tovrik
