#pragma once

#include "core/ICommandHandler.h"
#include "runtime/Time.h"

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace Tovrik {

class LteCollection;

struct ProcessJsonLteScheduleCommand {
    std::shared_ptr<Tovrik::LteCollection> LteCollection;
    /// The text of the schedule document.
    std::string JsonData;
    DateTime Now;
    std::function<void(const std::exception_ptr&)> OnError;
    /// How far ahead recurring events are generated.
    int NumDaysForSchedule = 0;
};

/// Refills the schedule from its document: the one-off events, then each recurrence's weekly events
/// wherever they overlap nothing. Past weeks are generated too, so that their rewards can still be claimed.
/// It never throws: a failure is logged and goes to `OnError`.
class ProcessJsonLteScheduleCommandHandler final : public ICommandHandler<ProcessJsonLteScheduleCommand> {
public:
    /// The cause is nested in it.
    struct LteScheduleProcessException : std::runtime_error, std::nested_exception {
        explicit LteScheduleProcessException(const std::exception& cause)
            : std::runtime_error(std::string("Error processing LTE Schedule: ") + cause.what())
        {}
    };

    void Handle(const ProcessJsonLteScheduleCommand& cmd) override;
};

} // namespace Tovrik
