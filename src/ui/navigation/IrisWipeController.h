#pragma once

#include "engine/Handle.h"
#include "runtime/Subject.h"

#include <functional>
#include <vector>

namespace Tovrik {

class QelIrisWipeImage;

/// The iris that closes over the game behind a celebration. Its holders are counted, so several modals
/// share one wipe, and a movement that has begun always ends before the opposite one starts.
class IrisWipeController {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/IrisWipeView";

    void Show(std::function<void()> onCompleted = {});
    void Hide(std::function<void()> onCompleted = {});
    void SetSortingOrder(int order);
    int NumReferences() const { return numReferences; }

private:
    enum class Phase { Hidden, Showing, Visible, Hiding };
    using Listeners = std::vector<std::function<void()>>;

    void ShowInternal();
    void HideInternal();
    void OnShowCompleted();
    void OnHideCompleted();

    int numReferences = 0;
    int sortingOrder = 19;
    Phase phase = Phase::Hidden;
    Handle<QelIrisWipeImage> image;
    Listeners onShowCompleted;
    Listeners onHideCompleted;
    Lifetime lifetime;
};

} // namespace Tovrik
