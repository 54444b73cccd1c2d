/*
 * Drives the backend wrapper one frame at a time and answers its requests by hand. A call waits in
 * the wrapper until a frame starts it, and its answer is handled in a later frame; data updates
 * are sent without that wait. Most tests log in first, which makes the login request number 0 and
 * the test's own calls start at 1. Errors and log text are collected in members for the checks.
 */
#include "platform/backend/PlayFabWrapper.h"

#include "platform/backend/PlayFabCommunicator.h"
#include "support/FakeHttp.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Tovrik {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Wraps data the way the backend wraps a successful answer.
HttpResponse Envelope(const Json& data)
{
    return FakeHttp::Ok(Json{{"code", 200}, {"status", "OK"}, {"data", data}}.dump());
}

/// The wrapper against answers that the real backend never gives.
class PlayFabWrapperTest : public testing::Test {
protected:
    void Frame()
    {
        // Delivery comes first, so that an answer given before the frame is processed by the
        // update in this same frame.
        Http::DeliverResponses();
        wrapper.Update();
    }

    /// Starts the waiting request, answers it and returns its body.
    Json Answer(HttpResponse response)
    {
        Frame();
        // Addresses the newest request, so exactly one call should be waiting. If none started, an
        // earlier request would be answered instead.
        http.Answer(http.Requests.size() - 1, std::move(response));
        Frame();
        return Json::parse(http.Requests.back().Body);
    }

    /// False when the login ends with an exception.
    bool LogIn(const std::map<std::string, std::string>& readOnlyData = {})
    {
        // All confidential values begin with "secret", which lets the log test search for a single
        // word.
        Json data = {{"PlayFabId", "P1"},
                     {"SessionTicket", "secret-ticket"},
                     {"EntityToken", {{"EntityToken", "secret-token"}}}};
        for (const auto& [key, value] : readOnlyData)
            data["InfoResultPayload"]["UserReadOnlyData"][key]["Value"] = value;
        const auto login = wrapper.LoginWithAndroidDeviceIdAsync("secret-device", true);
        Answer(Envelope(data));
        return !login.IsFaulted();
    }

    template <class T>
    void CaptureLogOf()
    {
        QelLogger& logger = QelLogger::GetLogger<T>();
        // The current level is captured before the next line changes it, and restored when the
        // lifetime ends, because the logger is shared with other tests.
        lifetime.OnEnd([&logger, level = logger.CurrentLevel()] { logger.SetLevel(level); });
        logger.SetLevel(LogLevel::Trace);
        QelLogger::LogPublished()
            .Subscribe([this](const LogEntry& entry) { log += entry.GetFormattedMessage() + "\n"; })
            .AddTo(lifetime);
    }

    // Declared before the wrapper and so destroyed after it.
    FakeHttp http;
    // The last argument reappears as the timeout of data updates.
    PlayFabWrapper wrapper{std::make_shared<PlayFabCommunicator>("http://backend/", "TITLE"), 4};
    std::vector<PlayFabError> errors;
    PlayFabErrorCallback onError = [this](const PlayFabError& error) { errors.push_back(error); };
    std::string log;
    // Declared last and therefore destroyed first, while `log`, which the subscription writes to,
    // still exists.
    Lifetime lifetime;
};

TEST_F(PlayFabWrapperTest, OneCallStartsEachFrameAndTheNewestCompletesFirst)
{
    LogIn();
    std::vector<int> completed;
    for (int call = 1; call <= 3; ++call)
        wrapper.GetTitleNews(call, [&, call](const GetTitleNewsResult&) { completed.push_back(call); });

    for (std::size_t started = 0; started < 3; ++started) {
        // The login is the first request, and each frame adds one: 1, 2, then 3 before the
        // respective frame.
        EXPECT_EQ(http.Requests.size(), 1 + started);
        Frame();
    }
    EXPECT_EQ(http.Requests[1].Url, "http://backend/Client/GetTitleNews");
    EXPECT_EQ(http.Requests[1].Body, R"({"Count":1})");
    for (int index = 1; index <= 3; ++index)
        http.Answer(index, Envelope(Json::object()));
    Frame();
    // All three answers arrive in one frame, yet the calls complete from the newest to the oldest.
    EXPECT_THAT(completed, ElementsAre(3, 2, 1));
}

TEST_F(PlayFabWrapperTest, ACancelledCallEndsAsCancelledWhereverItHadGot)
{
    LogIn();
    const CancellationSource cancellation;
    const auto answered = wrapper.GetTitleAccountLanguageAsync("E1", cancellation.Token());
    Frame();
    const auto inFlight = wrapper.UnlinkGoogleAccountAsync(cancellation.Token());
    Frame();
    const auto queued = wrapper.UnlinkGoogleAccountAsync(cancellation.Token());
    http.Answer(1, Envelope({{"Profile", {{"Language", "fr"}}}}));
    // Delivers without updating the wrapper, so the first call is answered but not yet completed.
    // The second is in flight and the third still queued, which covers all three stages.
    Http::DeliverResponses();

    cancellation.Cancel();
    Frame();
    EXPECT_TRUE(answered.Result().Cancelled());
    EXPECT_TRUE(inFlight.Result().Cancelled());
    EXPECT_TRUE(queued.Result().Cancelled());
    // The login and the two started calls; the queued one was never sent.
    EXPECT_EQ(http.Requests.size(), 3u);
}

