/*
 * Backs a debug overlay whose buttons list the analytics fields, switch the logger's level, and
 * delete, spoil or un-migrate the stored data. The static calls all go through one cached
 * instance, which is created on demand and wires its buttons as it is created. Each listing ends
 * in `ShowLines`, which rebuilds the rows, and an absent API or session manager gives a single
 * disabled row instead. `SetApi` has to run before the buttons can show or change anything real.
 */
#include "analytics/views/YeltAnalyticsDebugger.h"

#include "analytics/sdk/IYeltAnalytics.h"
#include "analytics/sdk/LegacyData.h"
#include "analytics/sdk/YeltAnalyticsDataAccess.h"
#include "core/logging/QelLogger.h"
#include "engine/Application.h"
#include "engine/Collation.h"
#include "engine/Preferences.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RichText.h"

namespace Tovrik {
namespace {

constexpr Color LOGS_ON = Color::FromBytes(52, 160, 90);
constexpr Color LOGS_OFF = Color::FromBytes(200, 60, 60);

QelLogger& Logger()
{
    return QelLogger::GetLogger<YeltAnalyticsDebugger>();
}

} // namespace

YeltAnalyticsDebugger& YeltAnalyticsDebugger::Instance()
{
    // Instantiating the template is what fills `cachedInstance`, through `OnCreated`. The
    // dereference below relies on that having happened by the time `Instantiate` returns.
    if (!cachedInstance)
        Template::Require(TEMPLATE_PATH).Instantiate();
    return *cachedInstance;
}

void YeltAnalyticsDebugger::SetApi(std::shared_ptr<IYeltAnalytics> api,
                                   std::shared_ptr<TypedStatisticMap> statisticMap)
{
    Instance().yeltAnalyticsApi = std::move(api);
    Instance().statisticMap = statisticMap;
}

bool YeltAnalyticsDebugger::IsActive()
{
    return Instance().container->IsActiveSelf();
}

void YeltAnalyticsDebugger::SetActive(bool active)
{
    YeltAnalyticsDebugger& overlay = Instance();
    overlay.container->SetActive(active);
    // Without an API the test stops before the exchange, so `dataLoaded` stays false and the first
    // opening after `SetApi` still loads the fields. Later openings keep the old rows until a
    // button refreshes them.
    if (!overlay.yeltAnalyticsApi || (active && !std::exchange(overlay.dataLoaded, true)))
        overlay.SetFields();
}

void YeltAnalyticsDebugger::OnCreated()
{
    if (cachedInstance) {
        Logger().Debug("Multiple instances of type {0} found. Destroying the newest ones.",
                       "YeltAnalyticsDebugger");
        // Leaves before the handle is replaced and the buttons are wired, so a duplicate never
        // takes over from the first instance.
        return Object().Destroy();
    }
    cachedInstance = Get<YeltAnalyticsDebugger>();
    Object().KeepAcrossScenes();

    closeButton->Clicked().Subscribe([] { ToggleActive(); }).AddTo(Lifetime());
    logsButton->Clicked().Subscribe([this] { OnLogsClick(); }).AddTo(Lifetime());
    fieldsButton->Clicked().Subscribe([this] { SetFields(); }).AddTo(Lifetime());
    sessionButton->Clicked().Subscribe([this] { SetSessionFields(); }).AddTo(Lifetime());
    deleteButton->Clicked().Subscribe([this] { OnDeleteClick(); }).AddTo(Lifetime());
    breakButton->Clicked().Subscribe([this] { OnBreakClick(); }).AddTo(Lifetime());
    resetMigration->Clicked().Subscribe([this] { OnResetMigration(); }).AddTo(Lifetime());
    PaintLogsButton();
}

bool YeltAnalyticsDebugger::IsSdkOn() const
{
    // An API without a session manager counts as off, which lets `SetSessionFields` dereference
    // the manager once this has returned true.
    return yeltAnalyticsApi && yeltAnalyticsApi->SessionManager();
}

void YeltAnalyticsDebugger::SetFields()
{
    if (!IsSdkOn())
        return ShowDisabled();
    const AnalyticsFields fields = yeltAnalyticsApi->DumpAllCommonFields();
    // Copied into a vector so that the rows can be ordered by key; the session fields keep the
    // order of their own container.
    std::vector sorted(fields.begin(), fields.end());
    std::ranges::sort(sorted, SortsBeforeAsText, &std::pair<std::string, AnalyticsValue>::first);
    ShowLines(sorted);
}

void YeltAnalyticsDebugger::SetSessionFields()
{
    if (!IsSdkOn())
        return ShowDisabled();
    const AnalyticsFields fields = yeltAnalyticsApi->SessionManager()->CurrentSessionData();
    ShowLines({fields.begin(), fields.end()});
}

void YeltAnalyticsDebugger::ShowLines(const std::vector<std::pair<std::string, AnalyticsValue>>& fields)
{
    fieldsContentParent->DestroyChildren();
    // The whole line is escaped, key and value alike, so markup inside a field is shown as text
    // and not applied to the label.
    for (const auto& [key, value] : fields)
        entryTemplate->Instantiate<Label>(fieldsContentParent)
            ->SetText(RichText::Escape(Format("[YELT] {0}: {1}", key, ValueText(value))));
}

void YeltAnalyticsDebugger::PaintLogsButton()
{
    img_Logs->SetColor(Logger().IsEnabled(LogLevel::Trace) ? LOGS_ON : LOGS_OFF);
}

void YeltAnalyticsDebugger::OnLogsClick()
{
    // Switches between Trace and Info only: any other level set before is not restored.
    Logger().SetLevel(Logger().IsEnabled(LogLevel::Trace) ? LogLevel::Info : LogLevel::Trace);
    PaintLogsButton();
}

void YeltAnalyticsDebugger::OnDeleteClick()
{
    if (yeltAnalyticsApi)
        yeltAnalyticsApi->ForceDeleteFilesAndReset();
    // Runs without an API too, where it puts up the disabled row.
    SetFields();
}

void YeltAnalyticsDebugger::OnBreakClick()
{
    // Locking keeps the map alive to the end of the handler; a map whose game has gone yields null
    // and the disabled row.
    const auto map = statisticMap.lock();
    if (!map || !IsSdkOn())
        return ShowDisabled();
    YeltAnalyticsDataAccess(map).PlayerId.Set("BadPlayer");
    Application::Quit();
}

// Moves the values back to the old store, so that the next start has to migrate them.
void YeltAnalyticsDebugger::OnResetMigration()
{
    const auto map = statisticMap.lock();
    if (!map || !IsSdkOn())
        return ShowDisabled();
    Preferences::DeleteKey(YeltAnalyticsDataStore::LEGACY_DATA_MIGRATED_KEY);
    // The values are read from the map and saved before the reset on the next line, which could
    // otherwise leave nothing to move back.
    YeltAnalyticsDataStore::Save(YeltAnalyticsModel::FromStatisticMap(YeltAnalyticsDataAccess(map)));
    yeltAnalyticsApi->ForceDeleteFilesAndReset();
    Application::Quit();
}

} // namespace Tovrik
