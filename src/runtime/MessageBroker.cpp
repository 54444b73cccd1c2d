/*
 * Keeps one hub for each event type, made at its first use, and one broker shared by the whole
 * process.
 */
#include "runtime/MessageBroker.h"

namespace Tovrik {

const std::shared_ptr<MessageBroker>& MessageBroker::Default()
{
    static const auto broker = std::make_shared<MessageBroker>();
    return broker;
}

std::shared_ptr<Detail::Hub> MessageBroker::Channel(std::type_index type)
{
    auto& channel = channels[type];
    if (!channel)
        channel = Detail::Hub::Make();
    return channel;
}

} // namespace Tovrik
