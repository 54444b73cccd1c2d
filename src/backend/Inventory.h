#pragma once

#include "backend/Call.h"

/// Items and currency that wait on the backend until the game takes them into its save: purchases
/// from the billing stand-in, and the operator's gifts. The catalogue lives in the game's balance, so
/// item ids and prices are taken as given.
namespace Tovrik::Backend::Inventory {

Json Items(Database& db, const std::string& player);
Json Currencies(Database& db, const std::string& player);

/// `currency` is what the item was bought with; empty for a gift.
Json AddItem(Database& db, const std::string& player, const std::string& itemId, int uses,
             const std::string& currency);
/// Refuses a change that would take the balance below zero or beyond 32 bits.
void AddCurrency(Database& db, const std::string& player, const std::string& code, int amount);

Json GetUserInventory(const Call& call);
Json ConsumeItem(const Call& call);
Json PurchaseItem(const Call& call);

// Server functions.
Json Revoke(const Call& call);
Json ConsumeCompensationGold(const Call& call);

} // namespace Tovrik::Backend::Inventory
