#include "debug/Cheats.h"

#include "engine/EngineLog.h"
#include "engine/Handle.h"
#include "runtime/Format.h"
#include "runtime/Scheduler.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace Tovrik {

namespace {

struct Method {
    CheatMethod Attribute;
    std::string Name;
    /// The type of the object that it is bound to.
    std::string TypeName;
    std::function<void()> Invoke;
};

using MethodPtr = std::shared_ptr<const Method>;

/// The registry's state, made when first used and kept for the whole process.
struct Registry {
    bool Enabled = true;
    ReactiveCollection<CheatMethod> AvailableCheatMethods;
    /// Only cheats with a key, in the order of binding.
    std::vector<std::pair<Cheats::KeyCodeModifierCombo, MethodPtr>> CodeToMethodInfo;
    std::vector<std::pair<CheatMethod, MethodPtr>> CheatToMethodInfo;
    /// Every registered method; each is bound to the object it was registered for.
    std::vector<MethodPtr> MethodInfoToInstance;
    std::vector<std::type_index> RegisteredTypes;
    std::optional<Subscription> UpdateDisposable;
    float KeyRepeatCounter = 0;
};

Registry& State()
{
    static Registry registry;
    return registry;
}

bool IsModifierHeld(KeyModifier modifier)
{
    switch (modifier) {
    case KeyModifier::Ctrl: return Input::IsKeyHeld(KeyCode::Control);
    case KeyModifier::Shift: return Input::IsKeyHeld(KeyCode::Shift);
    case KeyModifier::Alt: return Input::IsKeyHeld(KeyCode::Alt);
    case KeyModifier::None: break;
    }
    return false;
}

void Run(const MethodPtr& method)
{
    // The cheat may unregister itself, which must not pull its own code away under it.
    const MethodPtr keep = method; // NOLINT(performance-unnecessary-copy-initialization)
    keep->Invoke();
}

} // namespace

std::string_view KeyModifierName(KeyModifier modifier)
{
    switch (modifier) {
    case KeyModifier::None: return "None";
    case KeyModifier::Ctrl: return "Ctrl";
    case KeyModifier::Shift: return "Shift";
    case KeyModifier::Alt: return "Alt";
    }
    return "None";
}

std::string_view CheatGroupName(CheatGroup group)
{
    constexpr std::string_view NAMES[] = {"Time",   "Resource",   "Gacha", "Progress",
                                          "System", "Promotions", "Misc"};
    return NAMES[static_cast<int>(group)];
}

bool Cheats::Enabled()
{
    return State().Enabled;
}

void Cheats::SetEnabled(bool enabled)
{
    State().Enabled = enabled;
}

const ReactiveCollection<CheatMethod>& Cheats::AvailableCheatMethods()
{
    return State().AvailableCheatMethods;
}

bool Cheats::IsCheckingInput()
{
    return State().UpdateDisposable.has_value();
}

void Cheats::Register(const std::type_info& type, std::vector<MethodInfo> methods)
{
    Registry& state = State();
    if (std::ranges::find(state.RegisteredTypes, std::type_index(type)) != state.RegisteredTypes.end()) {
        EngineLog::Warning(
            Format("Instance of type [{0}] has already registered cheat methods.  Replacing...",
                   Detail::ClassName(type)));
        UnregisterAll();
    }
    state.RegisteredTypes.push_back(type);

    for (MethodInfo& info : methods) {
        const KeyCodeModifierCombo combo{info.Attribute.KeyCode, info.Attribute.KeyModifier};
        if (info.Attribute.KeyCode != KeyCode::None) {
            const auto bound = std::ranges::find(state.CodeToMethodInfo, combo,
                                                 [](const auto& entry) { return entry.first; });
            if (bound != state.CodeToMethodInfo.end()) {
                EngineLog::Warning(
                    Format("Cheat key combination {0} + {1} already registered to cheat function: {2}.{3}",
                           KeyName(combo.KeyCode), KeyModifierName(combo.KeyModifier),
                           bound->second->TypeName, info.Name));
                continue;
            }
        }
        const auto method = std::make_shared<const Method>(
            Method{info.Attribute, std::move(info.Name), Detail::ClassName(type), std::move(info.Invoke)});
        state.AvailableCheatMethods.Add(method->Attribute);
        if (method->Attribute.KeyCode != KeyCode::None)
            state.CodeToMethodInfo.emplace_back(combo, method);
        state.CheatToMethodInfo.emplace_back(method->Attribute, method);
        state.MethodInfoToInstance.push_back(method);
    }

    if (!state.UpdateDisposable && !state.CodeToMethodInfo.empty())
        state.UpdateDisposable = Scheduler::EveryFrame().Subscribe(
            [](TimeSpan frame) { CheckInputForCheat(static_cast<float>(frame.TotalSeconds())); });
}

