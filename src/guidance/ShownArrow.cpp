#include "guidance/ShownArrow.h"

#include "runtime/ReactiveProperty.h"

namespace Tovrik {
namespace {

ReactiveProperty<int>& Shown()
{
    static ReactiveProperty<int> count{0};
    return count;
}

} // namespace

Observable<bool> ShownArrow::AnyShown()
{
    return Shown().Select([](int count) { return count > 0; }).DistinctUntilChanged();
}

void ShownArrow::OnEnable()
{
    Shown().Set(Shown().Value() + 1);
}

void ShownArrow::OnDisable()
{
    Shown().Set(Shown().Value() - 1);
}

} // namespace Tovrik
