/*
 * Checks how remote text files are downloaded, inflated, verified and cached. `Get` starts a
 * request and collects its result in `texts` or `errors`, which change as frames are stepped.
 * Files go through the "qel" cache folder, where tests read, damage or count entries directly. A
 * hash inside a file name binds both the download and the cached copy to their content.
 */
#include "platform/assets/DownloadFixture.h"

#include "engine/BundleFormat.h"
#include "engine/Encoding.h"
#include "engine/Files.h"
#include "platform/assets/RemoteFileManager.h"

#include <fmt/format.h>

namespace Tovrik {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class RemoteFileTest : public DownloadFixture {
protected:
    void Get(const std::string& path)
    {
        manager->GetFile(
            path, [this](const std::string& text) { texts.push_back(text); },
            [this](const std::string& message) { errors.push_back(message); });
    }

    // Held by pointer so that a callback can destroy it in the middle of a frame.
    std::unique_ptr<RemoteFileManager> manager = std::make_unique<RemoteFileManager>("http://host/files");
    std::vector<std::string> texts;
    std::vector<std::string> errors;
};

TEST_F(RemoteFileTest, AFileIsInflatedAndThenServedFromTheCacheUntilThatIsCleared)
{
    http.Server = [](const HttpRequest&) { return FakeHttp::Ok(Encoding::GzipCompress("{\"ä\":1}")); };
    Get("balance-1.json.gz");
    EXPECT_TRUE(http.Requests.empty());
    // The first frame sends the request and the second delivers its answer. A cached file needs
    // one frame.
    Step(2);
    EXPECT_EQ(http.Requests.at(0).Url, "http://host/files/balance-1.json.gz");
    // The cache name loses the last extension, here ".gz", and the content is already inflated.
    EXPECT_EQ(Files::Read(Folders::Cache() / "qel/balance-1.json"), "{\"ä\":1}");

    // The cache goes by the file name without its folder, so this request is served from the entry
    // above.
    Get("elsewhere/balance-1.json.gz");
    Step();
    EXPECT_THAT(texts, ElementsAre("{\"ä\":1}", "{\"ä\":1}"));
    EXPECT_EQ(http.Requests.size(), 1u);

    Cache().ClearCache();
    Get("balance-1.json.gz");
    Step();
    EXPECT_EQ(http.Requests.size(), 2u);
}

TEST_F(RemoteFileTest, ACachedFileThatNoLongerMatchesTheHashInItsNameIsDownloadedAgain)
{
    // Begins with a three-byte mark that counts towards the hash but is not kept in the cache.
    // Checking an entry therefore has to allow for the missing mark.
    const std::string table = "\xEF\xBB\xBFgreeting = Hello\nfarewell = Goodbye\n";
    const std::string name = "strings-english-" + BundleFormat::ContentHash(table) + ".txt";
    const std::filesystem::path entry = Folders::Cache() / "qel" / name;
    http.Server = [&](const HttpRequest&) { return FakeHttp::Ok(Encoding::GzipCompress(table)); };
    Get(name + ".gz");
    Step(2);
    const std::string healthy = Files::Read(entry).value();
    ASSERT_EQ(healthy, table.substr(3)) << "kept without its byte order mark";

    // Cut short, cut short and padded with zeros, empty, and one letter changed at equal length,
    // which a comparison of sizes would miss.
    for (const std::string& damaged :
         {healthy.substr(0, 20), healthy.substr(0, 20) + std::string(9, '\0'), std::string(),
          std::string("greeting = Hallo\nfarewell = Goodbye\n")}) {
        Files::Write(entry, damaged);
        Get(name + ".gz");
        Step(2);
        EXPECT_EQ(texts.back(), healthy);
        EXPECT_EQ(Files::Read(entry), healthy) << "healed";
    }
    // The first download plus one for each of the four damaged entries.
    EXPECT_EQ(http.Requests.size(), 5u);
    Get("elsewhere/" + name + ".gz");
    Step();
    EXPECT_EQ(http.Requests.size(), 5u) << "a sound entry is used";
    EXPECT_TRUE(errors.empty());
}

TEST_F(RemoteFileTest, ADownloadThatDoesNotMatchTheHashInItsNameFailsAndIsNotCached)
{
    // The hash belongs to "{}" while the server sends something else, so a status of 200 is not
    // enough.
    const std::string name = "balance-evergreen-" + BundleFormat::ContentHash("{}") + ".json";
    http.Server = [](const HttpRequest&) { return FakeHttp::Ok("{\"cut\": sho"); };
    Get(name);
    Step(2);
    EXPECT_THAT(errors, ElementsAre(StartsWith("Error downloading [http://host/files/" + name + "]: [200]")));
    EXPECT_TRUE(texts.empty());
    EXPECT_TRUE(std::filesystem::is_empty(Folders::Cache() / "qel"));
}

TEST_F(RemoteFileTest, EveryKindOfFailureIsReportedFreesItsSlotAndCachesNothing)
{
    for (int i = 0; i < 9; ++i)
        Get(fmt::format("{}.gz", i));
    Step(3);
    // Nine files were asked for, but four downloads run at a time.
    ASSERT_EQ(http.Requests.size(), 4u);

    std::string bomb;
    const std::string megabyte = Encoding::GzipCompress(std::string(1 << 20, ' '));
    // Joined gzip streams inflate one after another. Counting from 0 up to and including the limit
    // adds one megabyte more than fits, so the text exceeds the limit while the download stays
    // small.
    for (std::size_t size = 0; size <= RemoteFileManager::MAX_TEXT_SIZE; size += 1 << 20)
        bomb += megabyte;
    http.Answer(0, FakeHttp::Status(404));
    http.Answer(1, FakeHttp::Offline());
    http.Answer(2, FakeHttp::Ok("not gzip"));
    http.Answer(3, FakeHttp::Ok(bomb));
    Step(3);

    EXPECT_THAT(errors, ElementsAre("Error downloading [http://host/files/0.gz]: [404] [HTTP 404]",
                                    "Error downloading [http://host/files/1.gz]: [0] [Connection refused]",
                                    StartsWith("Error downloading [http://host/files/2.gz]: [200]"),
                                    StartsWith("Error downloading [http://host/files/3.gz]: [200]")));
    EXPECT_TRUE(texts.empty());
    // Each of the four failures has freed its slot for the next file: 4 + 4 = 8, and the ninth
    // still waits.
    EXPECT_EQ(http.Requests.size(), 8u);
    EXPECT_TRUE(std::filesystem::is_empty(Folders::Cache() / "qel"));
}

TEST_F(RemoteFileTest, NamesThatCannotBeCachedStillDownload)
{
    http.Server = [](const HttpRequest&) { return FakeHttp::Ok("text"); };
    // Three names that give no usable cache entry, and one with backslashes, which count as
    // separators: it is stored as "x" inside the folder.
    for (const std::string& path :
         {std::string("..."), std::string("folder/"), std::string(400, 'n'), std::string("..\\..\\x.txt")})
        Get(path);
    Step(2);
    EXPECT_EQ(texts.size(), 4u);
    EXPECT_EQ(Files::Read(Folders::Cache() / "qel/x"), "text");
    EXPECT_THROW(Cache("/../outside"), std::invalid_argument);
}

TEST_F(RemoteFileTest, ACallbackMayDestroyTheManager)
{
    Cache().AddFile("cached.txt", "text");
    Get("in-flight.txt");
    // Destroys the manager while one download is open and another cached answer is still due.
    manager->GetFile("cached.txt", [this](const std::string&) { manager.reset(); }, {});
    Get("cached.txt");
    Step();
    // The answer arrives after the manager has gone and must reach no callback.
    http.Answer(0, FakeHttp::Ok("late"));
    Step();
    EXPECT_EQ(manager, nullptr);
    EXPECT_TRUE(texts.empty() && errors.empty());
}

} // namespace
} // namespace Tovrik
