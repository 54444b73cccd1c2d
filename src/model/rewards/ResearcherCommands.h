#pragma once

#include <memory>

namespace Tovrik {

class ResearcherModel;

/// Buys the researcher's next level. Nothing happens unless the cards and the science suffice.
struct ResearcherRankUpCommand {
    std::shared_ptr<Tovrik::ResearcherModel> ResearcherModel;
};

} // namespace Tovrik
