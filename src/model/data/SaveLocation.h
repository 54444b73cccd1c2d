#pragma once

namespace Tovrik {

/// A set of save stores: this device, the backend, or both.
enum class SaveLocation { Local = 1, Remote = 2, All = 3 };

inline bool Overlaps(SaveLocation one, SaveLocation other)
{
    return (static_cast<int>(one) & static_cast<int>(other)) != 0;
}

} // namespace Tovrik
