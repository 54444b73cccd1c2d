#include "model/economy/EconomyEvents.h"

#include "model/economy/GeneratorModel.h"
#include "runtime/Format.h"

namespace Tovrik {

std::string GeneratorCompleteEvent::ToString() const
{
    return Format("GeneratorCompleteEvent Generator=[{0}] Qty=[{1}] TotalYield=[{2}] CriticalHit=[{3}]",
                  Generator ? Generator->Id : "", Qty, TotalYield, CriticalHit);
}

} // namespace Tovrik
