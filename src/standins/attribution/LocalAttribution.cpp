#include "standins/attribution/LocalAttribution.h"

#include "core/extensions/SimpleConfigFile.h"
#include "engine/Device.h"
#include "engine/Encoding.h"
#include "engine/Files.h"
#include "engine/Folders.h"
#include "runtime/Scheduler.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

namespace Tovrik {
namespace {

/// What the service would have said of this install when it was new; none for a player who came by
/// themselves.
std::optional<nlohmann::json> CampaignOfThisInstall()
{
    const auto settings = SimpleConfigFile::LoadConfig(LocalAttribution::SETTINGS);
    const std::string campaign = settings.ValueOr("campaign_id");
    if (campaign.empty())
        return std::nullopt;
    nlohmann::json data = nlohmann::json::object();
    data["af_status"] = "Non-organic";
    data["campaign_id"] = campaign;
    if (const std::string source = settings.ValueOr("media_source"); !source.empty())
        data["media_source"] = source;
    return data;
}

// Whatever is no ordinary file, such as a pipe that nobody writes to, is not waited for: the install is
// then a first launch again, as when the file cannot be read.
std::optional<nlohmann::json> ReadInstall(const std::filesystem::path& path)
{
    const std::optional<std::string> text = Files::Read(path);
    if (!text)
        return std::nullopt;
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object())
        return std::nullopt;
    return json;
}

void KeepInstall(const std::filesystem::path& path, const std::string& text)
{
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
    if (descriptor < 0)
        return;
    if (::write(descriptor, text.data(), text.size()) < 0) {
        // The next start counts as a first launch again.
    }
    ::close(descriptor);
}

} // namespace

void LocalAttribution::Init(const std::string&, const std::string&, IAttributionCallbacks* receiver)
{
    callbacks = receiver;
}

void LocalAttribution::Start()
{
    isRunning = true;
    Record("start", "", {{"customer_user_id", customerUserId}});
    if (!std::exchange(hasReported, true))
        // The service answers a while after the start, never within it.
        Scheduler::AfterFrames(1, [this] { ReportInstall(); }).AddTo(lifetime);
}

void LocalAttribution::Stop(bool isStopped)
{
    isRunning = !isStopped;
}

// An install is a first launch only once, at the first start in this data folder.
void LocalAttribution::ReportInstall()
{
    if (!callbacks)
        return;
    const std::filesystem::path path = Folders::Data() / INSTALL_FILE;
    nlohmann::json data;
    if (auto stored = ReadInstall(path)) {
        data = std::move(*stored);
        data["is_first_launch"] = false;
    } else {
        data = CampaignOfThisInstall().value_or(nlohmann::json{{"af_status", "Organic"}});
        KeepInstall(path, data.dump());
        data["is_first_launch"] = true;
    }
    if (!data.contains("campaign_id"))
        return callbacks->onConversionDataFail("This install came from no campaign.");
    callbacks->onConversionDataSuccess(data.dump());
}

void LocalAttribution::SendEvent(const std::string& name, const AttributionFields& values)
{
    Record("event", name, values);
}

void LocalAttribution::AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                             const AttributionFields& values, IAttributionCallbacks*)
{
    Record("cross_promotion_click", campaign, values);
    const std::string store = SimpleConfigFile::LoadConfig("links").ValueOr("other-games-store");
    if (!store.empty())
        Device::OpenUrl(store + Encoding::PercentEncode(appId));
}

void LocalAttribution::RecordCrossPromoteImpression(const std::string&, const std::string& campaign,
                                                    const AttributionFields& values)
{
    Record("cross_promotion_impression", campaign, values);
}

void LocalAttribution::SetAdditionalData(const AttributionFields& values)
{
    Record("additional_data", "", values);
}

void LocalAttribution::Record(const std::string& kind, const std::string& name,
                              const AttributionFields& values) const
{
    if (!isRunning)
        return;
    nlohmann::ordered_json line{{"kind", kind}};
    if (!name.empty())
        line["name"] = name;
    line["values"] = values;
    file.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace Tovrik
