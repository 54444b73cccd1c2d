#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Tovrik {

enum class NavResult { Clicked, Cancelled };

/// The player pressed a button, or confirmed or dismissed a prompt.
struct NavActionEvent {
    static constexpr const char* ORIGIN_PROMPT = "Prompt";

    std::string NavElementName;
    std::string Origin;
    NavResult Result = NavResult::Clicked;
};

/// Currency was spent on an action in the game, outside the store.
struct GameplayPurchaseEvent {
    std::string Currency;
    /// 0 for a free use.
    double Cost = 0;
    std::string Context;
    std::string Summary;
};

struct SkAdConversionTrackerEvent {
    std::string ExpressionId;
    std::map<std::string, std::string> Data;
};

/// One analytics session. Times are Unix seconds.
struct SessionData {
    std::string Id;
    std::int64_t Start = 0;
    std::int64_t Active = 0;
};

struct StartSessionEvent {
    SessionData Data;
};

struct EndSessionEvent {};

struct SetSessionFinishEvent {
    bool RequestFinish = false;
};

} // namespace Tovrik
