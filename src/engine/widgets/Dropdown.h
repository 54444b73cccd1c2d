#pragma once

#include "engine/widgets/Button.h"

#include <string>
#include <vector>

namespace Tovrik {

/// A choice from a list that opens over the screen. A tap anywhere else closes it.
class Dropdown : public Selectable {
public:
    std::vector<std::string> Options() const;
    void SetOptions(const std::vector<std::string>& options);

    /// The index of the chosen option, kept within the list.
    int Value() const;
    void SetValue(int index) { Set(index, true); }
    void SetValueWithoutNotify(int index) { Set(index, false); }
    Observable<int> ValueChanged() const { return valueChanged; }

    bool IsOpen() const { return static_cast<bool>(blocker); }
    void Show();
    void Hide();

protected:
    void OnCreated() override;
    void OnDisable() override;
    void OnClicked() override { Show(); }

private:
    void Set(int index, bool notify);

    Ref<SceneObject> list{this, "list"};
    Ref<SceneObject> rows{this, "rows"};
    Setting<Template> row{this, "row"};
    Handle<SceneObject> blocker;
    std::vector<Handle<SceneObject>> shownRows;
    Subject<int> valueChanged;
};

} // namespace Tovrik
