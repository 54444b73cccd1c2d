#pragma once

#include "engine/Component.h"
#include "runtime/ReactiveDictionary.h"

namespace Tovrik {

/// Gives its object a name by which tutorial scripts and conditions find it, wherever and whenever it was
/// made. Names ignore case, and an entry ends with its object.
class TutorialTarget final : public Component {
public:
    enum class ERegisterOn { Created, Start, Manual, Enable };

    struct IdLess {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    using Registry = ReactiveDictionary<std::string, Handle<SceneObject>, IdLess>;

    static const Registry& Targets();
    /// Empty when nothing is registered under `id`.
    static Handle<SceneObject> Get(const std::string& id, bool showError = true);
    static void Unregister(const std::string& id);
    static void UnregisterAllTargets();
    /// Registers `object` under `id` in place of any name it had, adding the component if need be.
    static Handle<TutorialTarget> Assign(SceneObject& object, std::string id);

    /// If the id is taken, its first holder keeps it.
    void Register();
    void Unregister();

    Setting<ERegisterOn> RegisterOn{
        this, "registerOn", ERegisterOn::Manual, {"Created", "Start", "Manual", "Enable"}};
    /// `id` is QML's own, so templates write `property string targetId`.
    Setting<std::string> Id{this, "targetId"};

private:
    void OnCreated() override { RegisterIf(ERegisterOn::Created); }
    void Start() override { RegisterIf(ERegisterOn::Start); }
    void OnEnable() override { RegisterIf(ERegisterOn::Enable); }
    /// One that comes with its object's showing also goes with its hiding, so that a pooled twin can take
    /// the name.
    void OnDisable() override
    {
        if (RegisterOn == ERegisterOn::Enable)
            Unregister();
    }
    void OnDestroy() override { Unregister(); }

    void RegisterIf(ERegisterOn moment);
    bool IsRegistered() const;
};

} // namespace Tovrik
