#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tovrik {

/// The secret with which a player finds their account again, such as "7G2K-M9QD-...": 22 random
/// characters and two that check them, so that a slip of the pen is not taken for a new identity.
class RecoveryCode {
public:
    static RecoveryCode Generate();

    /// Forgives case, spacing, and O, I and L written for 0 and 1. Nothing for any other mistake.
    static std::optional<RecoveryCode> Parse(std::string_view text);

    /// In groups of four. Show it to the player, and never log it.
    std::string Text() const;

    bool operator==(const RecoveryCode&) const = default;

private:
    explicit RecoveryCode(std::string characters) : characters(std::move(characters)) {}

    std::string characters;
};

} // namespace Tovrik
