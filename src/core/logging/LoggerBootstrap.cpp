/*
 * Sets up the logging registry: the common properties and the file publisher go in first, then the
 * registry is initialized, and a remote publisher may join later.
 */
#include "core/logging/LoggerBootstrap.h"

#include "core/logging/LogPublishers.h"
#include "core/logging/LogglyLogPublisher.h"
#include "core/logging/QelLogger.h"
#include "engine/Application.h"
#include "engine/Encoding.h"
#include "engine/Folders.h"

namespace Tovrik::LoggerBootstrap {

void EngineInitialize()
{
    // Without this check a second call would give later entries a new LogSession and register a
    // second publisher for the same file.
    if (QelLogger::Initialized())
        return;
    QelLogger::SetCommonProperty("Application", Application::Identifier());
    QelLogger::SetCommonProperty("Version", Application::Version());
    QelLogger::SetCommonProperty("Platform", Application::PlatformName());
    QelLogger::SetCommonProperty("LogSession", Encoding::NewGuid());
    QelLogger::AddPublisher(
        std::make_shared<NativeLogPublisher>(NativeLogPublisher::WriterTo(Folders::State() / "tovrik.log")));
    // Comes after the properties and the publisher, so that the entries it writes itself carry the
    // former and reach the latter.
    QelLogger::Initialize();
    QelLogger::CaptureUnhandledExceptions();
}

void StartRemoteLogging(std::string_view baseAddress, std::string_view customerToken)
{
    if (customerToken.empty())
        return;
    const std::vector<std::string> tags = {"Pelmora", Application::PlatformName(), Application::Identifier()};
    QelLogger::AddPublisher(
        std::make_shared<LogglyLogPublisher>(baseAddress, std::string(customerToken), tags, LogLevel::Error));
}

} // namespace Tovrik::LoggerBootstrap
