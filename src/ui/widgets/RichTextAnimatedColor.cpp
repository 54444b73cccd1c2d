#include "ui/widgets/RichTextAnimatedColor.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Material.h"

namespace Tovrik {
namespace {

constexpr const char* MAIN_COL_PROP = "_MainColor";
constexpr const char* TAGGED_COL_AMT_PROP = "_TaggedColorAmount";
constexpr const char* BOUNCE_HEIGHT_PROP = "_BounceHeight";
constexpr const char* BOUNCE_SPEED_PROP = "_BounceSpeed";

/// Every change of a material redraws the label.
void SetIfChanged(Material& material, const char* property, float value)
{
    if (material.GetFloat(property) != value)
        material.SetFloat(property, value);
}

} // namespace

void RichTextAnimatedColor::OnCreated()
{
    label = Require<Label>();
    material = Material::Create(SHADER_NAME);
    spriteMaterial = Material::Create(SPRITE_SHADER_NAME);
    label->SetMaterial(material);
    label->SetSpriteMaterial(spriteMaterial);
}

void RichTextAnimatedColor::LateUpdate()
{
    if (material->GetColor(MAIN_COL_PROP) != label->GetColor())
        material->SetColor(MAIN_COL_PROP, label->GetColor());
    for (Material* target : {material.get(), spriteMaterial.get()}) {
        SetIfChanged(*target, TAGGED_COL_AMT_PROP, TaggedColorAmount);
        SetIfChanged(*target, BOUNCE_HEIGHT_PROP, BounceHeight);
        SetIfChanged(*target, BOUNCE_SPEED_PROP, BounceSpeed);
    }
}

void RichTextAnimatedColor::OnDestroy()
{
    if (!label)
        return;
    label->SetMaterial(nullptr);
    label->SetSpriteMaterial(nullptr);
}

} // namespace Tovrik
