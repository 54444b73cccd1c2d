#pragma once

#include <memory>
#include <string_view>

namespace Tovrik {

class AssetSource;

/// The stored form of a picture, a sound or a JSON record. The views last only as long as the call
/// that receives them, unless the decoder keeps `Keeper`.
struct Asset {
    std::string_view Name;
    /// The file extension: "svg", "png", "wav" or "json".
    std::string_view Format;
    std::string_view Bytes;
    AssetSource& Source;
    /// Keeps `Bytes` alive for whoever holds it, so that a large asset can be used where it lies instead
    /// of being copied. Null when the bytes are gone after the call.
    std::shared_ptr<const void> Keeper = nullptr;

    /// Another asset that this one names by path ("icons/gold"): the same bundle's asset of that file
    /// name ("gold"), or else the packaged one.
    template <class T>
    std::shared_ptr<T> Resolve(std::string_view path) const;
};

/// How the engine makes one class of asset. Such a class has `static constexpr std::string_view
/// ASSET_KIND` and `static std::shared_ptr<T> FromAsset(const Asset&)`, which throws when the bytes
/// make no sense.
struct AssetDecoder {
    std::string_view Kind;
    std::shared_ptr<void> (*Decode)(const Asset&);

    template <class T>
    static AssetDecoder For()
    {
        return {T::ASSET_KIND, [](const Asset& asset) -> std::shared_ptr<void> {
                    return std::const_pointer_cast<std::remove_const_t<T>>(T::FromAsset(asset));
                }};
    }
};

/// A place that holds assets by kind and name: a bundle, or the packaged resources.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// Null when there is no such asset. Asking again gives the same object.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name)
    {
        return std::static_pointer_cast<T>(LoadDecoded(AssetDecoder::For<T>(), name));
    }

    /// The resources that were packaged with the game.
    static AssetSource& Packaged();

protected:
    virtual std::shared_ptr<void> LoadDecoded(const AssetDecoder& decoder, std::string_view name) = 0;
};

template <class T>
std::shared_ptr<T> Asset::Resolve(std::string_view path) const
{
    AssetSource& packaged = AssetSource::Packaged();
    const auto bundled = &Source == &packaged ? nullptr : Source.Load<T>(path.substr(path.rfind('/') + 1));
    return bundled ? bundled : packaged.Load<T>(path);
}

} // namespace Tovrik
