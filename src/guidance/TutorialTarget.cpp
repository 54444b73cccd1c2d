#include "guidance/TutorialTarget.h"

#include "core/logging/QelLogger.h"

#include <strings.h>

namespace Tovrik {
namespace {

TutorialTarget::Registry& MutableTargets()
{
    static TutorialTarget::Registry targets;
    return targets;
}

} // namespace

bool TutorialTarget::IdLess::operator()(const std::string& a, const std::string& b) const
{
    return strcasecmp(a.c_str(), b.c_str()) < 0;
}

const TutorialTarget::Registry& TutorialTarget::Targets()
{
    return MutableTargets();
}

Handle<SceneObject> TutorialTarget::Get(const std::string& id, bool showError)
{
    Handle<SceneObject> object = Targets().ValueOr(id);
    if (!object && showError)
        QelLogger::GetLogger<TutorialTarget>().Error("Unable to find TutorialTarget [{0}]", id);
    return object;
}

void TutorialTarget::Unregister(const std::string& id)
{
    MutableTargets().Remove(id);
}

void TutorialTarget::UnregisterAllTargets()
{
    MutableTargets().Clear();
}

Handle<TutorialTarget> TutorialTarget::Assign(SceneObject& object, std::string id)
{
    auto target = object.GetOrAdd<TutorialTarget>();
    target->Unregister();
    target->Id = std::move(id);
    target->Register();
    return target;
}

void TutorialTarget::Register()
{
    if (IsRegistered())
        return;
    if (Targets().ContainsKey(Id)) {
        QelLogger::GetLogger<TutorialTarget>().Warning("Duplicate id [{0}] found for object [{1}]", *Id,
                                                       Object().Path());
        return;
    }
    MutableTargets().Set(Id, Object());
}

void TutorialTarget::Unregister()
{
    // A duplicate that was turned away must not take the first holder's entry with it.
    if (IsRegistered())
        Unregister(Id);
}

void TutorialTarget::RegisterIf(ERegisterOn moment)
{
    if (RegisterOn == moment)
        Register();
}

bool TutorialTarget::IsRegistered() const
{
    const auto* holder = Targets().Find(Id);
    return holder && holder->Get() == &Object();
}

} // namespace Tovrik
