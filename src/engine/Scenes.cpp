#include "engine/Scenes.h"

#include "engine/qt/Node.h"
#include "engine/qt/Stage.h"

#include <fmt/format.h>
#include <ranges>

namespace Tovrik {
namespace {

Container* container = nullptr;

void DestroyNewestFirst(const std::vector<Handle<SceneObject>>& roots)
{
    for (const Handle<SceneObject>& root : roots | std::views::reverse)
        if (root && !root->Internals().Kept)
            root->DestroyNow();
}

template <class Predicate>
QQuickItem* FindActive(const QQuickItem* parent, const Predicate& matches)
{
    for (QQuickItem* child : ChildrenOf(parent)) {
        if (!child->isVisible())
            continue;
        if (matches(child))
            return child;
        if (QQuickItem* found = FindActive(child, matches))
            return found;
    }
    return nullptr;
}

} // namespace

Handle<SceneObject> Scenes::Load(std::string_view path)
{
    const std::string name(path);
    // A scene that cannot be loaded must not cost the ones that stand.
    Template::Require(name);
    DestroyNewestFirst(Roots());
    Stage::Current().LoadedScenes.clear();
    Stage::Current().ActiveScene.clear();
    // The renderer keeps room for the largest uploads it has seen, to reuse it. Once a whole scene has gone
    // that room serves nothing, and across reboots it only grows.
    Stage::Current().Window().releaseResources();
    return LoadAdditive(name);
}

Handle<SceneObject> Scenes::LoadAdditive(std::string_view path)
{
    const Template scene = Template::Require(path);
    Stage& stage = Stage::Current();
    if (std::ranges::find(stage.LoadedScenes, path) == stage.LoadedScenes.end())
        stage.LoadedScenes.emplace_back(path);
    if (stage.ActiveScene.empty())
        stage.ActiveScene = path;

    Handle<SceneObject> root = scene.Instantiate();
    if (root && !root->Internals().Kept)
        root->Internals().Scene = path;
    return root;
}

void Scenes::Unload(std::string_view path)
{
    const std::string name(path);
    Stage& stage = Stage::Current();
    std::erase(stage.LoadedScenes, name);
    if (stage.ActiveScene == name)
        stage.ActiveScene = stage.LoadedScenes.empty() ? "" : stage.LoadedScenes.front();
    DestroyNewestFirst(Roots(name));
}

std::vector<std::string> Scenes::Loaded()
{
    return Stage::Current().LoadedScenes;
}

std::string Scenes::Active()
{
    return Stage::Current().ActiveScene;
}

void Scenes::SetActive(std::string_view path)
{
    Stage& stage = Stage::Current();
    if (std::ranges::find(stage.LoadedScenes, path) == stage.LoadedScenes.end())
        throw SceneError(fmt::format("Scene [{}] is not loaded", path));
    stage.ActiveScene = path;
}

std::vector<Handle<SceneObject>> Scenes::Roots(std::string_view path)
{
    std::vector<Handle<SceneObject>> roots = Roots();
    std::erase_if(roots, [path](const Handle<SceneObject>& root) { return root->Internals().Scene != path; });
    return roots;
}

std::vector<Handle<SceneObject>> Scenes::Roots()
{
    std::vector<Handle<SceneObject>> roots;
    for (QQuickItem* root : ChildrenOf(&Stage::Current().Canvas()))
        roots.push_back(ObjectOf(root));
    return roots;
}

Handle<SceneObject> Scenes::FindByTag(std::string_view tag)
{
    QQuickItem* found = FindActive(&Stage::Current().Canvas(), [tag](const QQuickItem* item) {
        const Node* node = Node::Find(item);
        return node && node->Tag == tag;
    });
    return found ? &ObjectOf(found) : nullptr;
}

Handle<SceneObject> Scenes::Find(std::string_view path)
{
    const std::size_t slash = path.find('/');
    const QString first = ToQt(path.substr(0, slash));
    Handle<SceneObject> found;
    FindActive(&Stage::Current().Canvas(), [&](QQuickItem* item) {
        if (IsSameName(NameOf(item), first))
            found = slash == path.npos ? Handle(ObjectOf(item)) : ObjectOf(item).Find(path.substr(slash + 1));
        if (found && !found->IsActive())
            found = nullptr;
        return static_cast<bool>(found);
    });
    return found;
}

void Scenes::SetContainer(Container* next)
{
    container = next;
}

bool Scenes::HasContainer()
{
    return container != nullptr;
}

Container& Scenes::CurrentContainer()
{
    if (!container)
        throw SceneError("There is no container to inject from");
    return *container;
}

} // namespace Tovrik
