/*
 * Opens a packed file, indexes its entries by kind and name, and decodes each on its first `Load`.
 * The bytes are held by shared ownership, so assets that keep them outlast `Unload`.
 */
#include "engine/Bundle.h"

#include "engine/BundleFormat.h"

namespace Tovrik {

std::shared_ptr<Bundle> Bundle::Open(std::string bytes)
{
    std::shared_ptr<Bundle> bundle(new Bundle(std::move(bytes)));
    // Reads from the bundle's own bytes, since the entries go on referring to them.
    const auto contents = BundleFormat::Read(*bundle->bytes);
    if (!contents)
        return nullptr;
    bundle->name = contents->Name;
    for (const BundleFormat::Entry& entry : contents->Entries)
        bundle->entries[BundleFormat::KeyOf(entry.Kind, entry.Name)] = {entry.Kind, entry.Name, entry.Format,
                                                                        entry.Bytes};
    return bundle;
}

void Bundle::Unload()
{
    entries.clear();
    bytes.reset();
}

std::vector<std::string> Bundle::NamesOf(std::string_view kind) const
{
    std::vector<std::string> names;
    for (const auto& [key, slot] : entries) {
        if (slot.Kind == kind)
            names.emplace_back(slot.Name);
    }
    return names;
}

std::shared_ptr<void> Bundle::LoadDecoded(const AssetDecoder& decoder, std::string_view assetName)
{
    const auto found = entries.find(BundleFormat::KeyOf(decoder.Kind, assetName));
    // `Load` casts the result to its type unchecked, so an entry of another kind must not get
    // through.
    if (found == entries.end() || found->second.Kind != decoder.Kind)
        return nullptr;
    Slot& slot = found->second;
    // Kept for the next request. If decoding throws, the slot stays empty and a later request
    // tries again.
    if (!slot.Decoded)
        slot.Decoded = decoder.Decode({slot.Name, slot.Format, slot.Bytes, *this, bytes});
    return slot.Decoded;
}

} // namespace Tovrik
