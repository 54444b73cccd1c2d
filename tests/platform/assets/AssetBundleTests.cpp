/*
 * Runs the bundle service against a made-up server and a made-up package, both filled from the
 * same kind of content build. A test adds bundles to `served`, starts the service and then
 * requests bundles, with frames stepped by hand so that downloads, delays and retries advance. The
 * manifest's name depends on its content, so bundles have to be added before a start. Cache and
 * preferences outlive a start within one test, which lets a later start show what was kept.
 * Captions tell which build a loaded bundle came from.
 */
#include "platform/assets/DownloadFixture.h"

#include "engine/BundleCache.h"
#include "engine/BundleFormat.h"
#include "engine/Files.h"
#include "engine/PackagedResources.h"
#include "platform/assets/AssetBundleService.h"

#include <fmt/format.h>

namespace Tovrik {
namespace {

const std::string BASE = "http://host/bundles";
// Lower case, because the constructor turns on lower-case platform names.
const std::string FOLDER = BASE + "/android/";

// The smallest asset that can be loaded: its text is the raw bytes, and its kind matches the one
// `Build::Add` writes.
struct Caption {
    static constexpr std::string_view ASSET_KIND = "Caption";
    static std::shared_ptr<Caption> FromAsset(const Asset& asset)
    {
        return std::make_shared<Caption>(Caption{std::string(asset.Bytes)});
    }

    std::string Text;
};

/// One content build, as a server or the package holds it.
struct Build {
    /// Returns the bundle's file name.
    std::string Add(const std::string& name, const std::string& caption,
                    const std::vector<std::string>& needs = {})
    {
        const std::string bytes = BundleFormat::Write({name, {{"Caption", "caption", "json", caption}}});
        const std::string hash = BundleFormat::ContentHash(bytes);
        // The hash is part of the name, so "sea" becomes "sea_" plus its hash. The same caption
        // gives the same file name again, a different one gives a new file.
        std::string file = name + '_' + hash;
        Files[file] = bytes;
        // `needs` holds file names that earlier calls returned, so dependencies are added first.
        // Two of them, a_1 and b_2, become ["a_1", "b_2"], and none becomes []. Doubled braces are
        // literal braces for the formatter.
        Entries.push_back(
            fmt::format(R"({{"Name": "{}", "Hash": "{}", "Dependencies": [{}]}})", file, hash,
                        needs.empty() ? "" : fmt::format("\"{}\"", fmt::join(needs, "\", \""))));
        return file;
    }

    std::string Manifest() const
    {
        // Built from `Entries` alone, so a test can list a bundle that has no file.
        const std::string text = fmt::format(R"({{"Bundles": [{}]}})", fmt::join(Entries, ", "));
        return BundleFormat::Write({"manifest", {{"Manifest", "assetbundlemanifest", "json", text}}});
    }

    // Changes with every added bundle, as the name carries the hash of the whole manifest.
    std::string ManifestName() const { return "manifest_" + BundleFormat::ContentHash(Manifest()); }

    std::map<std::string, std::string> Files;
    std::vector<std::string> Entries;
};

class AssetBundleTest : public DownloadFixture {
protected:
    AssetBundleTest()
    {
        // An empty package hides the game's own one, so that a test finds packaged bundles only if
        // it has put them there.
        Package({});
        GoOnline();
        config.SetBaseUri(BASE).UseLowerCasePlatformName(true).AppendHashToBundleNames(true);
    }

    // The overlay points into `home`, which the base class removes after this, and the setting
    // would otherwise reach into the next test.
    ~AssetBundleTest() override { PackagedResources::UseOverlay({}); }

    void GoOnline()
    {
        // Reads `served` at the time of each request, so later changes to the build show without
        // another call. A URL such as FOLDER + "sea_1" is looked up as "sea_1", and unknown names
        // get a 404.
        http.Server = [this](const HttpRequest& request) {
            if (request.Url == FOLDER + served.ManifestName())
                return FakeHttp::Ok(served.Manifest());
            const auto found = served.Files.find(request.Url.substr(FOLDER.size()));
            return found == served.Files.end() ? FakeHttp::Status(404) : FakeHttp::Ok(found->second);
        };
    }

