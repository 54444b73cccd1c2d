/*
 * Drives one run of the game, a script line at a time. A single table gives each command its
 * arguments and its function, so that `Check` can test a line without a game and `Run` can carry
 * it out. What goes wrong in the game is gathered in `complaints`, from two logs and from the
 * texts on screen, unless an allowed fragment excuses it. The list is tested after frames, after
 * each line and once more when the game has been destroyed, and anything in it fails the session.
 */
#include "drive/Session.h"

#include "core/ReplayBroker.h"
#include "core/logging/QelLogger.h"
#include "drive/Arrange.h"
#include "drive/Spoil.h"
#include "engine/Device.h"
#include "engine/EngineLog.h"
#include "engine/Folders.h"
#include "engine/Storage.h"
#include "model/guidance/GuidanceEvents.h"
#include "support/DamagedPage.h"

#include <charconv>
#include <cstdio>
#include <fmt/format.h>
#include <memory>
#include <ranges>
#include <regex>
#include <sqlite3.h>

namespace Tovrik {
namespace {

// Measured in the game's frames by `WaitUntil`, not by a clock on the wall.
constexpr TimeSpan PATIENCE = TimeSpan::FromTicks(60 * TICKS_PER_SECOND);
constexpr TimeSpan LONG_FRAME = TimeSpan::FromTicks(TICKS_PER_SECOND);

void Show(const std::string& path)
{
    constexpr int ABOVE_THE_GAME = 900;
    const Handle<SceneObject> root = Template::Require(path).Instantiate();
    root->SetSortingOrder(ABOVE_THE_GAME);
    root->SetActive(true);
}

TimeSpan Duration(const std::string& word)
{
    if (const auto duration = ParseDuration(word))
        return *duration;
    throw JourneyError(fmt::format("[{}] is not a duration such as 500ms, 2s, 10m, 8h or 1d", word));
}

int Number(const std::string& word)
{
    int number = 0;
    // The whole word has to be used up, so "12px" and "1.5" are refused, as are "+5" and a number
    // too large for an int. A minus is read, which `drag` and `wheel` need for the opposite
    // direction.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size())
        throw JourneyError(fmt::format("[{}] is not a whole number", word));
    return number;
}

double Amount(const std::string& word)
{
    double amount = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), amount);
    if (error != std::errc() || end != word.data() + word.size())
        throw JourneyError(fmt::format("[{}] is not an amount such as 250 or 1.5e30", word));
    return amount;
}

/// "Escape", "Control+Shift+G".
std::vector<KeyCode> Keys(const std::string& word)
{
    std::vector<KeyCode> keys;
    for (const auto part : std::views::split(word, '+')) {
        const std::string name(part.begin(), part.end());
        // Names are looked up by trying the codes from Alt's down to 1. A key with a code above
        // Alt's would not be found, so the search has to start from the highest one that scripts
        // may name.
        int code = static_cast<int>(KeyCode::Alt);
        while (code > 0 && KeyName(static_cast<KeyCode>(code)) != name)
            --code;
        // Code 0 means that no name matched.
        if (code == 0 || name == KeyName(KeyCode::None))
            throw JourneyError(fmt::format("[{}] is not the name of a key", name));
        keys.push_back(static_cast<KeyCode>(code));
    }
    return keys;
}

} // namespace

struct Session::Command {
    std::string_view Name;
    /// Its arguments, as the error for a wrong line shows them. A final TEXT takes the rest of the line.
    std::vector<std::string_view> Usage;
    // Null for the commands that end a session. `Run` calls it without a test, so its caller has
    // to hold those lines back.
    void (*Run)(Session& session, const ScriptLine& line);
};

