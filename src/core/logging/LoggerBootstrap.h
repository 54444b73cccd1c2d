#pragma once

#include <string_view>

namespace Tovrik::LoggerBootstrap {

/// Starts logging to standard error and to `tovrik.log` in the state folder. It is called as soon as the
/// player's folders are known, before any scene is loaded; a second call does nothing.
void EngineInitialize();

/// Also sends errors and exceptions to the remote log service. Without a token nothing is ever sent.
void StartRemoteLogging(std::string_view baseAddress, std::string_view customerToken);

} // namespace Tovrik::LoggerBootstrap
