#pragma once

#include "debug/webserver/Debwick.h"
#include "runtime/Time.h"

#include <atomic>
#include <string>
#include <vector>

namespace Tovrik {

class Container;

struct PrefResult {
    std::string Pref;
    std::string Value;
};

struct HasKeyResult {
    std::string Pref;
    bool Exists = false;
};

/// Reads, writes and deletes keys of the preferences store, under "/prefs".
class PrefsRoutes {
public:
    static const RouteClass& Routes();

    PrefResult GetStringPref(const std::string& pref) const;
    void PutStringPref(const std::string& pref, const std::string& value) const;
    PrefResult GetIntPref(const std::string& pref) const;
    void PutIntPref(const std::string& pref, int value) const;
    PrefResult GetFloatPref(const std::string& pref) const;
    void PutIntPref(const std::string& pref, float value) const;
    HasKeyResult GetHasKey(const std::string& pref) const;
    void DeleteKey(const std::string& pref) const;
    void DeleteAll() const;
};

/// One event on the timeline of frames.
struct FrameEvent {
    double StartTime = 0;
    int FrameEventId = 0;

    /// Takes the next id of the process.
    static FrameEvent Create(double startTime);
};

struct FramelineEventConfig {
    std::string Id;
    /// An HTML colour.
    std::string Color;
};

struct FramelineConfig {
    int LongFrameTimeMs = 70;
    FramelineEventConfig GeneralEvent{"General", "#7C7C7CFF"};
    std::vector<FramelineEventConfig> Events;

    static FramelineEventConfig Create(std::string id, std::string color)
    {
        return {std::move(id), std::move(color)};
    }
};

struct FramelineConfigAsset {
    FramelineConfig Config;
};

struct FramelineData {
    std::optional<FramelineConfig> Config;
    std::vector<FrameEvent> Events;
};

/// The recorded frame events and their configuration. Nothing records any yet.
struct FramelineEvents {
    static std::string Json();
};

/// Serves the timeline of frames as JSON, under "/api".
class FramelineRoutes {
public:
    static const RouteClass& Routes();

    std::string GetFrameline() const { return FramelineEvents::Json(); }
    void DeleteFrameline() const {}
    void ClearTo(double) const {}
    void ClearAfter(double) const {}
};

/// The game's own summary records for routes; nothing makes them yet.
struct MessageCount {
    std::string Message;
    int Count = 0;
};
struct MessagesSummary {
    std::vector<MessageCount> Messages;
};

/// The game's debug routes, bound once a container. It starts nothing.
class DebwickRoutesManager {
public:
    static void Bind(Container& container);
    void Initialize() {}
};

} // namespace Tovrik