const Session::Command& Session::CommandOf(const ScriptLine& line)
{
    using Line = const ScriptLine&;
    // Inside the member function, so that the lambdas may use the private members of `Session`. It
    // is built on the first call and lasts as long as the process, which keeps the returned
    // reference valid.
    static const Command COMMANDS[] = {
        {"wait", {"DURATION|TARGET"}, [](Session& s, Line l) { s.Wait(l); }},
        {"wait-no",
         {"TARGET"},
         [](Session& s, Line l) {
             s.WaitUntil([&] { return s.probe->FindAll(l.Arguments[0]).empty(); }, "it is still on screen");
         }},
        {"skip",
         {"DURATION"},
         [](Session& s, Line l) { s.probe->Advance(Duration(l.Arguments[0]), LONG_FRAME); }},
        {"sleep",
         {"DURATION"},
         [](Session& s, Line l) {
             // Unlike `skip`, which advances through the time in frames, this lets the engine
             // sleep and then steps a single frame.
             s.game->Engine().Sleep(Duration(l.Arguments[0]));
             s.probe->Step();
         }},
        {"tap", {"TARGET"}, [](Session& s, Line l) { s.probe->Tap(l.Arguments[0]); }},
        {"tap-if", {"TARGET"}, [](Session& s, Line l) { s.TapIfThere(l.Arguments[0]); }},
        {"wander", {"N"}, [](Session& s, Line l) { s.Wander(Number(l.Arguments[0])); }},
        {"hold",
         {"TARGET", "DURATION"},
         [](Session& s, Line l) { s.probe->Hold(l.Arguments[0], Duration(l.Arguments[1])); }},
        {"drag",
         {"TARGET", "DX", "DY"},
         [](Session& s, Line l) {
             // A journey counts downwards, as `tree` and pictures do.
             s.probe->Drag(l.Arguments[0], {static_cast<float>(Number(l.Arguments[1])),
                                            -static_cast<float>(Number(l.Arguments[2]))});
         }},
        {"wheel",
         {"TARGET", "DY"},
         [](Session& s, Line l) { s.probe->Wheel(l.Arguments[0], -Number(l.Arguments[1])); }},
        {"key", {"KEY"}, [](Session& s, Line l) { s.probe->PressKeys(Keys(l.Arguments[0])); }},
        {"type", {"TEXT"}, [](Session& s, Line l) { s.probe->Type(l.Rest()); }},
        {"expect", {"TARGET", "[TEXT]"}, [](Session& s, Line l) { s.Expect(l); }},
        {"expect-no", {"TARGET"}, [](Session& s, Line l) { s.ExpectNo(l); }},
        {"allow", {"TEXT"}, [](Session& s, Line l) { s.allowed.push_back(l.Rest()); }},
        {"show", {"TEMPLATE"}, [](Session&, Line l) { Show(l.Arguments[0]); }},
        {"tree", {}, [](Session& s, Line) { fmt::print("{}", s.probe->Tree()); }},
        {"say",
         {"TEXT"},
         [](Session&, Line l) {
             fmt::print(stderr, "{}\n", l.Rest());
             std::fflush(stderr);
         }},
        {"shot", {"TEXT"}, [](Session& s, Line l) { s.probe->SavePicture(l.Rest()); }},
        {"start", {"[TEXT]"}, [](Session& s, Line l) { s.Start(l.Arguments.empty() ? "" : l.Rest()); }},
        {"flag",
         {"NAME", "N"},
         [](Session&, Line l) { Arrange::Flag(l.Arguments[0], Number(l.Arguments[1])); }},
        {"resource",
         {"ID", "AMOUNT"},
         [](Session&, Line l) { Arrange::Resource(l.Arguments[0], Amount(l.Arguments[1])); }},
        {"stat",
         {"NAME", "VALUE"},
         [](Session&, Line l) { Arrange::Statistic(l.Arguments[0], Amount(l.Arguments[1])); }},
        {"rank",
         {"N|beyond"},
         [](Session&, Line l) {
             if (l.Arguments[0] == "beyond")
                 Arrange::RankBeyondTheLast();
             else
                 Arrange::Rank(Number(l.Arguments[0]));
         }},
        {"grant",
         {"TYPE", "ID", "AMOUNT"},
         [](Session&, Line l) {
             Arrange::Grant(l.Arguments[0], l.Arguments[1], Amount(l.Arguments[2]), false);
         }},
        {"celebrate",
         {"TYPE", "ID", "AMOUNT"},
         [](Session&, Line l) {
             Arrange::Grant(l.Arguments[0], l.Arguments[1], Amount(l.Arguments[2]), true);
         }},
        {"airdrop", {"N"}, [](Session&, Line l) { Arrange::AirDrop(Number(l.Arguments[0])); }},
        {"operator",
         {"ACTION", "NAME", "[TEXT]"},
         [](Session&, Line l) {
             // The text begins at the third argument, and `Rest(2)` is asked for only if there is
             // one.
             Arrange::Operate(l.Arguments[0], l.Arguments[1], l.Arguments.size() > 2 ? l.Rest(2) : "");
         }},
        {"disk",
         {"full|none|locked|busy|damaged|replaced|failing|room|read-only"},
         [](Session& s, Line l) { s.SetDisk(l.Arguments[0]); }},
        // These end the session, so they are for its caller to carry out.
        {"away", {"DURATION"}, nullptr},
        {"restart", {}, nullptr},
        {"spoil", {"TEXT"}, nullptr},
    };
    const auto found = std::ranges::find(COMMANDS, line.Command, &Command::Name);
    if (found == std::end(COMMANDS))
        throw JourneyError(fmt::format("[{}] is not a command", line.Command));
    return *found;
}

