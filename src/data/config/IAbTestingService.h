#pragma once

#include "core/OrderedMap.h"

#include <optional>
#include <string>
#include <vector>

namespace Tovrik {

struct LoginResult;

struct AbTestGroupJson {
    std::string GroupId;
    /// Its share of the rolls from 1 to 100.
    int Percentage = 0;
    std::string GroupConstraints;
    bool IsDefaultGroup = false;
};

struct AbTestConfigJson {
    std::string Id;
    /// Members see their group's variant.
    bool IsActive = false;
    /// Players may still be enrolled.
    bool IsAssigning = false;
    /// Everybody is put into the default group.
    bool ForceDefault = false;
    /// Enrolments are dropped.
    bool IsDeprecated = false;
    /// Names separated by commas; a player has to meet them all.
    std::string TestConstraints;
    std::vector<AbTestGroupJson> TestGroups;
};
using AbTestConfigCollection = std::vector<AbTestConfigJson>;

namespace AbTestingConstants {
inline constexpr const char* NEW_USER_CONSTRAINT_NAME = "NewUser";
}

/// Enrols the player in the configured tests and says which variant they get. A tag is a test id and a
/// group id joined by "|"; one without "|" names no group.
class IAbTestingService {
public:
    virtual ~IAbTestingService() = default;

    /// Adds to the tests known so far. Throws `std::invalid_argument` for an id that is already there.
    virtual void SetAbTestConfig(const AbTestConfigCollection& tests) = 0;
    virtual const OrderedMap<std::string, AbTestConfigJson>& AbTestConfigs() const = 0;

    /// Takes over the saved enrolments and makes the new ones.
    virtual void Init(bool isNewUser) = 0;

    /// The player's tags joined by commas, or "None".
    virtual std::string ListAbTestGroups() const = 0;
    virtual bool IsTestGroupMember(const std::string& tag, bool checkTestIsActive) const = 0;
    virtual bool IsTestActive(const std::string& testId) const = 0;
    virtual bool IsDefaultGroup(const std::string& testId, const std::string& groupId) const = 0;
    /// Nothing for an unknown test. Throws `KeyNotFoundError` for one that has no default group.
    virtual std::optional<std::string> GetDefaultGroup(const std::string& testId) const = 0;
    virtual std::optional<std::string> GetTestGroup(const std::string& testId) const = 0;

    /// Members of a running test see their group's content, and everybody else the default group's.
    virtual bool ShouldItemShow(const std::string& tag) const = 0;

    // For the debug tools.

    /// Moves each enrolment to another group of its test, if there is one.
    virtual void SwapTestGroups() = 0;
    /// Forces, for this run, the tags that the login's read-only data lists under "test_groups".
    virtual void SetDebugTestGroups(const LoginResult* loginResult) = 0;
};

} // namespace Tovrik
