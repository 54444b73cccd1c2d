/*
 * Declares the routes for the preferences store and for the timeline of frames, and does the work
 * behind them. Each Routes() builds a table once, and a ClassRouteHandler can turn that table into
 * descriptors. The tables hold names, paths and parameter types but no function pointers, so a
 * table entry and its method must be kept in step by hand. Preference calls go straight to
 * Preferences, while the timeline is one process-wide object whose JSON is made under a lock.
 */
#include "debug/webserver/DebwickRoutes.h"

#include "engine/Preferences.h"
#include "runtime/Container.h"

#include <algorithm>
#include <mutex>
#include <nlohmann/json.hpp>

namespace Tovrik {

namespace {

// IsMainThread is left unset, so the class's choice applies, and Hidden keeps its default of
// false.
RouteMethod PrefRoute(std::string name, RouteAttribute route, std::string returnType, std::string description,
                      std::vector<RouteParameter> parameters)
{
    return {.Name = std::move(name),
            .Route = std::move(route),
            .ReturnType = std::move(returnType),
            .Description = std::move(description),
            .Parameters = std::move(parameters)};
}

// These routes are marked hidden and carry no description, which is why the helper takes none.
RouteMethod FramelineRoute(std::string name, RouteAttribute route, std::string returnType,
                           std::vector<RouteParameter> parameters = {})
{
    return {.Name = std::move(name),
            .Route = std::move(route),
            .ReturnType = std::move(returnType),
            .Hidden = true,
            .Parameters = std::move(parameters)};
}

// The float is widened to double before it is printed, so the text shows the float's exact
// neighbour: 0.1f gives "0.10000000149011612", while 0.5f gives "0.5". A whole number keeps its
// fraction, as in "1.0", and NaN becomes "null", since JSON has no such number.
std::string Text(float value)
{
    nlohmann::json number = value;
    return number.dump();
}

/// The recorded events, for routes that run on the server's own thread.
struct Timeline {
    // While this is empty, Json() writes null for "Config".
    std::optional<FramelineConfig> Config;
    std::vector<FrameEvent> Events;
    std::vector<FrameEvent> PendingEvents;
    // Json() holds this lock while it sorts and reads Events and reads Config, so code that
    // changes either must take it too.
    std::mutex EventsLock;
    std::mutex PendingEventsLock;