TEST_F(PlayFabWrapperTest, ACallbackMayThrowOrDisposeTheWrapper)
{
    LogIn();
    int unhandled = 0;
    const auto previous = SetUnhandledErrorHandler([&](const std::exception_ptr&) { ++unhandled; });
    // Answers complete newest first: call 3 throws, call 2 disposes the wrapper, and call 1 must
    // then stay silent. A throwing callback may not keep the others from running.
    wrapper.GetTitleNews(1, [](const GetTitleNewsResult&) { ADD_FAILURE() << "Called after Dispose"; });
    wrapper.GetTitleNews(2, [&](const GetTitleNewsResult&) { wrapper.Dispose(); });
    wrapper.GetTitleNews(3, [](const GetTitleNewsResult&) { throw std::runtime_error("A faulty caller"); });
    for (int index = 1; index <= 3; ++index)
        Frame();
    for (int index = 1; index <= 3; ++index)
        http.Answer(index, Envelope(Json::object()));
    Frame();

    // Calls on a disposed wrapper send nothing, not even the data update, which normally goes out
    // at once. The count stays at the login plus three.
    wrapper.GetTime({});
    wrapper.UpdateUserData({{"a", "b"}}, {});
    Frame();
    // The handler refers to a local variable, so the previous one must be back before the test
    // ends.
    SetUnhandledErrorHandler(previous);
    EXPECT_EQ(unhandled, 1);
    EXPECT_EQ(http.Requests.size(), 4u);
}