// Tests the count of arguments first and then the form of the required ones. For `expect` the
// usage is TARGET and [TEXT], so one argument is the fewest, and any more belong to the text.
// `tap` has one TARGET and no text, so a second argument is refused.
void Session::Check(const ScriptLine& line)
{
    const auto& usage = CommandOf(line).Usage;
    const std::string_view last = usage.empty() ? "" : usage.back();
    const std::size_t fewest = usage.size() - (last == "[TEXT]" ? 1 : 0);
    const bool takesRest = last == "TEXT" || last == "[TEXT]";
    if (line.Arguments.size() < fewest || (line.Arguments.size() > usage.size() && !takesRest))
        throw JourneyError(fmt::format("expected: {} {}", line.Command, fmt::join(usage, " ")));

    for (std::size_t i = 0; i < fewest; ++i) {
        // These readers are called for what they throw; the values are read again when the line
        // runs. A kind with no branch here, such as TARGET, passes as it is.
        if (usage[i] == "DURATION")
            Duration(line.Arguments[i]);
        else if (usage[i] == "DX" || usage[i] == "DY" || usage[i] == "N" ||
                 (usage[i] == "N|beyond" && line.Arguments[i] != "beyond"))
            Number(line.Arguments[i]);
        else if (usage[i] == "AMOUNT")
            Amount(line.Arguments[i]);
        else if (usage[i] == "KEY")
            Keys(line.Arguments[i]);
        else if (usage[i] == "full|none|locked|busy|damaged|replaced|failing|room|read-only" &&
                 line.Arguments[i] != "full" && line.Arguments[i] != "none" &&
                 line.Arguments[i] != "locked" && line.Arguments[i] != "busy" &&
                 line.Arguments[i] != "damaged" && line.Arguments[i] != "replaced" &&
                 line.Arguments[i] != "failing" && line.Arguments[i] != "room" &&
                 line.Arguments[i] != "read-only")
            throw JourneyError("expected: disk full, disk none, disk locked, disk busy, disk damaged, disk "
                               "replaced, disk failing, disk room or disk read-only");
    }
    // The usage says only TEXT, so the list of things to spoil needs a test of its own.
    if (line.Command == "spoil")
        Arrange::CheckSpoil(line.Rest());
}

// The order matters: the disk is prepared and the logs are listened to before the game is made, so
// that the launch already meets the disk's state and its complaints are kept.
Session::Session(const LaunchOptions& options, std::vector<std::string> excused,
                 const std::string& fromLaunch)
    : seed(options.Engine.Seed.value_or(1)), allowed(std::move(excused))
{
    // `full` is left out on purpose of the launch: it does the same as `none`, but only once its
    // line runs.
    if (fromLaunch == "none")
        disk.FillAfter(0);
    else if (fromLaunch == "failing")
        disk.Fail();
    EngineLog::Messages()
        .Subscribe([this](const EngineLogMessage& message) {
            // Warnings count as well as errors here, whereas the other log counts from Error
            // upwards.
            if (message.Kind != EngineLogKind::Info)
                Complain(message.Origin.empty() ? message.Text
                                                : fmt::format("{} ({})", message.Text, message.Origin));
        })
        .AddTo(listening);
    QelLogger::LogPublished()
        .Subscribe([this](const LogEntry& entry) {
            if (entry.LogLevel >= LogLevel::Error)
                Complain(entry.ToString());
        })
        .AddTo(listening);

    Device::RedirectUrls([](const std::string& url) { fmt::print("opened {}\n", url); });
    // The probe works on the engine of this game, so the game has to outlive it; `Close` keeps to
    // that order.
    probe.emplace(game.emplace(options).Engine());
    probe->WaitsForRequests = true;
    probe->Step();
    // Set after the first step, since a throw in the constructor would leave the caller no session
    // to take a picture of. Complaints of the launch wait in the list until a later frame or line
    // tests it.
    probe->AfterFrame = [this] { FailOnComplaints(); };
}

void Session::Run(const ScriptLine& line)
{
    // A game that quits by itself in the middle of a run fails the next line here.
    if (Application::HasQuit())
        throw JourneyError("the game has quit");
    CommandOf(line).Run(*this, line);
    // Before the test for complaints, so that a bad text is blamed on the line that brought it up.
    InspectTexts();
    FailOnComplaints();
}

