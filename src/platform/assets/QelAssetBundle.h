#pragma once

#include "engine/Bundle.h"

namespace Tovrik {

class QelLogger;

/// A bundle as a request delivers it. A failed request delivers an invalid one, which holds nothing,
/// so callers test `IsValid` and never meet a null pointer or an exception.
class IQelAssetBundle {
public:
    virtual ~IQelAssetBundle() = default;

    /// Null when the bundle has no asset of that kind and name.
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view name) const
    {
        return IsValid() && !name.empty() ? Contents()->Load<T>(name) : nullptr;
    }

    template <class T>
    std::vector<std::shared_ptr<T>> LoadAllAssets() const
    {
        return IsValid() ? Contents()->LoadAll<T>() : std::vector<std::shared_ptr<T>>();
    }

    bool IsValid() const { return Contents() && Contents()->IsLoaded(); }

    /// The logical name; empty when there never was a bundle.
    std::string Name() const { return Contents() ? Contents()->Name() : ""; }

    /// Assets are shared, so one that is still in use outlives its bundle whatever the flag says.
    virtual void Unload(bool unloadAllLoadedObjects) = 0;

protected:
    virtual Bundle* Contents() const = 0;
};

using QelAssetBundlePtr = std::shared_ptr<IQelAssetBundle>;

/// An engine bundle, or the lack of one that was expected.
class QelAssetBundle final : public IQelAssetBundle {
public:
    QelAssetBundle(std::shared_ptr<Bundle> bundle, QelLogger& logger);

    void Unload(bool unloadAllLoadedObjects) override;

private:
    Bundle* Contents() const override { return bundle.get(); }

    std::shared_ptr<Bundle> bundle;
};

/// The result of a failed download or request.
class NullAssetBundle final : public IQelAssetBundle {
public:
    static const QelAssetBundlePtr& Instance();

    void Unload(bool) override {}

private:
    Bundle* Contents() const override { return nullptr; }
};

} // namespace Tovrik