void Cheats::UnregisterAll()
{
    Registry& state = State();
    for (const MethodPtr& method : std::exchange(state.MethodInfoToInstance, {})) {
        const KeyCodeModifierCombo combo{method->Attribute.KeyCode, method->Attribute.KeyModifier};
        std::erase_if(state.CodeToMethodInfo, [&](const auto& entry) { return entry.first == combo; });
        std::erase_if(state.CheatToMethodInfo,
                      [&](const auto& entry) { return entry.first == method->Attribute; });
        for (int i = state.AvailableCheatMethods.Count() - 1; i >= 0; --i)
            if (state.AvailableCheatMethods[i] == method->Attribute) {
                state.AvailableCheatMethods.RemoveAt(i);
                break;
            }
    }
    if (state.CodeToMethodInfo.empty() && state.UpdateDisposable) {
        state.UpdateDisposable->Dispose();
        state.UpdateDisposable.reset();
    }
}

void Cheats::Unregister(std::type_index type)
{
    UnregisterAll();
    auto& types = State().RegisteredTypes;
    if (const auto found = std::ranges::find(types, type); found != types.end())
        types.erase(found);
}

void Cheats::CheckInputForCheat(float frameSeconds)
{
    Registry& state = State();
    if (!state.Enabled)
        return;
    if (Input::WasAnyKeyPressed())
        state.KeyRepeatCounter = KEY_REPEAT_DELAY;
    else if (Input::IsAnyKeyHeld())
        state.KeyRepeatCounter -= frameSeconds;

    const bool ctrl = IsModifierHeld(KeyModifier::Ctrl);
    const bool shift = IsModifierHeld(KeyModifier::Shift);
    const bool alt = IsModifierHeld(KeyModifier::Alt);
    const bool any = ctrl || shift || alt;

    // A copy, since a cheat may change the bindings.
    const auto bindings = state.CodeToMethodInfo;
    for (const auto& [combo, method] : bindings) {
        if (!GetKeyDownOrHeld(combo.KeyCode))
            continue;
        bool fires = false;
        switch (combo.KeyModifier) {
        case KeyModifier::None: fires = !any; break;
        case KeyModifier::Ctrl: fires = ctrl; break;
        case KeyModifier::Shift: fires = shift; break;
        case KeyModifier::Alt: fires = alt; break;
        }
        if (fires)
            return Run(method);
    }
}

bool Cheats::GetKeyDownOrHeld(Tovrik::KeyCode key)
{
    return Input::WasKeyPressed(key) || (Input::IsKeyHeld(key) && State().KeyRepeatCounter < 0);
}

void Cheats::InvokeCheatForKeys(Tovrik::KeyCode key, Tovrik::KeyModifier modifier)
{
    const auto& bindings = State().CodeToMethodInfo;
    const auto found = std::ranges::find(bindings, KeyCodeModifierCombo{key, modifier},
                                         [](const auto& entry) { return entry.first; });
    if (found != bindings.end())
        Run(found->second);
}

void Cheats::InvokeCheat(const CheatMethod& cheat)
{
    const auto& cheats = State().CheatToMethodInfo;
    const auto found = std::ranges::find(cheats, cheat, [](const auto& entry) { return entry.first; });
    if (found != cheats.end())
        Run(found->second);
}

} // namespace Tovrik
