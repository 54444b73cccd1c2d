#pragma once

#include "core/ICommandHandler.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace Tovrik {

class BalanceModel;

struct ProcessJsonBalanceCommand {
    /// An empty balance to fill.
    std::shared_ptr<BalanceModel> Balance;
    /// The text of the balance document.
    std::string JsonData;
    std::function<void(const std::exception_ptr&)> OnError;
};

/// Reads a balance document into a balance model, links its rows to one another, and refills the
/// resource registry. It never throws: a failure is logged and goes to `OnError`, and the balance
/// keeps the tables that came before the bad one.
class ProcessJsonBalanceCommandHandler final : public ICommandHandler<ProcessJsonBalanceCommand> {
public:
    void Handle(const ProcessJsonBalanceCommand& cmd) override;
};

} // namespace Tovrik
