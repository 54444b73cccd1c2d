/*
 * Prepares a themed test in two stages. The constructor clears process-wide state, binds the theme
 * module and selects English; `SetUp` then fills in a default game model, resolves the theme
 * service and loads the theme. The gap between them is where a derived fixture's members can bind
 * models of their own. Bundles are read from the build's output on disk, and missing strings or
 * assets are passed on as engine warnings.
 */
#include "support/ThemeFixture.h"

#include "core/ReplayBroker.h"
#include "core/extensions/Countdown.h"
#include "core/logging/QelLogger.h"
#include "engine/EngineLog.h"
#include "engine/Files.h"
#include "engine/Folders.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/UniverseModel.h"
#include "platform/assets/IAssetBundleService.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/ThemeModule.h"

namespace Tovrik {
namespace {

/// Reads the bundles that the build made for the server, and answers at once.
class BuiltBundles final : public IAssetBundleService {
public:
    void Initialize(const AssetBundleServiceConfiguration&, std::function<void(bool)> onComplete) override
    {
        onComplete(true);
    }
    void GetBundle(const std::string& name, BundleCallback onComplete, CancellationToken) override
    {
        onComplete(Open(name));
    }
    Task<QelAssetBundlePtr> GetBundleAsync(const std::string& name, CancellationToken) override
    {
        co_return Open(name);
    }
    void UnloadBundle(const QelAssetBundlePtr& bundle, bool unloadObjects, bool) override
    {
        bundle->Unload(unloadObjects);
    }
    void Dispose() override {}

private:
    static QelAssetBundlePtr Open(const std::string& name)
    {
        // File names carry more text after the underscore, so the search is by prefix: "gold"
        // finds "gold_1f" but not "golden_1f".
        const std::filesystem::path stem = Folders::Share() / "served/bundles/android" / (name + '_');
        std::error_code error;
        // Given an error code, a folder that cannot be opened yields an end iterator instead of
        // throwing, and the null bundle is returned.
        for (const auto& file : std::filesystem::directory_iterator(stem.parent_path(), error))
            if (file.path().string().starts_with(stem.string()))
                return std::make_shared<QelAssetBundle>(Bundle::Open(Files::Read(file).value()),
                                                        QelLogger::GetLogger<BuiltBundles>());
        return NullAssetBundle::Instance();
    }
};

} // namespace

ThemeFixture::ThemeFixture()
{
    // The broker outlives the fixture, so it is cleared here and again in the destructor to keep
    // tests apart.
    ReplayBroker::Default()->Reset();
    RichText::Reset();
    RegisterThemeComponents();
    BindThemeModule(container);
    container.Singleton<IAssetBundleService, BuiltBundles>();

    LocalizationService& strings = *LocalizationService::Instance();
    strings.SetLanguage(DeviceLanguage::English);
    FormatExtensions::GenerateTimeStrings("s", "m", "h", "d");
    strings.MissingTokens()
        .Subscribe([](const std::string& token) { EngineLog::Warning("Missing token [" + token + "]"); })
        .AddTo(lifetime);
}

ThemeFixture::~ThemeFixture()
{
    ReplayBroker::Default()->Reset();
}

void ThemeFixture::SetUp()
{
    if (!container.IsBound<GameModel>())
        container.Borrowed<GameModel>(std::make_shared<GameModel>());
    // Resource colours follow the balance of the process's universe.
    UniverseModel::Instance()->ActiveBalance = container.TryResolve<BalanceModel>();

    theme = container.Resolve<ThemeService>();
    // Subscribed before `SetTheme`, so that assets found missing during the load are reported too.
    theme->MissingAssets()
        .Subscribe([](const std::string& name) { EngineLog::Warning("Missing theme asset [" + name + "]"); })
        .AddTo(lifetime);
    if (!themeId.empty())
        theme->SetTheme(themeId, {}, [](const std::exception_ptr& error) { std::rethrow_exception(error); });
}

void ThemeFixture::AddStrings(std::string_view lines)
{
    const auto file = LocalizationService::GetPathForLanguage(DeviceLanguage::English);
    // The table is stored whole, so the present text is read first and the lines go after it. The
    // newline keeps the first of them off an unfinished last line.
    LocalizationService::StoreTable(DeviceLanguage::English,
                                    Files::Read(file).value_or("").append("\n").append(lines));
    LocalizationService::Instance()->SetLanguage(DeviceLanguage::English);
}

} // namespace Tovrik