    void AnswerAll(const HttpResponse& response)
    {
        // Captured by value, because the handler outlives the parameter.
        http.Server = [response](const HttpRequest&) { return response; };
    }

    void Package(const Build& build)
    {
        // Unlike on the server, the packaged manifest has a fixed name without a hash. Packaging
        // again overwrites it.
        Files::Write(home / "package/Bundles/android/android", build.Manifest(), Files::Flush::No);
        for (const auto& [name, bytes] : build.Files)
            Files::Write(home / "package/Bundles/android" / name, bytes, Files::Flush::No);
        PackagedResources::UseOverlay(home / "package");
    }

    /// A new start of the game; returns what `Initialize` reported.
    bool Start()
    {
        // Counts of requests in a test thus cover the latest start and whatever follows it.
        http.Requests.clear();
        service = std::make_unique<AssetBundleService>();
        std::optional<bool> outcome;
        service->Initialize(config.SetManifestName(served.ManifestName()),
                            [&](bool succeeded) { outcome = succeeded; });
        // Twenty frames are two seconds of simulated time. If `Initialize` has not reported by
        // then, `value()` throws.
        Step(20);
        return outcome.value();
    }

    QelAssetBundlePtr Get(const std::string& name)
    {
        const auto request = service->GetBundleAsync(name);
        // Fifty frames, or five simulated seconds, leave room for the retries and their delays.
        Step(50);
        return request.Result();
    }

    std::string CaptionOf(const std::string& name)
    {
        // A failed request gives an invalid bundle object and not a null pointer, so it can be
        // used without a check; its missing asset then becomes "invalid".
        const auto caption = Get(name)->LoadAsset<Caption>("caption");
        return caption ? caption->Text : "invalid";
    }

