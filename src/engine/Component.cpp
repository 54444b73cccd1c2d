/*
 * Runs a component's life and fills its members from the template. Fields add themselves to the
 * component's state as they are constructed; ComponentState::Fill later gives each its value.
 * Create, Refresh, Start, the two updates and Destroy run the hooks through Call, which logs what
 * they throw. Refresh is the one place that runs OnEnable and OnDisable: it compares Running with
 * IsActiveAndEnabled, so whatever changes one of that method's inputs has to be followed by a
 * Refresh.
 */
#include "engine/Component.h"

#include "engine/EngineLog.h"
#include "engine/qt/Node.h"
#include "engine/qt/QmlRuntime.h"
#include "engine/qt/QtInternals.h"
#include "engine/qt/Stage.h"

#include <fmt/format.h>

namespace Tovrik {
namespace {

std::string QmlName(std::string_view name)
{
    std::string result(name);
    if (!result.empty())
        result[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(result[0])));
    return result;
}

/// Looks in each file that has a say in `root`: its kit file, the files built on that, and the one that
/// uses it. Only what lies within `root` counts, so a kit never picks up an id of its surroundings.
QQuickItem* FindIdWithin(QObject* object, const QString& id)
{
    const auto* root = qobject_cast<QQuickItem*>(object);
    if (!root)
        return nullptr;
    return qobject_cast<QQuickItem*>(QtInternals::FindInFiles(*root, id, [root](QObject* found) {
        const auto* item = qobject_cast<QQuickItem*>(found);
        return item && IsWithin(item, root);
    }));
}

// The ids of the Behaviour's own file win, then those within its item, then those within that
// file's root. Without a Source the item's own context stands for the file.
QQuickItem* FindId(const ComponentState& state, const QString& id)
{
    QQuickItem* item = &state.Owner->Item();
    const QQmlContext* file = qmlContext(state.Source ? state.Source.data() : item);
    if (!file)
        return nullptr;
    if (auto* found = qobject_cast<QQuickItem*>(file->objectForName(id)))
        return found;
    if (QQuickItem* found = FindIdWithin(item, id))
        return found;
    return FindIdWithin(file->contextObject(), id);
}

} // namespace

Component::Component() : state(std::make_unique<ComponentState>())
{
    state->Self = this;
}

Component::~Component() = default;

SceneObject& Component::Object() const
{
    if (!state->Owner)
        throw SceneError(
            fmt::format("[{}] is not attached to an object yet", Detail::ClassName(typeid(*this))));
    return *state->Owner->Object;
}

Lifetime& Component::Lifetime()
{
    return state->Life;
}

Lifetime& Component::EnabledLifetime()
{
    return state->EnabledLife;
}

bool Component::IsEnabled() const
{
    return state->Enabled;
}

void Component::SetEnabled(bool enabled)
{
    state->Enabled = enabled;
    state->Refresh();
}

bool Component::IsActiveAndEnabled() const
{
    // Owner is tested before Object(), which throws while there is none.
    return state->Enabled && !state->Destroyed && state->Owner && Object().IsActive();
}

void Component::Remove()
{
    if (state->Destroyed)
        return;
    auto& siblings = Object().Internals().Components;
    state->Destroy();
    Expire();
    // Looked up only after the hooks have run, since they may add or remove siblings and so move
    // the list's elements.
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    // Ownership passes to the stage first, so erasing the slot does not delete the object whose
    // method is still running.
    Stage::Current().Bury(std::move(*self));
    siblings.erase(self);
}

void Component::Update()
{
    state->WantsUpdate = false;
}

void Component::LateUpdate()
{
    state->WantsLateUpdate = false;
}

void ComponentState::Call(void (Component::*hook)(), const char* name)
{
    try {
        (Self->*hook)();
    } catch (...) {
        // The bare throw raises the caught exception again inside Guard, and the text is only
        // built on failure.
        EngineLog::Guard(
            fmt::format("{}.{} in {}", Detail::ClassName(typeid(*Self)), name, Owner->Describe()),
            [] { throw; });
    }
}

