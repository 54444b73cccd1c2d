#include "ui/widgets/QelIrisWipeImage.h"

#include "engine/widgets/GraphicTweens.h"

namespace Tovrik {

const std::shared_ptr<Material>& QelIrisWipeImage::MaterialInstance()
{
    if (!materialInstance) {
        materialInstance = GetMaterial() ? GetMaterial()->Copy() : Material::Create(DefaultShader());
        SetMaterial(materialInstance);
    }
    return materialInstance;
}

void QelIrisWipeImage::Show(std::function<void()> callback, float callbackDelay)
{
    std::exchange(showSequence, {}).Complete();
    MaterialInstance()->SetFloat(SCALE_PROP, 1);
    showSequence = Sequence(Lifetime()).Append(MoveTo(0));
    if (callbackDelay > 0)
        showSequence.AppendInterval(callbackDelay);
    if (callback)
        showSequence.OnComplete(std::move(callback));
}

void QelIrisWipeImage::ShowImmediate()
{
    std::exchange(showSequence, {}).Complete();
    MaterialInstance()->SetFloat(SCALE_PROP, 0);
}

void QelIrisWipeImage::Hide(std::function<void()> callback, float delay)
{
    std::exchange(hideSequence, {}).Complete();
    hideSequence = Sequence(Lifetime());
    if (delay > 0)
        hideSequence.AppendInterval(delay);
    hideSequence.Append(MoveTo(1));
    if (callback)
        hideSequence.OnComplete(std::move(callback));
}

void QelIrisWipeImage::OnPopulateMesh(VertexBuffer& buffer)
{
    // Without a mesh, the plain quad, which a MeshGraphic does not draw.
    if (GetMesh())
        MeshGraphic::OnPopulateMesh(buffer);
    else
        Graphic::OnPopulateMesh(buffer); // NOLINT(bugprone-parent-virtual-call)
}

Tween QelIrisWipeImage::MoveTo(float scale)
{
    return TweenMaterial(Lifetime(), MaterialInstance(), SCALE_PROP, scale, irisAnimDuration)
        .SetEase(Ease::InCubic);
}

} // namespace Tovrik
