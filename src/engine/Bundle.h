#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"

namespace Tovrik {

/// A loaded package of pictures, sounds and theme records. Assets are found by kind and name, in any
/// letter case, and decoded when first asked for; once handed out they outlive the bundle.
class Bundle final : public AssetSource {
public:
    /// Null when the bytes are not a bundle.
    static std::shared_ptr<Bundle> Open(std::string bytes);

    /// The logical name, such as "common/theme".
    const std::string& Name() const { return name; }

    bool IsLoaded() const { return bytes && !bytes->empty(); }

    /// Frees the contents; every later look-up finds nothing.
    void Unload();

    /// The names of a kind's assets, in alphabetical order.
    std::vector<std::string> NamesOf(std::string_view kind) const;

    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll()
    {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& assetName : NamesOf(T::ASSET_KIND))
            assets.push_back(Load<T>(assetName));
        return assets;
    }

    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

private:
    struct Slot {
        std::string_view Kind;
        std::string_view Name;
        std::string_view Format;
        std::string_view Bytes;
        std::shared_ptr<void> Decoded;
    };

    explicit Bundle(std::string bytes) : bytes(std::make_shared<const std::string>(std::move(bytes))) {}

    std::shared_ptr<void> LoadDecoded(const AssetDecoder& decoder, std::string_view assetName) override;

    /// Shared with the assets that are used where they lie, such as sounds, which may outlive the bundle.
    std::shared_ptr<const std::string> bytes;
    std::string name;
    std::map<std::string, Slot> entries;
};

} // namespace Tovrik
