/*
 * Builds the ad service from the container's SDK and registers its parts. One MAX provider serves
 * both interstitials and rewarded ads, while offerwall requests meet a stub that answers
 * NoProvider.
 */
#include "platform/ads/AdsModule.h"

#include "platform/ads/Ads.h"
#include "platform/ads/MaxSdkAdProvider.h"
#include "runtime/Container.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {

void BindPlatformAd(Container& container)
{
    const auto config = std::make_shared<MaxSdkConfig>(MaxSdkConfig::Load());
    const auto api = std::make_shared<MaxSdkApi>(container.Resolve<IMaxSdk>());
    // The provider gets its own copy of the configuration, apart from the instance bound below.
    const auto provider = std::make_shared<MaxSdkAdProvider>(api, *config);
    container.Instance<MaxSdkConfig>(config);
    container.Instance<IMaxSdkApi>(api);
    container.Instance<Ads>(std::make_shared<Ads>(provider, provider, std::make_shared<AdProviderStub>(),
                                                  MessageBroker::Default()));
    container.Alias<IAds, Ads>();
}

} // namespace Tovrik
