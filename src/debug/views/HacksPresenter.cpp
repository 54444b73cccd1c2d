/*
 * Builds the hacks panel and the small widgets around it: the button that toggles the panel, a
 * frame-rate counter and a life-cycle logger. The panel's Start fills the resource tab with global
 * rows first and then follows the active industry, adding and releasing pooled rows behind them.
 * It then lists the cheats by group and ties each tab toggle to its content. Opening the panel
 * turns the cheat keys off, and disabling or destroying it turns them on again.
 */
#include "debug/views/HacksPresenter.h"

#include "core/IDateTimeService.h"
#include "core/extensions/Text.h"
#include "engine/Application.h"
#include "engine/EngineLog.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/economy/IndustryModel.h"
#include "runtime/Format.h"
#include "runtime/Scheduler.h"
#include "ui/theme/IconService.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Tovrik {

namespace {

constexpr const char* TROPHY = "trophy";

/// A finite number, or nothing: a typed amount goes straight into the save.
std::optional<double> ParseAmount(std::string_view text)
{
    // from_chars skips no leading blanks, so the caller trims first, and the stop != end test
    // refuses trailing text: "1e3" gives 1000, "12x" gives nothing. It does accept "inf" and
    // "nan", which is why isfinite is checked as well. Negative amounts pass.
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string AmountText(double amount)
{
    return Format("{0}", amount);
}

} // namespace

// One resource

void HacksItemView::Init(std::shared_ptr<Sprite> icon, std::shared_ptr<ResourceOnHandQuantity> amount)
{
    // Rows are pooled, so Init can run again on the same row for another resource. Assigning to
    // disposable replaces the earlier click handler, so that the button writes only to the
    // resource now shown. The field is filled once here and does not follow later changes of the
    // amount; text that does not parse leaves the amount as it was.
    Img_Icon->SetSprite(std::move(icon));
    Txt_Quantity->SetText(AmountText(amount->Value()));
    disposable = Btn_Set->Clicked().Subscribe([this, amount] {
        if (const std::optional<double> value = ParseAmount(Trim(Txt_Quantity->Text())))
            amount->Set(*value);
    });
}

// The panel

std::string HacksPresenter::TimeTitle(DateTime now)
{
    // Indexed by DayOfWeek(), which must count from 0 for Sunday: 2 gives "Tue".
    constexpr std::string_view DAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    return Format("Time <size=50%>[{0} {1} {2} UTC]", now.ToString("dd/MM/yyyy"), DAYS[now.DayOfWeek()],
                  now.ToString("HH:mm"));
}

void HacksPresenter::OnCreated()
{
    Object().SetDisplacement({});
}

void HacksPresenter::Start()
{
    // Leaving here means the pool is never made, which is why OnDestroy tests it before disposing.
    if (!gameModel->HacksEnabled) {
        SetActive(false);
        return;
    }

    // A released row is hidden, detached and set back to scale 1; AddItem attaches and shows it
    // again.
    hacksItemPresenterPool.emplace(*template_HacksItemPresenter, nullptr, [](Handle<HacksItemView> item) {
        item->Object().SetActive(false);
        item->Object().SetParent({});
        item->Object().SetScale(1);
    });
    // The global rows must be in place and counted before the subscription to ActiveIndustry,
    // because OnIndustryChanged keeps the first numberOfGlobalResources rows and drops the rest.
    // An evergreen balance has one such row, others have two.
    AddItem(Resources::Get(balanceModel->MiscBalance.PrimaryResourceId));
    ++numberOfGlobalResources;
    if (!balanceModel->IsEvergreen) {
        AddItem(Resources::Get(TROPHY));
        ++numberOfGlobalResources;
    }
    gameModel->ActiveIndustry
        .Subscribe([this](const std::shared_ptr<IndustryModel>& industry) { OnIndustryChanged(industry); })
        .AddTo(Lifetime());

    BuildCheatList();

    BindTab(*tgl_ResourceHacks, *go_ResourceHacks);
    BindTab(*tgl_MiscCheatsList, *go_MiscCheats);
    BindTab(*tgl_HardReset, *go_HardReset);
    BindTab(*tgl_SaveLoad, *go_ImportExport);
    BindTab(*tgl_Leaderboard, *go_Leaderboard);
    BindTab(*tgl_AbTest, *go_AbTest);
    btn_Close->Clicked().Subscribe([this] { Object().Destroy(); }).AddTo(Lifetime());
    // Comes after the bindings, so that switching this toggle on reaches the handler that shows
    // its content.
    tgl_ResourceHacks->SetIsOn(true);
}

void HacksPresenter::OnEnable()
{
    Cheats::SetEnabled(false);
}

void HacksPresenter::OnDisable()
{
    Cheats::SetEnabled(true);
}

// The clock subscription is held in a field and not tied to Lifetime(), so it has to be disposed
// by hand.
void HacksPresenter::OnDestroy()
{
    Cheats::SetEnabled(true);
    dateTimeDisposable.Dispose();
    if (hacksItemPresenterPool)
        hacksItemPresenterPool->Dispose();
}

// The content is captured by reference and must live as long as the subscription, which ends with
// this component.
void HacksPresenter::BindTab(Toggle& toggle, SceneObject& content)
{
    toggle.Value().Subscribe([&content](bool on) { content.SetActive(on); }).AddTo(Lifetime());
}

void HacksPresenter::AddItem(const std::shared_ptr<ResourceModel>& resource)
{
    const Handle<HacksItemView> item = hacksItemPresenterPool->Get();
    item->Object().SetParent(go_ResourceRows);
    item->Object().SetScale(1);
    item->Object().SetActive(true);
    item->Init(iconService->GetIcon(resource), gameModel->Resources->At(resource));
    items.push_back(item);
}

void HacksPresenter::OnIndustryChanged(const std::shared_ptr<IndustryModel>& industry)
{
    // Rows are taken from the back, so the global ones at the front survive. With 2 global rows
    // and 3 of the old industry, the list shrinks from 5 to 2 before the new rows are added. A
    // null industry leaves just the global rows.
    while (std::ssize(items) > numberOfGlobalResources) {
        hacksItemPresenterPool->Release(items.back());
        items.pop_back();
    }
    if (!industry)
        return;
    for (const std::shared_ptr<ResourceModel>& resource : industry->Resources)
        AddItem(resource);
}

void HacksPresenter::BuildCheatList()
{
    go_CheatRows->DestroyChildren();

    std::vector<CheatMethod> cheats;
    for (const CheatMethod& cheat : Cheats::AvailableCheatMethods())
        cheats.push_back(cheat);
    // The loop below takes each run of equal groups as one section, so the cheats of a group must
    // be adjacent. The stable sort keeps their given order within the group.
    std::ranges::stable_sort(cheats, {}, &CheatMethod::Group);

    for (auto group = cheats.begin(); group != cheats.end();) {
        const auto end = std::ranges::find_if(
            group, cheats.end(), [&](const CheatMethod& cheat) { return cheat.Group != group->Group; });
        const Handle<Label> title = template_CheatTitle->Instantiate<Label>(go_CheatRows);
        if (group->Group == CheatGroup::Time) {
            // A new update replaces an earlier one.
            dateTimeDisposable = Scheduler::EveryFrame().Subscribe(
                [this, title] { title->SetText(TimeTitle(dateTimeService->UtcNow())); });
            // Sets the text at once, so the title does not wait for the next frame's update.
            title->SetText(TimeTitle(dateTimeService->UtcNow()));
        } else {
            title->SetText(CheatGroupName(group->Group));
        }
        for (; group != end; ++group) {
            // The click handler outlives the local vector, so it captures its own copy of the
            // cheat.
            const CheatMethod cheat = *group;
            const Handle<Button> button = template_CheatButton->Instantiate<Button>(go_CheatRows);
            const std::string key =
                cheat.KeyModifier == KeyModifier::None
                    ? KeyName(cheat.KeyCode)
                    : Format("{0}+{1}", KeyModifierName(cheat.KeyModifier), KeyName(cheat.KeyCode));
            button->Object().SetProperty("text", Value(Format("{0}\n({1})", cheat.Name, key)));
            button->Clicked().Subscribe([cheat] { Cheats::InvokeCheat(cheat); }).AddTo(Lifetime());
        }
    }
}

// The button

void HacksButtonView::OnCreated()
{
    btn_Hacks->Clicked().Subscribe([this] { OnClicked(); }).AddTo(Lifetime());
}

void HacksButtonView::Start()
{
    SetActive(gameModel->HacksEnabled);
}

void HacksButtonView::OnClicked()
{
    // The panel's close button destroys the panel without clearing this handle, so the test relies
    // on a handle turning false once its object is gone. The exchange empties the handle before
    // the panel is destroyed.
    if (go_Hacks)
        return std::exchange(go_Hacks, {})->Destroy();
    go_Hacks = Template::Require(HacksPresenter::TEMPLATE_PATH).Instantiate();
}

// The frame rate

bool FPSDisplay::Sample(float frameSeconds)
{
    // Each frame moves the average a tenth of the way to the new time: from 0.020 s, a frame of
    // 0.030 s gives 0.021 s.
    deltaTime += (frameSeconds - deltaTime) * SMOOTHING;
    totalTime += frameSeconds;
    // tick is the total time after which the next refresh is due. A refresh at 1.0 s sets it to
    // 1.5, and frames up to that point change the average but not fps.
    if (tick >= totalTime)
        return false;
    tick = totalTime + REFRESH_SECONDS;
    fps = 1 / deltaTime;
    return true;
}

void FPSDisplay::Update()
{
    if (Sample(static_cast<float>(Scheduler::DeltaTime().TotalSeconds())))
        txt_Fps->SetText(Format("{0} fps", static_cast<int>(std::round(fps))));
}

// The life-cycle logger

void RandomThing::OnCreated()
{
    Say("Awake");
    Application::PauseChanged()
        .Subscribe([this](bool paused) { Say("OnApplicationPause", paused ? "True" : "False"); })
        .AddTo(Lifetime());
    Application::FocusChanged()
        .Subscribe([this](bool focus) { Say("OnApplicationFocus", focus ? "True" : "False"); })
        .AddTo(Lifetime());
}

void RandomThing::Say(std::string_view call, std::string_view flag) const
{
    // Without a flag the line reads "[name] Start!", with one "[name] OnApplicationPause(True)!".
    const std::string line = flag.empty() ? Format("[{0}] {1}!", Object().Name(), call)
                                          : Format("[{0}] {1}({2})!", Object().Name(), call, flag);
    EngineLog::Write({EngineLogKind::Info, line, "RandomThing"});
}

} // namespace Tovrik
