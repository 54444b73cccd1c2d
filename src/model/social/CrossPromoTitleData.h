#pragma once

#include "core/MappedCollection.h"

#include <memory>
#include <string>

namespace Tovrik {

/// A sibling game that the cross-promotion hub shows.
struct CrossPromoTitleData {
    std::string Id;
    /// A sprite of the common theme.
    std::string IconId;
    std::string TitleSpriteId;
    std::string BackgroundSpriteId;
    std::string LinkedAppId_IOS;
    std::string LinkedAppId_Android;

    const std::string& PlatformAppId() const { return LinkedAppId_Android; }
};

class CrossPromoTitleCollection final
    : public MappedCollection<std::string, std::shared_ptr<CrossPromoTitleData>> {
public:
    std::string GetKey(const value_type& title) const override { return title->Id; }
};

} // namespace Tovrik
