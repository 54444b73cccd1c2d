#pragma once

#include "core/ICommandHandler.h"
#include "data/config/IAbTestingService.h"

#include <exception>
#include <functional>
#include <memory>

namespace Tovrik {

class GameModel;
class IPlatformAccount;
class QelLogger;

/// The player's place in one test.
struct AbTestModel {
    static AbTestModel FromTag(const std::string& tag, bool active);
    std::string ToString() const { return TestId + "|" + TestGroup; }

    std::string TestId;
    std::string TestGroup;
    bool TestActive = false;
};

/// Rolls the player into the tests that are open to them, once: the enrolments last from run to run in
/// `GameModel::AbTestGroups`.
class AbTestingService final : public IAbTestingService {
public:
    explicit AbTestingService(std::shared_ptr<GameModel> gameModel);

    void SetAbTestConfig(const AbTestConfigCollection& tests) override;
    const OrderedMap<std::string, AbTestConfigJson>& AbTestConfigs() const override { return configs; }
    void Init(bool isNewUser) override;
    std::string ListAbTestGroups() const override;
    bool IsTestGroupMember(const std::string& tag, bool checkTestIsActive) const override;
    bool IsTestGroupMember(const std::string& testId, const std::string& groupId,
                           bool checkTestIsActive) const;
    bool IsTestActive(const std::string& testId) const override;
    bool IsDefaultGroup(const std::string& testId, const std::string& groupId) const override;
    std::optional<std::string> GetDefaultGroup(const std::string& testId) const override;
    std::optional<std::string> GetTestGroup(const std::string& testId) const override;
    bool ShouldItemShow(const std::string& tag) const override;
    void SwapTestGroups() override;
    void SetDebugTestGroups(const LoginResult* loginResult) override;

    /// A new enrolment is saved; a change of group lasts for this run only.
    void SetAbTestGroup(const std::string& testId, const std::string& groupId);
    void RemoveAbTestGroup(const std::string& testId, const std::string& groupId);

private:
    void Enrol(const AbTestModel& enrolment);
    std::string ChooseGroup(const AbTestConfigJson& test) const;
    std::vector<std::string> Tags() const;

    std::shared_ptr<GameModel> gameModel;
    QelLogger& logger;
    OrderedMap<std::string, AbTestConfigJson> configs;
    OrderedMap<std::string, AbTestModel> enrolments;
};

struct ProcessJsonAbTestConfigCommand {
    std::string JsonData;
    std::function<void(const std::exception_ptr&)> OnError;
};

/// Reads the A/B configuration and enrols the player. A failure is logged and goes to `OnError`.
class ProcessJsonAbTestConfigCommandHandler final : public ICommandHandler<ProcessJsonAbTestConfigCommand> {
public:
    ProcessJsonAbTestConfigCommandHandler(std::shared_ptr<IAbTestingService> abTesting,
                                          std::shared_ptr<IPlatformAccount> platformAccount);

    void Handle(const ProcessJsonAbTestConfigCommand& cmd) override;

private:
    std::shared_ptr<IAbTestingService> abTesting;
    std::shared_ptr<IPlatformAccount> platformAccount;
};

} // namespace Tovrik
