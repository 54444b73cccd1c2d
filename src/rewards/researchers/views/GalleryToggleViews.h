#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Toggle.h"
#include "model/rewards/Rarity.h"
#include "rewards/researchers/views/Paint.h"

namespace Tovrik {

/// A toggle that stands for one value by which researchers could be filtered.
template <class Key>
class KeyedToggleView : public Component {
public:
    void SetIsOn(bool on) { toggle->SetIsOn(on); }
    /// Its value, and whether it is now on.
    Observable<std::pair<Key, bool>> Toggled() const
    {
        return toggle->ValueChanged().Select([this](bool on) { return std::pair(key, on); });
    }

protected:
    Key key{};

private:
    Ref<Toggle> toggle{this};
};

class RarityToggleView final : public KeyedToggleView<Rarity> {
public:
    void SetData(Rarity rarity, const std::string& name, const TextColorPtr& color)
    {
        key = rarity;
        txt_Label->SetText(name);
        Paint(txt_Label, color);
    }

private:
    Ref<Label> txt_Label{this, "txt_Label"};
};

class IndustryToggleView final : public KeyedToggleView<std::string> {
public:
    void SetData(std::string industryId, std::shared_ptr<Sprite> icon)
    {
        key = std::move(industryId);
        img_Icon->SetSprite(std::move(icon));
    }

private:
    Ref<Image> img_Icon{this, "img_Icon"};
};

} // namespace Tovrik
