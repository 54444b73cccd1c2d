#pragma once

#include "engine/Tween.h"
#include "ui/widgets/MeshGraphic.h"

#include <functional>

namespace Tovrik {

/// A cover that closes to a point like a camera's iris, and opens again. Without a mesh it covers its whole
/// box. A show completes the show before it and a hide the hide before it; the two may overlap.
class QelIrisWipeImage final : public MeshGraphic {
public:
    /// 1 is open, 0 is shut.
    static constexpr const char* SCALE_PROP = "_Scale";

    /// Its private material, made on first use.
    const std::shared_ptr<Material>& MaterialInstance();
    void SetSortingOrder(int order) { Object().SetSortingOrder(order); }

    /// Closes from wide open, and calls back `callbackDelay` seconds after it has shut.
    void Show(std::function<void()> callback = {}, float callbackDelay = 0);
    void ShowImmediate();
    /// Opens from where it is, after `delay` seconds.
    void Hide(std::function<void()> callback = {}, float delay = 0);

    const char* DefaultShader() const override { return "UI/IrisWipe"; }

protected:
    void OnPopulateMesh(VertexBuffer& buffer) override;

private:
    Tween MoveTo(float scale);

    Setting<float> irisAnimDuration{this, "irisAnimDuration", 0.4f};
    std::shared_ptr<Material> materialInstance;
    Sequence showSequence;
    Sequence hideSequence;
};

} // namespace Tovrik
