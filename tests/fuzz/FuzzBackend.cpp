// A call to the backend from anybody: its path on the first line, its body after, with a signed-in player's
// ticket so that every call is reached.
#include "backend/Api.h"
#include "backend/Database.h"
#include "backend/Title.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <tuple>

namespace {

using namespace Tovrik::Backend;

struct Backend {
    Backend()
        : folder(std::filesystem::temp_directory_path() / ("tovrik-fuzz-" + std::to_string(getpid()))),
          db(folder), title(TOVRIK_SHARE_DIR)
    {
        const std::string login = AnswerCall(
            db, title,
            {.Path = "/Client/LoginWithAndroidDeviceID",
             .Body =
                 R"({"AndroidDeviceId": "fuzzing-device-0123456789abcdef", "CreateAccount": true, "TitleId": "tovrik"})"});
        ticket = nlohmann::json::parse(login)["data"]["SessionTicket"];
        entityToken = nlohmann::json::parse(login)["data"]["EntityToken"]["EntityToken"];
    }
    ~Backend() { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    Database db;
    Title title;
    std::string ticket;
    std::string entityToken;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Backend backend;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t end = std::min(input.find('\n'), input.size());
    try {
        std::ignore = AnswerCall(backend.db, backend.title,
                                 {.Path = input.substr(0, end),
                                  .Body = input.substr(std::min(end + 1, input.size())),
                                  .Ticket = backend.ticket,
                                  .EntityToken = backend.entityToken,
                                  .BaseUrl = "http://127.0.0.1:1",
                                  .Now = 1'767'225'600'000});
    } catch (const Refusal& refusal) {
        std::ignore = ErrorEnvelope(refusal);
    }
    return 0;
}
