#pragma once

#include <string>

namespace Tovrik {

/// A formula over the player's statistics that reports a conversion to install attribution.
struct SkAdConversionExpression {
    std::string Id;
    std::string Expression;
    std::string Criteria;
};

} // namespace Tovrik
