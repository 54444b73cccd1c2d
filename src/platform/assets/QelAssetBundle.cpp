/*
 * Wraps an engine bundle so that a missing one is logged at construction and tolerated afterwards,
 * and supplies one shared invalid bundle.
 */
#include "platform/assets/QelAssetBundle.h"

#include "core/logging/QelLogger.h"

namespace Tovrik {

QelAssetBundle::QelAssetBundle(std::shared_ptr<Bundle> bundle, QelLogger& logger) : bundle(std::move(bundle))
{
    // `this->` matters: the parameter of the same name has been moved from and is null by now.
    if (!this->bundle)
        logger.Warning("Bundle is null and unlikely to work");
}

void QelAssetBundle::Unload(bool)
{
    if (bundle)
        bundle->Unload();
}

const QelAssetBundlePtr& NullAssetBundle::Instance()
{
    static const QelAssetBundlePtr instance = std::make_shared<NullAssetBundle>();
    return instance;
}

} // namespace Tovrik
