#include "core/ReplayBroker.h"

namespace Tovrik {

const std::shared_ptr<ReplayBroker>& ReplayBroker::Default()
{
    static const auto broker = std::make_shared<ReplayBroker>();
    return broker;
}

void ReplayBroker::Reset()
{
    // Moved out first: what dies with a kept event may use the broker.
    const auto forgotten = std::exchange(notifiers, {});
}

void ReplayBroker::Dispose()
{
    isDisposed = true;
    Reset();
}

std::shared_ptr<void>& ReplayBroker::Slot(std::type_index type)
{
    if (isDisposed)
        throw std::logic_error("Cannot access a disposed object [MessageBroker]");
    return notifiers[type];
}

} // namespace Tovrik
