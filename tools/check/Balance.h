#pragma once

#include "content/StringTables.h"
#include "data/BalanceDocument.h"

#include <fmt/format.h>

#include <set>

namespace Tovrik::Content {

/// A place in a document, to which problems are reported: a whole file, or one row of a table.
class Row {
public:
    Row(std::string file, Problems& problems) : place(std::move(file)), problems(&problems) {}

    Row At(std::string_view table) const { return {fmt::format("{}: {}", place, table), *problems}; }
    Row At(std::string_view table, const auto& key) const { return At(fmt::format("{}[{}]", table, key)); }

    template <class... Args>
    void Report(fmt::format_string<Args...> rule, Args&&... args) const
    {
        problems->Add(place, fmt::format(rule, std::forward<Args>(args)...));
    }

    /// Reports the rule unless it holds, and returns whether it does.
    template <class... Args>
    bool Require(bool holds, fmt::format_string<Args...> rule, Args&&... args) const
    {
        if (!holds)
            Report(rule, std::forward<Args>(args)...);
        return holds;
    }

private:
    std::string place;
    Problems* problems;
};

/// The pictures, sounds and texts within reach under one theme: the packaged ones and the voyage's own.
class Assets {
public:
    Assets(const ContentTree& tree, const StringTables& strings, std::string theme);

    /// `folder` is one of art/, such as "icons".
    void RequirePicture(const Row& row, const std::string& folder, const std::string& name) const;
    void RequireIcon(const Row& row, const std::string& name) const { RequirePicture(row, "icons", name); }
    /// A picture of the bundle that all voyages share, which also serves promotions.
    void RequireHistoryPicture(const Row& row, const std::string& name) const;
    void RequireSound(const Row& row, const std::string& name) const;
    /// The tokens are the stem followed by each ending.
    void RequireTexts(const Row& row, const std::string& stem,
                      std::initializer_list<const char*> endings) const;

    bool Has(const std::string& path) const { return tree->Find(path) != nullptr; }
    const StringTables& Strings() const { return *strings; }

private:
    const ContentTree* tree;
    const StringTables* strings;
    std::string theme;
};

enum class IdKind {
    Resource,
    Currency,
    Industry,
    Generator,
    Trade,
    Boost,
    Ad,
    Researcher,
    Capsule,
    StoreItem,
    Mission
};

/// A balance that the game can load, with the means to follow the ids in it.
class Balance {
public:
    Balance(Row file, JsonData data, bool isEvergreen, Content::Assets assets);

    const Row File;
    const JsonData Data;
    const bool IsEvergreen;
    const Content::Assets Assets;

    int LastRank() const { return static_cast<int>((*Data.Ranks).size()); }

    bool Has(IdKind kind, const std::string& id) const;
    bool RequireId(const Row& row, IdKind kind, const std::string& id) const;
    /// For ids that the game's code asks for by name.
    void RequireDeclared(IdKind kind, std::initializer_list<const char*> required) const;

    void CheckCondition(const Row& row, const std::shared_ptr<ConditionModel>& condition) const;
    /// For a condition that is shown with a progress bar.
    void CheckGoal(const Row& row, const std::shared_ptr<ConditionModel>& condition) const;
    void CheckReward(const Row& row, const RewardModel& reward) const;

    /// Whether a card of the rarity can be drawn at the rank.
    bool CanDraw(Rarity rarity, int rank) const;

private:
    std::set<std::pair<IdKind, std::string>> ids;
};

/// By balance id.
using Balances = std::map<std::string, Balance>;

} // namespace Tovrik::Content
