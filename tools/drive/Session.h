#pragma once

#include "app/Game.h"
#include "drive/Script.h"
#include "engine/Probe.h"
#include "support/FullDisk.h"

#include <cstdint>

namespace Tovrik {

/// One run of the game under a journey, from start to quit. It carries out the lines, and fails at the
/// first that cannot be done or after which the game has complained.
class Session {
public:
    /// `allowed` holds the fragments of the complaints that the journey has excused so far.
    /// With `disk` "none" the disk is full from the launch, before the game opens any file, and with
    /// "failing" every write fails from then on; any other state comes with its line, once the game has
    /// opened its files.
    Session(const LaunchOptions& options, std::vector<std::string> allowed, const std::string& disk = {});

    /// Throws `JourneyError` if the line is no command or its arguments do not fit.
    static void Check(const ScriptLine& line);

    void Run(const ScriptLine& line);
    /// Quits as a player would, and waits for the game to agree.
    void Quit();
    /// Destroys the game; what goes wrong meanwhile counts too.
    void Close();
    /// Returns false if there is no game left to take one of.
    bool SavePicture(const std::filesystem::path& file);

private:
    struct Command;
    static const Command& CommandOf(const ScriptLine& line);

    void Start(const std::string& option);
    /// "full", "locked" or "room".
    void SetDisk(const std::string& state);
    void Wait(const ScriptLine& line);
    void TapIfThere(const std::string& target);
    /// Acts as a player might, at random, and checks the game after each action.
    void Wander(int actions);
    void WaitUntil(const std::function<bool()>& condition, const std::string& failure);
    void Expect(const ScriptLine& line);
    void ExpectNo(const ScriptLine& line);
    void Complain(std::string complaint);
    void InspectTexts();
    void FailOnComplaints();

    std::uint64_t seed;
    std::vector<std::string> allowed;
    std::vector<std::string> complaints;
    Subscription bypass;
    Lifetime listening;
    /// Under every SQLite file of the game, so that `disk full` can fill it at any moment.
    FullDisk disk;
    std::optional<Game> game;
    std::optional<Probe> probe;
};

} // namespace Tovrik
