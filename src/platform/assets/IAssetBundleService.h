#pragma once

#include <functional>

#include "platform/assets/AssetBundleServiceConfiguration.h"
#include "platform/assets/QelAssetBundle.h"
#include "runtime/Task.h"

namespace Tovrik {

/// Hands out bundles by logical name ("common/theme"). Each valid bundle that a request delivers is one
/// reference, and the bundle stays loaded until `UnloadBundle` has given back the last.
class IAssetBundleService {
public:
    using BundleCallback = std::function<void(const QelAssetBundlePtr&)>;

    virtual ~IAssetBundleService() = default;

    /// Obtains the manifest. `onComplete` gets false only after an exception: with no manifest at all it
    /// gets true, and every request then delivers an invalid bundle.
    virtual void Initialize(const AssetBundleServiceConfiguration& config,
                            std::function<void(bool)> onComplete) = 0;

    /// Calls back at once if the bundle is loaded. A caller that may go before the service does wraps its
    /// callback in `Lifetime::Guard`.
    virtual void GetBundle(const std::string& bundleName, BundleCallback onComplete,
                           CancellationToken token = {}) = 0;

    /// The same request, with exceptions and cancellation left to whoever awaits it.
    virtual Task<QelAssetBundlePtr> GetBundleAsync(const std::string& bundleName,
                                                   CancellationToken token = {}) = 0;

    /// `force` unloads the bundle and its dependencies whoever still holds them.
    virtual void UnloadBundle(const QelAssetBundlePtr& bundle, bool unloadAllLoadedObjects = false,
                              bool force = false) = 0;

    /// Unloads every bundle.
    virtual void Dispose() = 0;
};

struct AssetBundleServiceFactory {
    static std::shared_ptr<IAssetBundleService> CreateInstance();
};

} // namespace Tovrik
