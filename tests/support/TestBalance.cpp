/*
 * Parses the balance file once per process, applies the edits to a copy and returns the result as
 * JSON text.
 */
#include "support/TestBalance.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Tovrik {

std::string TestBalanceJson(const std::vector<BalanceEdit>& edits)
{
    using Json = nlohmann::json;
    static const Json original = Json::parse(std::ifstream(TOVRIK_TEST_BALANCE));

    Json balance = original;
    // Edits apply in turn, so once /A/0 is removed, the old /A/1 is reached as /A/0.
    for (const auto& [pointer, json] : edits) {
        if (json.empty())
            balance = balance.patch(Json::array({{{"op", "remove"}, {"path", pointer}}}));
        else
            balance[Json::json_pointer(pointer)] = Json::parse(json);
    }
    return balance.dump();
}

} // namespace Tovrik
