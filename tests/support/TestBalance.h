#pragma once

#include <string>
#include <vector>

namespace Tovrik {

/// A change to the test balance: a JSON pointer, and the JSON to put there. Empty JSON removes the
/// value; a pointer that ends in "/-" appends to a list.
struct BalanceEdit {
    std::string Pointer;
    std::string Json;
};

/// The text of TestBalance.json: a small, complete balance with round numbers, which does not change
/// when the game is tuned.
std::string TestBalanceJson(const std::vector<BalanceEdit>& edits = {});

} // namespace Tovrik
