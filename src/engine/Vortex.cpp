/*
 * Draws the canvas through a shader for as long as there is a twist to show. `SetAngle` creates
 * the `Effect`, updates it or drops it, and both enabling and tweening go through it.
 */
#include "engine/Vortex.h"

#include "engine/Folders.h"
#include "engine/qt/Items.h"
#include "engine/qt/Stage.h"

#include <QtQml/QQmlComponent>

namespace Tovrik {
namespace {

// The properties are those that the baked shader declares.
constexpr const char* EFFECT = R"(import QtQuick
ShaderEffect {
    required property Item canvas
    property var _MainTex: ShaderEffectSource {
        sourceItem: canvas
        hideSource: true
        textureSize: Qt.size(canvas.width * canvas.scale, canvas.height * canvas.scale)
    }
    property real _Angle
    property real _Aspect: width / height
    property real _Time
    x: canvas.x; y: canvas.y
    width: canvas.width * canvas.scale; height: canvas.height * canvas.scale
})";

} // namespace

struct Vortex::Effect {
    Effect()
    {
        Stage& stage = Stage::Current();
        const auto shader = Folders::Share() / "shaders/Screen/Vortex.frag.qsb";
        QQmlComponent source(&TemplateEngine());
        source.setData(EFFECT, {});
        Item = qobject_cast<QQuickItem*>(source.createWithInitialProperties(
            {{"canvas", QVariant::fromValue(&stage.Canvas())},
             {"fragmentShader", QUrl::fromLocalFile(ToQt(shader.string()))}}));
        if (!Item)
            throw SceneError(source.errorString().toStdString());
        Item->setParentItem(stage.Window().contentItem());
    }
    // `setParentItem` only sets the visual parent, so this object still has to delete the item.
    // The source that hides the canvas goes with it, and the canvas is drawn directly again.
    ~Effect() { delete Item; }

    QPointer<QQuickItem> Item;
};

// Defined here because `std::unique_ptr<Effect>` needs the complete `Effect` to destroy it.
Vortex::Vortex() = default;
Vortex::~Vortex() = default;

void Vortex::SetAngle(float degrees)
{
    // Kept even when no effect may run, so that `OnEnable` can pass it in again. The software
    // renderer does not run shader effects.
    angle = degrees;
    if (angle == 0 || !IsActiveAndEnabled() ||
        QQuickWindow::graphicsApi() == QSGRendererInterface::Software) {
        effect.reset();
        return;
    }
    if (!effect)
        effect = std::make_unique<Effect>();
    effect->Item->setProperty("_Angle", angle);
}

void Vortex::OnDisable()
{
    effect.reset();
}

Tween VortexExtensions::TweenTo(const Handle<Vortex>& vortex, float start, float end, float seconds)
{
    // A step of exactly 0 also removes the effect.
    return Tweens::Number(vortex->Lifetime(), start, end, seconds,
                          [vortex](double angle) { vortex->SetAngle(static_cast<float>(angle)); });
}

} // namespace Tovrik
