#pragma once

#include "content/StringTables.h"

namespace Tovrik::Content {

/// The texts of the balances, the schedule and the A/B tests, by their path in the content.
using GameDocuments = std::map<std::string, std::string>;

GameDocuments ReadGameDocuments(const ContentTree& tree);

/// Loads the documents as the game does, then looks for what the game would accept but trip over later:
/// ids that lead nowhere, missing pictures, sounds and texts, and tables that break a rule of play.
void CheckGameData(const GameDocuments& documents, const ContentTree& tree, const StringTables& strings,
                   Problems& problems);

/// Returns every problem of the content: those of its files and those of the game's data.
std::vector<std::string> CheckEverything(const std::vector<std::filesystem::path>& roots);

} // namespace Tovrik::Content