void Session::Start(const std::string& option)
{
    // `Check` lets any text through for `start`, so a wrong option is found only here.
    if (!option.empty() && option != "tutorials")
        throw JourneyError("expected: start, or start tutorials");
    // Every frame, since a reboot makes the broker forget.
    bypass =
        option.empty()
            ? Application::Updated().Subscribe([] { ReplayBroker::Default()->Publish(BypassFTUEEvent{}); })
            : Subscription();

    const auto asksConsent = [this] { return !probe->FindAll("PrivacyPolicyModal").empty(); };
    // A new player is asked for consent before the game loads, so either sight ends the wait.
    WaitUntil([&] { return Arrange::IsGameLoaded() || asksConsent(); }, "the game has not loaded");
    if (asksConsent()) {
        probe->Advance(LONG_FRAME);
        // Negative is downwards, as in the `wheel` command, which turns the sign of its argument.
        // The policy is scrolled and given time to settle before the tap.
        probe->Wheel("scroll_PrivacyPolicy", -30);
        probe->Advance(LONG_FRAME);
        probe->Tap("btn_Accept");
    }
    // Returns at once, without a frame, if no consent was asked and the game has already loaded.
    WaitUntil(Arrange::IsGameLoaded, "the game has not loaded");
}

// Every state but read-only first undoes the one before it: the open read, the read-only mount,
// the full or failing disk and the folder in the journal's place. `room` matches no branch after
// that, so it is just this undoing.
void Session::SetDisk(const std::string& state)
{
    // A read that another program keeps open on the saves' file, as one that shows the player's files may.
    // SQLite of this process keeps the game's own connection from writing past it as another program's would.
    static std::unique_ptr<sqlite3, int (*)(sqlite3*)> reader{nullptr, sqlite3_close};
    reader.reset();
    // As the first line after a restart, the folder was made so before the game opened it. Either way the
    // files that the game holds open refuse their writes from now on too, as on a disk that the system makes
    // read-only after an error.
    if (state == "read-only") {
        // A second mount would lie on top of the first, and the single unmount below would uncover
        // a folder that is still read-only.
        if (!Storage::IsReadOnly(Folders::Data()))
            MakeReadOnly(Folders::Data(), true);
        disk.MakeReadOnly();
        return;
    }
    // Comes before the journal is touched, since nothing can be removed from a read-only folder.
    if (Storage::IsReadOnly(Folders::Data()))
        MakeReadOnly(Folders::Data(), false);
    // The saves cannot begin their journal where a folder stands in its way, whoever the player is.
    const std::filesystem::path journal = Folders::Data() / "preferences.sqlite-journal";
    disk.MakeRoom();
    // A real journal is a plain file and is left alone; only the folder made by `locked` goes.
    if (std::filesystem::is_directory(journal))
        std::filesystem::remove(journal);
    if (state == "full" || state == "none")
        disk.FillAfter(0);
    else if (state == "failing")
        disk.Fail();
    else if (state == "damaged" && !DamagePage(Folders::Data() / "preferences.sqlite", "", true))
        // Under the running game, as a disk that fails may damage it.
        throw JourneyError("the saves' file has no index to damage");
    else if (state == "replaced") {
        // Under the running game, as a program that syncs or restores files puts its copy in the file's
        // place.
        const std::filesystem::path saves = Folders::Data() / "preferences.sqlite";
        const std::filesystem::path copy = saves.string() + ".replacing";
        // The copy is made beside the file and then renamed over it. The name changes hands in one
        // step, while the game's open connection keeps the old file, which no longer has a name.
        std::filesystem::copy_file(saves, copy, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::rename(copy, saves);
    } else if (state == "locked")
        std::filesystem::create_directory(journal);
    else if (state == "busy") {
        sqlite3* opened = nullptr;
        const int status = sqlite3_open_v2((Folders::Data() / "preferences.sqlite").c_str(), &opened,
                                           SQLITE_OPEN_READONLY, nullptr);
        // SQLite may hand out a connection even when opening fails, so it is owned before the
        // status is tested and gets closed either way.
        reader.reset(opened);
        // BEGIN alone takes no lock. The SELECT takes the shared one, and the transaction, which
        // is left open, keeps it until `reader` is reset.
        if (status != SQLITE_OK || sqlite3_exec(opened, "BEGIN; SELECT count(*) FROM preferences", nullptr,
                                                nullptr, nullptr) != SQLITE_OK)
            throw JourneyError("the saves' file cannot be held open in a read");
    }
}

void Session::TapIfThere(const std::string& target)
{
    // Only the probe's own errors are swallowed. A `JourneyError` from complaints during the tap
    // still fails the line.
    try {
        probe->Tap(target);
    } catch (const ProbeError&) {
        // Not on screen, covered or not taking input: that is what the line allows.
    }
}

void Session::Wait(const ScriptLine& line)
{
    const std::string& target = line.Arguments[0];
    // The duration is tried first, so a target whose name reads like "2s" would be taken for a
    // time.
    if (const auto duration = ParseDuration(target))
        probe->Advance(*duration);
    else
        WaitUntil([&] { return !probe->FindAll(target).empty(); }, "it is not on screen");
}

void Session::WaitUntil(const std::function<bool()>& condition, const std::string& failure)
{
    // The condition is tested before the first step, so one that already holds costs no frame.
    // Each step adds one frame to `waited`, and the wait fails once those add up to 60 seconds.
    for (TimeSpan waited; !condition(); waited += Probe::FRAME) {
        if (waited >= PATIENCE)
            throw JourneyError(fmt::format("{} after {} seconds", failure, PATIENCE.TotalSeconds()));
        probe->Step();
    }
}

void Session::Expect(const ScriptLine& line)
{
    // Without a text this call is the whole test, and its result is not needed.
    probe->Find(line.Arguments[0]);
    if (line.Arguments.size() == 1)
        return;

    const std::string wanted = line.Rest(1);
    // Texts of all matching objects are gathered, and one that fits is enough. If they show none
    // at all, the line fails too, with an empty pair of quotes in the message.
    std::vector<std::string> shown;
    for (const Handle<SceneObject>& object : probe->FindAll(line.Arguments[0]))
        std::ranges::copy(probe->Texts(*object), std::back_inserter(shown));
    if (std::ranges::none_of(shown,
                             [&](const std::string& text) { return Probe::TextMatches(text, wanted); }))
        throw JourneyError(fmt::format("it shows \"{}\"", fmt::join(shown, "\", \"")));
}

void Session::ExpectNo(const ScriptLine& line)
{
    if (const auto found = probe->FindAll(line.Arguments[0]); !found.empty())
        throw JourneyError(fmt::format("{} is on screen", found.front()->Path()));
}

void Session::Quit()
{
    // This only asks; the frames stepped by the wait let the game carry it out.
    Application::Quit();
    WaitUntil(Application::HasQuit, "the game has not quit");
}

void Session::Close()
{
    // The probe goes before the game whose engine it uses. The logs are still listened to while
    // the game is destroyed, and since no frame follows, the complaints have to be tested by hand.
    probe.reset();
    game.reset();
    FailOnComplaints();
}

bool Session::SavePicture(const std::filesystem::path& file)
{
    if (probe)
        probe->SavePicture(file);
    return probe.has_value();
}

void Session::Complain(std::string complaint)
{
    // An excuse is any part of the complaint, with case and blanks as written. It is looked up
    // when the complaint arrives, so `allow` has to stand before the line that provokes it.
    const auto excuses = [&](const std::string& fragment) {
        return complaint.find(fragment) != complaint.npos;
    };
    if (std::ranges::none_of(allowed, excuses))
        complaints.push_back(std::move(complaint));
}

void Session::InspectTexts()
{
    // A string that no table holds is shown as its key in square brackets.
    static const std::regex MISSING_STRING(R"(\[[A-Za-z][\w-]*(\.[\w-]+)+\])");
    // The key needs a dot: "[shop.title]" is found anywhere in a text, while "[OK]" is taken for
    // wording.
    for (const std::string& text : probe->AllTexts())
        if (std::regex_search(text, MISSING_STRING))
            Complain(fmt::format("a string is missing in \"{}\"", text));
    for (const std::string& label : probe->OverflowingTexts())
        Complain("a text overflows its box: " + label);
    for (const std::string& label : probe->TextsWithMissingGlyphs())
        Complain("no font has a glyph: " + label);
}

void Session::FailOnComplaints()
{
    // The list is emptied as it is thrown, so that frames stepped later, as for the picture of the
    // failure, do not raise the same complaints again. The line break and indent match those of
    // the driver's report.
    if (!complaints.empty())
        throw JourneyError(fmt::format("{}", fmt::join(std::exchange(complaints, {}), "\n  ")));
}

} // namespace Tovrik
