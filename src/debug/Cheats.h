#pragma once

#include "engine/Input.h"
#include "runtime/ReactiveCollection.h"

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace Tovrik {

/// The sections of the hacks panel, in this order.
enum class CheatGroup { Time, Resource, Gacha, Progress, System, Promotions, Misc };

/// The modifier that a cheat's key needs. Either key of a pair counts.
enum class KeyModifier { None, Ctrl, Shift, Alt };

std::string_view KeyModifierName(KeyModifier modifier);
std::string_view CheatGroupName(CheatGroup group);

/// What marks a method as a developer cheat: its label on the hacks panel, its group and its key, if any.
struct CheatMethod {
    std::string Name;
    CheatGroup Group = CheatGroup::Misc;
    Tovrik::KeyCode KeyCode = KeyCode::None;
    Tovrik::KeyModifier KeyModifier = KeyModifier::None;

    bool operator==(const CheatMethod&) const = default;
};

/// One cheat as its type declares it, in the table that the type hands to the registry.
template <class T>
struct CheatMethodOf {
    const char* MethodName;
    void (T::*Method)();
    CheatMethod Attribute;
};

/// The process-wide registry of cheats. An object registers the cheat table of its type; from then on each
/// cheat with a key fires when its combination is pressed, and every cheat can be invoked from the hacks
/// panel. Registering a second object of a type first drops every cheat registered so far.
///
/// A type declares its table as `static const std::vector<CheatMethodOf<T>>& CheatMethods();`.
class Cheats {
public:
    using Group = CheatGroup;

    struct KeyCodeModifierCombo {
        Tovrik::KeyCode KeyCode = KeyCode::None;
        Tovrik::KeyModifier KeyModifier = KeyModifier::None;

        bool operator==(const KeyCodeModifierCombo&) const = default;
    };

    /// Seconds for which a held combination waits before it fires every frame.
    static constexpr float KEY_REPEAT_DELAY = 0.5f;

    /// While false the keyboard fires no cheat; `InvokeCheat` still works.
    static bool Enabled();
    static void SetEnabled(bool enabled);

    /// Every registered cheat, with or without a key, in registration order.
    static const ReactiveCollection<CheatMethod>& AvailableCheatMethods();

    template <class T>
    static void RegisterCheatMethodsForInstance(T& instance)
    {
        std::vector<MethodInfo> methods;
        for (const CheatMethodOf<T>& declared : T::CheatMethods())
            methods.push_back({declared.Attribute, declared.MethodName,
                               [&instance, method = declared.Method] { (instance.*method)(); }});
        Register(typeid(T), std::move(methods));
    }

    /// Removes every registered cheat, whoever registered it, and one registration of the type.
    template <class T>
    static void UnregisterCheatMethodsForInstance(T&)
    {
        Unregister(typeid(T));
    }

    /// The keyboard check that runs every frame while a combination is bound.
    static void CheckInputForCheat(float frameSeconds);
    static bool GetKeyDownOrHeld(Tovrik::KeyCode key);
    /// The cheat bound to exactly this combination, if any; no modifier key is read.
    static void InvokeCheatForKeys(Tovrik::KeyCode key, Tovrik::KeyModifier modifier);
    /// Does nothing for a cheat that is not registered.
    static void InvokeCheat(const CheatMethod& cheat);

    /// Whether the keyboard check runs.
    static bool IsCheckingInput();

private:
    struct MethodInfo {
        CheatMethod Attribute;
        std::string Name;
        std::function<void()> Invoke;
    };

    static void Register(const std::type_info& type, std::vector<MethodInfo> methods);
    static void Unregister(std::type_index type);
    static void UnregisterAll();
};

} // namespace Tovrik
