#pragma once

#include "engine/widgets/Button.h"

namespace Tovrik {

/// A value in a range, set by a finger moving from left to right. One that is never interactable is a
/// gauge, and lets the pointer through.
class Slider : public Selectable {
public:
    float Value() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    Observable<float> ValueChanged() const { return valueChanged; }

    float MinValue() const;
    float MaxValue() const;
    void SetRange(float min, float max);

protected:
    bool ListensWhileDisabled() const override { return false; }
    void Listen() override;

private:
    void Set(float value, bool notify);
    void Follow(const PointerEvent& event);

    Subject<float> valueChanged;
};

} // namespace Tovrik