    Build served;
    AssetBundleServiceConfiguration config;
    std::unique_ptr<AssetBundleService> service = std::make_unique<AssetBundleService>();
};

TEST_F(AssetBundleTest, RequestsShareOneDownloadAndTheLastReleaseUnloadsTheDependenciesToo)
{
    const std::string base = served.Add("common/theme", "base");
    served.Add("long_ice/theme", "ice", {base});
    // Before the start a request ends with an invalid bundle and touches no network.
    EXPECT_FALSE(Get("long_ice/theme")->IsValid());
    EXPECT_TRUE(http.Requests.empty());
    ASSERT_TRUE(Start());

    QelAssetBundlePtr first;
    // Differs in case from the next request, yet both must get the same bundle.
    service->GetBundle("LONG_ICE/theme", [&](const QelAssetBundlePtr& bundle) { first = bundle; });
    const QelAssetBundlePtr second = Get("long_ice/theme");
    const QelAssetBundlePtr common = Get("common/theme");
    EXPECT_EQ(first, second);
    // Three requests and one dependency need two downloads: one for each of the two themes.
    EXPECT_EQ(http.CountOf("/theme_"), 2);

    // The other bundle still depends on this one, so giving up its own request must not unload it.
    service->UnloadBundle(common);
    service->UnloadBundle(first);
    EXPECT_TRUE(second->IsValid() && common->IsValid());
    // The last holder of the dependent bundle is gone, and with it the last hold on its
    // dependency.
    service->UnloadBundle(second);
    EXPECT_FALSE(second->IsValid() || common->IsValid());

    const QelAssetBundlePtr again = Get("common/theme");
    // Two requests hold the bundle, but with the last argument set a single release unloads it.
    service->UnloadBundle(Get("common/theme"), false, true);
    EXPECT_FALSE(again->IsValid());
    const QelAssetBundlePtr last = Get("common/theme");
    service->Dispose();
    EXPECT_FALSE(last->IsValid());
}

TEST_F(AssetBundleTest, ALaterStartDownloadsOnlyWhatChangedAndWorksOffline)
{
    served.Add("same", "1");
    const std::string old = served.Add("changed", "1");
    Start();
    EXPECT_EQ(CaptionOf("same") + CaptionOf("changed"), "11");

    // A new build in which "same" keeps its file name and "changed" gets another one.
    served = {};
    served.Add("same", "1");
    served.Add("changed", "2");
    Start();
    // A second call on a started service must cause no request, or the count below would exceed
    // two.
    service->Initialize(config, {});
    EXPECT_EQ(CaptionOf("same") + CaptionOf("changed"), "12");
    EXPECT_EQ(http.Requests.size(), 2u) << "the manifest and the changed bundle";
    // The hash is what follows the last underscore. The superseded bundle must have left the
    // cache.
    EXPECT_FALSE(BundleCache::Has(old, old.substr(old.rfind('_') + 1)));

    AnswerAll(FakeHttp::Offline());
    config.SetBaseUris({BASE, "http://mirror/"});
    Start();
    // With the first address unreachable the mirror is asked as well, before the cached manifest
    // is used.
    EXPECT_EQ(http.CountOf("http://mirror/android/manifest_"), 1);
    EXPECT_EQ(service->ManifestType(), PrimaryManifestType::RemoteCached);
    EXPECT_EQ(Preferences::GetInt(AssetBundleService::MANIFEST_VERSION_KEY), 2);
    EXPECT_EQ(CaptionOf("same") + CaptionOf("changed"), "12");
}

TEST_F(AssetBundleTest, TheStrategyDecidesWhenAPackagedCopyServes)
{
    Build packaged;
    packaged.Add("same", "1");
    packaged.Add("changed", "packaged");
    Package(packaged);
    served.Add("same", "1");
    served.Add("changed", "served");

    config.SetPrioritizationStrategy(PrioritizationStrategy::PrioritizeRemote);
    AnswerAll(FakeHttp::Offline());
    Start();
    EXPECT_EQ(http.Requests.size(), 1u) << "a first start has no earlier manifest to try";
    EXPECT_EQ(service->ManifestType(), PrimaryManifestType::Packaged);
    EXPECT_EQ(CaptionOf("changed"), "packaged");

    config.SetPrioritizationStrategy(PrioritizationStrategy::RemoteOnly);
    // Under this strategy a start without a network still reports true although no manifest could
    // be had; `Initialized` tells the difference.
    EXPECT_TRUE(Start());
    EXPECT_FALSE(service->Initialized());

    GoOnline();
    for (const auto strategy :
         {PrioritizationStrategy::PrioritizeRemote, PrioritizationStrategy::PrioritizePackaged}) {
        config.SetPrioritizationStrategy(strategy);
        Start();
        EXPECT_EQ(service->ManifestType(), PrimaryManifestType::Remote);
        EXPECT_EQ(CaptionOf("same") + CaptionOf("changed"), "1served");
        // The packaged copy of "same" has the hash the remote manifest asks for and saves the
        // download. The packaged "changed" has another hash, so the served one is loaded.
        EXPECT_EQ(http.CountOf("same_"), 0);
    }
}

TEST_F(AssetBundleTest, FailuresAreRetriedOnlyWhereThatCanHelp)
{
    served.Add("sea", "true");
    Build forged;
    // A well-formed bundle whose content does not fit the hash in the name it will be served
    // under.
    const std::string forgery = forged.Files[forged.Add("sea", "forged")];

    // Each answer with the number of requests expected: 503 is tried four times in all, a wrong
    // content twice, a 404 or a refused connection once.
    const std::pair<HttpResponse, int> cases[] = {{FakeHttp::Status(503), 4},
                                                  {FakeHttp::Status(404), 1},
                                                  {FakeHttp::Offline(), 1},
                                                  {FakeHttp::Ok(forgery), 2}};
    for (const auto& [response, attempts] : cases) {
        // The start needs a working server for its manifest; the bad answer is set afterwards and
        // so hits just the bundle.
        GoOnline();
        Start();
        AnswerAll(response);
        EXPECT_EQ(CaptionOf("sea"), "invalid") << response.Code;
        EXPECT_EQ(http.CountOf("sea_"), attempts) << response.Code;
    }
    GoOnline();
    // The same service succeeds now, so earlier failures are not remembered.
    EXPECT_EQ(CaptionOf("sea"), "true");
}

TEST_F(AssetBundleTest, DamagedCacheEntriesAreDownloadedAgain)
{
    const std::string base = served.Add("base", "1");
    // Stored under the right name and hash, so that nothing but the content gives the damage away.
    for (const std::string& file : {base, served.Add("sea", "2", {base})})
        BundleCache::Store(file, file.substr(file.rfind('_') + 1), "rubbish");
    Start();
    EXPECT_EQ(CaptionOf("sea") + CaptionOf("base"), "21");
    EXPECT_EQ(http.CountOf("base_") + http.CountOf("sea_"), 2);
}

TEST_F(AssetBundleTest, AHostileManifestReachesNothingOutsideItsFolder)
{
    served.Add("../../escape", "1");
    Start();
    EXPECT_EQ(CaptionOf("../../escape"), "invalid");
    // A name that climbs out of the folder must not even be requested.
    EXPECT_EQ(http.CountOf("escape"), 0);

    // Written past `Add`, so no file stands behind it. Unlike the entry above, it makes the whole
    // start fail.
    served.Entries.push_back(R"({"Name": "unchecked_1", "Hash": "", "Dependencies": []})");
    EXPECT_FALSE(Start());
}

TEST_F(AssetBundleTest, FourDownloadAtOnceAndACancelledOneGivesUpItsSlot)
{
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        served.Add(name, name);
    Start();
    // Without a handler requests stay unanswered and keep their download slots.
    http.Server = nullptr;

    const CancellationSource inFlight;
    const CancellationSource waiting;
    QelAssetBundlePtr cancelled;
    service->GetBundle(
        "a", [&](const QelAssetBundlePtr& bundle) { cancelled = bundle; }, inFlight.Token());
    for (const char* name : {"b", "c", "d"})
        service->GetBundle(name,
                           [](const QelAssetBundlePtr&) { FAIL() << "called by a service that is gone"; });
    const auto queued = service->GetBundleAsync("e", waiting.Token());
    service->GetBundle("f", {});
    Step(3);
    EXPECT_EQ(Http::RequestsInFlight(), 4);

    // The waiting request is cancelled first. In the other order it could move into the slot that
    // the cancelled download frees.
    waiting.Cancel();
    inFlight.Cancel();
    // Cancelling shows as an exception in the asynchronous form, but as the null bundle in the
    // callback form.
    EXPECT_THROW(queued.Result(), CancelledError);
    EXPECT_EQ(cancelled, NullAssetBundle::Instance());
    Step();
    EXPECT_EQ(http.CountOf("/e_"), 0);
    EXPECT_EQ(http.CountOf("/f_"), 1);

    // Drops the three downloads left plus "f" without calling anyone back; the callbacks of b, c
    // and d would fail the test.
    service.reset();
    EXPECT_EQ(Http::RequestsInFlight(), 0);
}

TEST_F(AssetBundleTest, CancellingDuringTheRetryDelayEndsTheAttempts)
{
    served.Add("sea", "1");
    Start();
    AnswerAll(FakeHttp::Status(503));
    const CancellationSource source;
    const auto request = service->GetBundleAsync("sea", source.Token());
    // Half a second is enough for the first 503 to arrive, but not for a second attempt.
    Step(5);
    source.Cancel();
    Step(50);
    EXPECT_EQ(http.CountOf("sea_"), 1);

    GoOnline();
    EXPECT_EQ(CaptionOf("sea"), "1");
}

TEST_F(AssetBundleTest, TheGamesOwnThemeLoadsFromItsPackage)
{
    // Removes the overlay set by the constructor, so that the game's own package is read.
    PackagedResources::UseOverlay({});
    AnswerAll(FakeHttp::Offline());
    config.SetPrioritizationStrategy(PrioritizationStrategy::PrioritizeRemote);
    Start();
    EXPECT_EQ(Get("evergreen/theme")->Name(), "evergreen/theme");
    EXPECT_TRUE(Get("common/theme")->IsValid());
}

} // namespace
} // namespace Tovrik
