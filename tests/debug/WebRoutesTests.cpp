#include "debug/webserver/DebwickRoutes.h"
#include "engine/Preferences.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace Tovrik {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

enum class Colour { Red, Green };
[[maybe_unused]] EnumTable<Colour> EnumNames(Colour)
{
    static constexpr std::pair<Colour, std::string_view> NAMES[] = {{Colour::Red, "Red"},
                                                                    {Colour::Green, "Green"}};
    return NAMES;
}

struct Parcel {
    int Weight = 0;
};

class WebRoutes : public EngineFixture {};

TEST(WebRoutesTable, TheTwoRouteClassesDeclareTheirPathsVerbsAndThreads)
{
    const ClassRouteHandler prefs(nullptr, PrefsRoutes::Routes());
    std::vector<std::string> described;
    for (const RouteDescriptor& route : prefs.GetRouteDescriptors()) {
        described.push_back(route.Verb + " " + route.Path + " " + route.ReturnType);
        EXPECT_TRUE(route.IsMainThreadDefault) << route.Path;
        EXPECT_FALSE(route.Hidden) << route.Path;
        EXPECT_FALSE(route.Description.empty()) << route.Path;
    }
    EXPECT_THAT(described,
                ElementsAre("GET /prefs/string object", "PUT /prefs/string void", "GET /prefs/int object",
                            "PUT /prefs/int void", "GET /prefs/float object", "PUT /prefs/float void",
                            "GET /prefs/hasKey object", "DELETE /prefs/key void", "DELETE /prefs/all void"));
    EXPECT_EQ(prefs.GetRouteDescriptors()[3].QueryParams[1].Type, "long");
    EXPECT_EQ(prefs.GetRouteDescriptors()[5].QueryParams[1].Type, "double");

    const ClassRouteHandler frameline(nullptr, FramelineRoutes::Routes());
    described.clear();
    for (const RouteDescriptor& route : frameline.GetRouteDescriptors()) {
        described.push_back(route.Verb + " " + route.Path);
        EXPECT_FALSE(route.IsMainThreadDefault) << route.Path;
        EXPECT_TRUE(route.Hidden) << route.Path;
    }
    EXPECT_THAT(described, ElementsAre("GET /api/frameline", "DELETE /api/frameline",
                                       "DELETE /api/frameline/clearTo", "DELETE /api/frameline/clearAfter"));
    EXPECT_EQ(DebwickServer::HTTP_PORT, 4649);
    EXPECT_TRUE(DebwickServer::RouteHandlers().empty());
}

TEST(WebRoutesTable, ParametersAreValuesAndAnEnumDefaultsToItsFirstMember)
{
    const RouteMethod method{.Name = "Paint",
                             .Route = PutAttribute("/paint"),
                             .ReturnType = ReturnTypeOf<void>(),
                             .IsMainThread = false,
                             .Parameters = {Parameter<Colour>("colour"),
                                            Parameter<std::optional<int>>("coats"),
                                            Parameter<bool>("dry", "", "true")}};
    const RouteDescriptor route = RouteDescriptor::FromMethod(method, "/shed", true);
    EXPECT_EQ(route.Path, "/shed/paint");
    EXPECT_FALSE(route.IsMainThreadDefault);
    ASSERT_EQ(route.QueryParams.size(), 3u);
    EXPECT_EQ(route.QueryParams[0].Type, "enum");
    EXPECT_THAT(route.QueryParams[0].Values, ElementsAre("Red", "Green"));
    EXPECT_EQ(route.QueryParams[0].DefaultValue, "Red");
    EXPECT_FALSE(route.QueryParams[0].Optional);
    EXPECT_EQ(route.QueryParams[1].Type, "long");
    EXPECT_TRUE(route.QueryParams[1].Optional);
    EXPECT_EQ(route.QueryParams[2].DefaultValue, "true");
    EXPECT_TRUE(route.QueryParams[2].Optional);

    const RouteMethod send{
        .Name = "Send", .Route = PutAttribute("/send"), .Parameters = {Parameter<Parcel>("parcel")}};
    try {
        (void)RouteDescriptor::FromMethod(send, "", true);
        ADD_FAILURE() << "A record was described";
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(),
                    HasSubstr("Invalid parameter in route. All parameters must be values. [Parcel]"));
    }
}

TEST_F(WebRoutes, PreferenceRoutesReadWriteAndDeleteTheStore)
{
    const PrefsRoutes routes;
    EXPECT_EQ(routes.GetIntPref("missing").Value, "0");
    EXPECT_EQ(routes.GetFloatPref("missing").Value, "0.0");
    routes.PutIntPref("count", 7);
    routes.PutIntPref("ratio", 0.5f);
    routes.PutStringPref("name", "Oda");
    EXPECT_EQ(routes.GetIntPref("count").Value, "7");
    EXPECT_EQ(routes.GetFloatPref("ratio").Value, "0.5");
    EXPECT_EQ(routes.GetStringPref("name").Value, "Oda");
    EXPECT_TRUE(routes.GetHasKey("name").Exists);
    routes.DeleteKey("name");
    EXPECT_FALSE(routes.GetHasKey("name").Exists);
    routes.DeleteAll();
    EXPECT_FALSE(routes.GetHasKey("count").Exists);

    EXPECT_EQ(FramelineRoutes().GetFrameline(), R"({"Config":null,"Events":[]})");
}

} // namespace
} // namespace Tovrik