TEST_F(PlayFabWrapperTest, WhatIsOnItsWayWhenTheWrapperGoesStillReachesTheBackend)
{
    LogIn();
    wrapper.UpdateUserData(
        {{"gameModel", "save"}}, [](const UpdateUserDataResult&) { ADD_FAILURE(); }, onError);
    wrapper.GetTitleNews(
        1, [](const GetTitleNewsResult&) { ADD_FAILURE(); }, onError);
    Frame();
    wrapper.GetTitleNews(
        2, [](const GetTitleNewsResult&) { ADD_FAILURE(); }, onError);
    const std::size_t sent = http.Requests.size();
    // The login, the data update sent at once and the first news call started by the frame. The
    // second news call is still queued.
    ASSERT_EQ(sent, 3u);

    wrapper.Dispose();
    Frame();
    // Disposing must not abort the requests under way, or the save might not arrive.
    EXPECT_THAT(http.Abandoned(), testing::IsEmpty());
    EXPECT_EQ(http.Requests.size(), sent) << "what was still queued is dropped";
    // Late answers may reach neither the result callback nor the error callback.
    for (std::size_t index = 1; index < sent; ++index)
        http.Answer(index, Envelope(Json::object()));
    Frame();
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(PlayFabWrapperTest, NoBadAnswerPassesForAResult)
{
    using enum PlayFabErrorCode;
    const auto onResult = [](const GetTimeResult&) { ADD_FAILURE(); };
    wrapper.GetTime(onResult, onError);
    Frame();
    // Without a session the call fails by itself, with no request to answer.
    EXPECT_EQ(errors.at(0).Error, NotAuthenticated);

    const auto withoutTicket = wrapper.LoginWithAndroidDeviceIdAsync("device", true);
    // A login answer that lacks a session ticket counts as a failure, even though its envelope
    // reports success.
    Answer(Envelope({{"PlayFabId", "P1"}}));
    EXPECT_TRUE(withoutTicket.Result().Failed());
    EXPECT_FALSE(wrapper.IsClientLoggedIn());

    LogIn();
    const std::string refusal = R"({"code": 400, "errorCode": 1001, "errorMessage": "No"})";
    // The refusal gives the same error whether it comes with status 400 or inside a 200. The
    // deeply nested arrays must end as a parse error and not exhaust the stack. A missing time and
    // an unreadable one are errors too, not default values.
    const std::vector<std::pair<HttpResponse, PlayFabErrorCode>> cases = {
        {FakeHttp::Offline(), ServiceUnavailable},
        {{.Code = 502, .Body = "<html>"}, ServiceUnavailable},
        {{.Code = 400, .Body = refusal}, AccountNotFound},
        {FakeHttp::Ok(refusal), AccountNotFound},
        {FakeHttp::Ok(R"({"code": 200, "data": {"Time": "2030)"), JsonParseError},
        {FakeHttp::Ok(std::string(100'000, '[') + std::string(100'000, ']')), JsonParseError},
        {Envelope(Json::object()), JsonParseError},
        {Envelope({{"Time", "soon"}}), JsonParseError}};
    for (const auto& [response, code] : cases) {
        // Cleared so that a size of one means one report for this call.
        errors.clear();
        wrapper.GetTime(onResult, onError);
        Answer(response);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].Error, code) << response.Body.substr(0, 60);
    }
}

TEST_F(PlayFabWrapperTest, ReadOnlyDataChoosesTheRevisionOfServerFunctions)
{
    const auto revision = [&] {
        wrapper.ExecuteCloudScript("Anything", {});
        const Json body = Answer(Envelope(Json::object()));
        // A revision of -1 stands for a request that carries no specific number.
        return std::pair<std::string, int>(body["RevisionSelection"], body.value("SpecificRevision", -1));
    };
    const auto option = "CloudScriptRevisionOption";
    const auto number = "CloudScriptRevisionNumber";

    // A number without an option changes nothing: the live revision is requested and the 7 is not
    // sent.
    LogIn({{number, "7"}});
    EXPECT_THAT(revision(), testing::Pair("Live", -1));
    LogIn({{option, "Specific"}, {number, "42"}});
    EXPECT_THAT(revision(), testing::Pair("Specific", 42));
    // The option may be given as a number, here 1 for "Latest". The unreadable "4x" is ignored, so
    // 42 from the previous login stays.
    LogIn({{option, "1"}, {number, "4x"}});
    EXPECT_THAT(revision(), testing::Pair("Latest", 42));
    // Option names are case-sensitive. The failed login leaves the earlier choice in force.
    EXPECT_FALSE(LogIn({{option, "live"}}));
    EXPECT_THAT(revision(), testing::Pair("Latest", 42));
}

TEST_F(PlayFabWrapperTest, AServerFunctionsErrorFailsTheCallAndItsLogIsForwarded)
{
    LogIn();
    // The first name matches an error code regardless of case, while an unknown name falls back to
    // the general script error.
    for (const char* name : {"javascriptexception", "NoSuchCode"}) {
        wrapper.ExecuteCloudScript(
            "Broken", [](const ExecuteCloudScriptResult&) { ADD_FAILURE(); }, onError);
        Answer(Envelope({{"Error", {{"Error", name}, {"Message", "It broke"}}}}));
    }
    EXPECT_EQ(errors.at(0).Error, PlayFabErrorCode::JavascriptException);
    EXPECT_EQ(errors.at(0).ErrorMessage, "It broke");
    EXPECT_EQ(errors.at(1).Error, PlayFabErrorCode::CloudScriptAPIRequestError);

    CaptureLogOf<PlayFabWrapper>();
    wrapper.ExecuteCloudScript("Chatty", {});
    Answer(Envelope(Json::parse(
        R"({"Logs": [{"Level": "Info", "Message": "kept {0}"}, {"Level": "Warning", "Message": "skipped"}]})")));
    // The braces must survive, so a server's message is not treated as a format string. Of the two
    // entries just the one at Info level is passed on.
    EXPECT_THAT(log, HasSubstr("kept {0}"));
    EXPECT_THAT(log, Not(HasSubstr("skipped")));
}

TEST_F(PlayFabWrapperTest, ADataUpdateSkipsTheQueueAndReportsEveryFailure)
{
    LogIn();
    const std::vector<std::pair<HttpResponse, std::string>> cases = {
        {FakeHttp::Status(500), "HTTP 500"},
        {FakeHttp::Ok("<html>"), "Error parsing UpdateUserDataResult: <html>"},
        {FakeHttp::Ok(R"({"code": 401, "errorCode": 1074, "errorMessage": "Expired"})"), "Expired"}};
    for (const auto& [response, message] : cases) {
        errors.clear();
        wrapper.UpdateUserData(
            {{"gameModel", "save"}}, [](const UpdateUserDataResult&) { ADD_FAILURE(); }, onError);
        // Checked before any frame has run, which shows that the update does not wait in the
        // queue.
        EXPECT_EQ(http.Requests.back().TimeoutSeconds, 4);
        Answer(response);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].ErrorMessage, message);
    }
}

TEST_F(PlayFabWrapperTest, TheFullestLogHoldsNoSecret)
{
    CaptureLogOf<PlayFabCommunicator>();
    LogIn();
    const auto link = wrapper.LinkGoogleAccountAsync("secret-code", false);
    // Cut off in the middle of a ticket, so parsing fails. Error texts can quote the body, as the
    // data update's do, and that must not bring the ticket into the log.
    Answer(FakeHttp::Ok(R"({"code": 200, "data": {"SessionTicket": "secret-cut-off)"));

    EXPECT_THAT(log, HasSubstr("SND >> PlayFab: [LoginWithAndroidDeviceIDRequest]\n{\"TitleId\":\"TITLE\""));
    EXPECT_THAT(log, HasSubstr("RCV << PlayFab: [LoginResult]"));
    EXPECT_THAT(log, HasSubstr("[LinkGoogleAccountRequest] threw error [JsonParseError]"));
    // One word covers the device id, both login tokens, the link code and the cut-off ticket.
    EXPECT_THAT(log, Not(HasSubstr("secret")));
}

} // namespace
} // namespace Tovrik
