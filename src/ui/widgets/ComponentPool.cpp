/*
 * Reuses views made from one template. `Get` takes a free view or creates one, and `Release` marks
 * it free and parks it off screen for the next `Get`.
 */
#include "ui/widgets/ComponentPool.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Tovrik {
namespace {

/// Far beside any screen, where a view that stays active cannot be seen or hit.
constexpr Vector2 PARKED{-100'000, 0};

} // namespace

ComponentPool::ComponentPool(Template source, Handle<SceneObject> parent, CreationHandler creationHandler,
                             bool toggleActiveState)
    : source(std::move(source)), parent(std::move(parent)), creationHandler(std::move(creationHandler)),
      toggleActiveState(toggleActiveState)
{}

Handle<SceneObject> ComponentPool::Get()
{
    Handle<SceneObject> view = TakeFree();
    if (!view)
        view = Create();
    view->SetDisplacement({});
    if (toggleActiveState)
        view->SetActive(true);
    return view;
}

void ComponentPool::Release(const Handle<SceneObject>& view)
{
    const auto entry = std::ranges::find(entries, view, &Entry::View);
    // An entry may hold an empty handle, which an empty `view` could match, so finding an entry is
    // not enough.
    if (!view || entry == entries.end())
        throw std::invalid_argument("Component not in pool");
    entry->Occupied = false;
    // The search starts one past this index, so the view just released is tried last: with three
    // entries, releasing 1 gives the order 2, 0, 1.
    lastFreeIndex = static_cast<std::size_t>(entry - entries.begin());
    if (toggleActiveState)
        view->SetActive(false);
    view->SetDisplacement(PARKED);
    view->SetAsLastSibling();
}

void ComponentPool::Add(Handle<SceneObject> view, bool used)
{
    entries.push_back({std::move(view), used});
    if (used)
        lastFreeIndex = entries.size() - 1;
}

void ComponentPool::Clear()
{
    // The list is emptied before the first view is destroyed, so the pool no longer knows any of
    // them by then.
    for (const Entry& entry : std::exchange(entries, {}))
        if (entry.View)
            entry.View->Destroy();
    source = {};
    creationHandler = {};
}

Handle<SceneObject> ComponentPool::TakeFree()
{
    for (std::size_t probes = 0; probes < entries.size(); ++probes) {
        lastFreeIndex = (lastFreeIndex + 1) % entries.size();
        Entry& entry = entries[lastFreeIndex];
        // The handle is tested first, so an entry whose view is gone is skipped without being
        // marked occupied.
        if (entry.View && !std::exchange(entry.Occupied, true))
            return entry.View;
    }
    return {};
}

Handle<SceneObject> ComponentPool::Create()
{
    Handle<SceneObject> view = source.Instantiate(parent);
    view->SetPivot({0.5f, 1});
    // Added before the handler runs, so the handler gets a view that the pool already knows.
    Add(view, true);
    if (creationHandler)
        creationHandler(*view);
    return view;
}

} // namespace Tovrik