    Timeline()
    {
        // Room for 256 entries up front keeps the first events from reallocating the list.
        Events.reserve(256);
        PendingEvents.reserve(256);
    }
};

Timeline& TheTimeline()
{
    static Timeline timeline;
    return timeline;
}

// Atomic, because events may be created on several threads and two of them must not get the same
// id.
std::atomic<int>& LastFrameEventId()
{
    static std::atomic<int> id{0};
    return id;
}

// The ordered JSON type keeps keys in the order written here, where the plain one would sort them
// by name.
nlohmann::ordered_json ToJson(const FramelineEventConfig& event)
{
    return {{"Id", event.Id}, {"Color", event.Color}};
}

} // namespace

// Preferences

const RouteClass& PrefsRoutes::Routes()
{
    // Built on the first call and kept for the life of the process, so the returned reference
    // stays valid. No thread is named, which ClassRouteHandler reads as the main thread. The same
    // path may appear twice when the verb differs: "/prefs/string" is read with GET and written
    // with PUT.
    static const RouteClass ROUTES{
        .Route = RouteAttribute{"/prefs", ""},
        .Methods = {
            PrefRoute("GetStringPref", GetAttribute("/string"), ReturnTypeOf<PrefResult>(),
                      "Returns the text stored under the given key.", {Parameter<std::string>("pref")}),
            PrefRoute("PutStringPref", PutAttribute("/string"), ReturnTypeOf<void>(),
                      "Stores a text under the given key.",
                      {Parameter<std::string>("pref"), Parameter<std::string>("value")}),
            PrefRoute("GetIntPref", GetAttribute("/int"), ReturnTypeOf<PrefResult>(),
                      "Returns the whole number stored under the given key.",
                      {Parameter<std::string>("pref")}),
            PrefRoute("PutIntPref", PutAttribute("/int"), ReturnTypeOf<void>(),
                      "Stores a whole number under the given key.",
                      {Parameter<std::string>("pref"), Parameter<int>("value")}),
            PrefRoute("GetFloatPref", GetAttribute("/float"), ReturnTypeOf<PrefResult>(),
                      "Returns the number stored under the given key.", {Parameter<std::string>("pref")}),
            PrefRoute("PutIntPref", PutAttribute("/float"), ReturnTypeOf<void>(),
                      "Stores a number under the given key.",
                      {Parameter<std::string>("pref"), Parameter<float>("value")}),
            PrefRoute("GetHasKey", GetAttribute("/hasKey"), ReturnTypeOf<HasKeyResult>(),
                      "Tells whether the given key is stored.", {Parameter<std::string>("pref")}),
            PrefRoute("DeleteKey", DeleteAttribute("/key"), ReturnTypeOf<void>(), "Deletes the given key.",
                      {Parameter<std::string>("pref")}),
            PrefRoute("DeleteAll", DeleteAttribute("/all"), ReturnTypeOf<void>(), "Deletes every stored key.",
                      {}),
        }};
    return ROUTES;
}

PrefResult PrefsRoutes::GetStringPref(const std::string& pref) const
{
    return {pref, Preferences::GetString(pref)};
}

void PrefsRoutes::PutStringPref(const std::string& pref, const std::string& value) const
{
    Preferences::SetString(pref, value);
}

// PrefResult holds text for every kind of value, so a stored 42 is returned as "42".
PrefResult PrefsRoutes::GetIntPref(const std::string& pref) const
{
    return {pref, std::to_string(Preferences::GetInt(pref))};
}

void PrefsRoutes::PutIntPref(const std::string& pref, int value) const
{
    Preferences::SetInt(pref, value);
}

PrefResult PrefsRoutes::GetFloatPref(const std::string& pref) const
{
    return {pref, Text(Preferences::GetFloat(pref))};
}

// Shares its name with the whole-number method, so the type of the argument picks the store call:
// 3 goes to SetInt and 3.0f to SetFloat. A double converts equally well to both and does not
// compile.
void PrefsRoutes::PutIntPref(const std::string& pref, float value) const
{
    Preferences::SetFloat(pref, value);
}

// PrefResult has no field that marks an absent key, so this is the route that answers whether one
// is stored.
HasKeyResult PrefsRoutes::GetHasKey(const std::string& pref) const
{
    return {pref, Preferences::HasKey(pref)};
}

void PrefsRoutes::DeleteKey(const std::string& pref) const
{
    Preferences::DeleteKey(pref);
}

void PrefsRoutes::DeleteAll() const
{
    Preferences::DeleteAll();
}

// The timeline of frames

FrameEvent FrameEvent::Create(double startTime)
{
    // The counter is raised before it is read, so the first event gets id 1 and 0 remains the id
    // of a default-constructed event.
    return {startTime, ++LastFrameEventId()};
}

// Returns the configuration and the events, earliest first. With neither present the result is
// {"Config":null,"Events":[]}, so a reader can count on both keys.
std::string FramelineEvents::Json()
{
    Timeline& timeline = TheTimeline();
    const std::scoped_lock lock(timeline.EventsLock);
    // Sorts the shared list itself, not a copy, which is why the lock is taken first. Being
    // stable, the sort leaves events with equal start times in the order they were added.
    std::ranges::stable_sort(timeline.Events, {}, &FrameEvent::StartTime);

    // Events starts as an explicit array, because an untouched null would be printed as null when
    // there are no events.
    nlohmann::ordered_json data = {{"Config", nullptr}, {"Events", nlohmann::ordered_json::array()}};
    if (const auto& config = timeline.Config) {
        nlohmann::ordered_json events = nlohmann::ordered_json::array();
        for (const FramelineEventConfig& event : config->Events)
            events.push_back(ToJson(event));
        data["Config"] = {{"LongFrameTimeMs", config->LongFrameTimeMs},
                          {"GeneralEvent", ToJson(config->GeneralEvent)},
                          {"Events", events}};
    }
    for (const FrameEvent& event : timeline.Events)
        data["Events"].push_back({{"StartTime", event.StartTime}, {"FrameEventId", event.FrameEventId}});
    return data.dump();
}

const RouteClass& FramelineRoutes::Routes()
{
    // Marked as off the main thread, so these routes may run beside the game and rely on the
    // timeline's lock.
    static const RouteClass ROUTES{
        .Route = RouteAttribute{"/api", ""},
        .IsMainThread = false,
        .Methods = {
            FramelineRoute("GetFrameline", GetAttribute("/frameline"), ReturnTypeOf<std::string>()),
            FramelineRoute("DeleteFrameline", DeleteAttribute("/frameline"), ReturnTypeOf<void>()),
            FramelineRoute("ClearTo", DeleteAttribute("/frameline/clearTo"), ReturnTypeOf<void>(),
                           {Parameter<double>("time")}),
            FramelineRoute("ClearAfter", DeleteAttribute("/frameline/clearAfter"), ReturnTypeOf<void>(),
                           {Parameter<double>("time")}),
        }};
    return ROUTES;
}

// The game's routes

void DebwickRoutesManager::Bind(Container& container)
{
    // Only the manager is bound here; the route classes need no binding for their static tables.
    container.Singleton<DebwickRoutesManager>();
}

} // namespace Tovrik