void ComponentState::Fill()
{
    const std::string type = Detail::ClassName(typeid(*Self));
    for (ComponentField* field : Fields) {
        try {
            field->Fill();
        } catch (const SceneError& error) {
            throw SceneError(
                fmt::format("{}: [{}] of {}: {}", Owner->Describe(), field->name, type, error.what()));
        }
    }

    // A misspelt setting would silently leave the default in force.
    const QMetaObject* declared = Source ? Source->metaObject() : &Behaviour::staticMetaObject;
    // Starts after the properties that Behaviour itself has; without a Source nothing is left to
    // check.
    for (int i = Behaviour::staticMetaObject.propertyCount(); i < declared->propertyCount(); ++i) {
        const std::string_view setting = declared->property(i).name();
        if (std::ranges::none_of(Fields, [&](const auto* field) { return QmlName(field->name) == setting; }))
            EngineLog::Warning(fmt::format("{}: {} has no setting [{}]", Owner->Describe(), type, setting));
    }
}

void ComponentState::Create()
{
    if (Created || Destroyed)
        return;
    Call(&Component::OnCreated, "OnCreated");
    // Set only now, so a SetEnabled inside OnCreated runs no OnEnable before it returns.
    Created = true;
}

void ComponentState::Refresh()
{
    if (!Created || Running == Self->IsActiveAndEnabled())
        return;
    // Flipped before the hook, which may itself call SetEnabled and so come back here.
    Running = !Running;
    if (Running) {
        if (!Started)
            Stage::Current().NoteEnabled(*Self);
        Call(&Component::OnEnable, "OnEnable");
    } else {
        Call(&Component::OnDisable, "OnDisable");
        // OnDisable may have enabled the component again; EnabledLife then belongs to the new run
        // and must not be cleared.
        if (!Running)
            EngineLog::Guard("Disabling a component", [this] { EnabledLife.Clear(); });
    }
}

void ComponentState::Start()
{
    Started = true;
    Call(&Component::Start, "Start");
}

void ComponentState::Update()
{
    if (Running && WantsUpdate)
        Call(&Component::Update, "Update");
}

void ComponentState::LateUpdate()
{
    if (Running && WantsLateUpdate)
        Call(&Component::LateUpdate, "LateUpdate");
}

void ComponentState::Destroy()
{
    if (Destroyed)
        return;
    // Makes IsActiveAndEnabled false, so the Refresh below runs OnDisable before OnDestroy if the
    // component was running.
    Destroyed = true;
    Refresh();
    if (Created)
        Call(&Component::OnDestroy, "OnDestroy");
    EngineLog::Guard("Ending a component's lifetime", [this] {
        EnabledLife.Dispose();
        Life.Dispose();
    });
}

ComponentField::ComponentField(Component* owner, const char* name) : owner(owner), name(name)
{
    // Members are constructed in order of declaration, so Fill visits them in that order.
    owner->state->Fields.push_back(this);
}

Value ComponentField::ReadSetting() const
{
    const std::string property = QmlName(name);
    const ComponentState& state = *owner->state;
    for (QObject* holder : {state.Source.data(), static_cast<QObject*>(&state.Owner->Item())})
        if (const int index = holder ? DeclaredProperty(holder, property.c_str()) : -1; index >= 0)
            return ReadProperty(holder, index);
    return {};
}

Handle<SceneObject> ComponentField::FindObject(bool required) const
{
    const std::string_view path = name;
    if (path.empty())
        return owner->Object();
    if (const Value given = ReadSetting(); given.Type() == Value::Kind::Object)
        return given.As<Handle<SceneObject>>();

    // "Card/txt_Title" looks up the id "card" and then finds "txt_Title" from there; without a
    // slash the whole name is the id.
    const std::size_t slash = path.find('/');
    Handle<SceneObject> found;
    if (QQuickItem* item = FindId(*owner->state, ToQt(QmlName(path.substr(0, slash)))))
        found = slash == path.npos ? Handle(ObjectOf(item)) : ObjectOf(item).Find(path.substr(slash + 1));
    if (!found && required)
        throw SceneError("the template has no such id");
    return found;
}

int ComponentField::IndexOfName(const std::string& name, const std::vector<const char*>& names)
{
    // "Right" among "Left" and "Right" gives 1; letter case counts.
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        throw SceneError(fmt::format("[{}] is none of [{}]", name, fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

} // namespace Tovrik
