/*
 * Shows a long list with views for just the rows near the viewport. A rebuild adds up the row
 * heights into tops and a content height; drawing then compares those tops with the scroll offset,
 * returns views that have left to the pool of their type and binds views to rows that have come
 * in. `Update` draws again after scrolling, and rebuilds when a measured height differs from the
 * assumed one. Handlers run in the middle of drawing and may change the list, so rows are shared
 * pointers and their state is checked again before use.
 */
#include "ui/widgets/VerticalListContentPool.h"

#include "runtime/Format.h"
#include "runtime/Scheduler.h"
#include "ui/widgets/ComponentPool.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Tovrik {

// Shared between `types` and its rows, so a row still held by a running loop keeps its type after
// `ClearAndReset`.
struct VerticalListContentPool::RowType {
    std::string Id;
    ComponentPool Pool;
    float DefaultHeight = 0;
    Handlers On;
};

struct VerticalListContentPool::Row {
    /// A view needs a frame for its layout to settle, so a row is marked first and measured in the next.
    enum class Sizing { Default, Marked, Measured };

    std::string UniqueId;
    std::shared_ptr<RowType> Type;
    // The row's place in `rows`; each insertion or removal must be followed by `Renumber`.
    int Index = 0;
    // The type's default until the view has been measured; afterwards kept even while the row has
    // no view.
    float Height = 0;
    Sizing Size = Sizing::Default;
    /// From the top of the content, downwards. A new row has no place until the next rebuild.
    std::optional<double> Top;
    // Empty while the row is outside the drawn window.
    Handle<SceneObject> View;
};

void VerticalListContentPool::RegisterType(const std::string& typeId, const Template& source,
                                           ElementSizing sizing, Handlers handlers, bool toggleActiveState)
{
    if (types.contains(typeId))
        throw std::invalid_argument("Type already registered");
    if (!source)
        throw std::invalid_argument("The template of a list row must have a rectangle");

    float height = source.Size().Y;
    // One dynamic type switches measuring on for the whole list. The default height is then a
    // first estimate, no lower than the minimum.
    if (sizing.HeightSizingType == HeightSizingType::Dynamic) {
        height = std::max(height, sizing.MinHeight);
        isUsingDynamicElementHeights = true;
    }
    // Built before the next line moves `handlers` away, as it needs `Created`.
    ComponentPool pool(source, Content(), handlers.Created, toggleActiveState);
    types[typeId] = std::make_shared<RowType>(RowType{typeId, std::move(pool), height, std::move(handlers)});
}

void VerticalListContentPool::AddChild(const std::string& uniqueId, const std::string& typeId,
                                       bool forceRebuildLayout)
{
    InsertChild(uniqueId, typeId, Count(), forceRebuildLayout);
}

void VerticalListContentPool::InsertChild(const std::string& uniqueId, const std::string& typeId, int index,
                                          bool forceRebuildLayout)
{
    const auto type = types.find(typeId);
    if (type == types.end())
        throw std::invalid_argument("Unregistered typeId: " + typeId);
    if (rowsById.contains(uniqueId))
        throw std::invalid_argument(Format("Element with uniqueId {0} already registered.", uniqueId));

    // A negative index inserts at the front and one past the end appends.
    index = std::clamp(index, 0, Count());
    // Another row now takes this index, so it must be reported as the top even though the number
    // is the same.
    if (topRow == index)
        topRow.reset();
    const auto row = std::make_shared<Row>();
    row->UniqueId = uniqueId;
    row->Type = type->second;
    row->Height = type->second->DefaultHeight;
    rowsById[uniqueId] = row;
    rows.insert(rows.begin() + index, row);
    Renumber(index);
    // Until a rebuild the row has no `Top` and is not drawn. To add many rows, pass false and
    // rebuild once at the end, which saves a pass over the whole list for each row.
    if (forceRebuildLayout)
        RebuildLayoutAndDraw();
}

void VerticalListContentPool::RemoveChild(const std::string& uniqueId, bool forceRebuildLayout)
{
    const auto found = rowsById.find(uniqueId);
    if (found == rowsById.end())
        throw std::invalid_argument(Format("List doesn't contain element with uniqueId {0}", uniqueId));

    // This copy keeps the row alive once it is erased from the containers below.
    const RowPtr row = found->second;
    if (topRow == row->Index)
        topRow.reset();
    // Without a top the row counts as outside the window, so a drawing loop that still holds it
    // will not bind it again.
    row->Top.reset();
    rowsById.erase(found);
    rows.erase(rows.begin() + row->Index);
    std::erase(shown, row);
    Renumber(row->Index);
    ReleasePooledEntryView(*row);
    if (forceRebuildLayout)
        RebuildLayoutAndDraw();
}

int VerticalListContentPool::GetChildIndex(const std::string& uniqueId) const
{
    const auto found = rowsById.find(uniqueId);
    return found == rowsById.end() ? -1 : found->second->Index;
}

void VerticalListContentPool::JumpToIndex(int index, float normalizedOffset)
{
    if (rows.empty())
        return;
    // Remembered even before drawing has begun; `BeginDrawing` then makes the jump.
    lastJumpedIndex = std::clamp(index, 0, Count() - 1);
    if (!isDrawing)
        return;

    const Row& row = *rows[static_cast<std::size_t>(lastJumpedIndex)];
    if (!row.Top)
        RebuildLayoutAndDraw();
    const double range = contentHeightWithPadding - Object().Height();
    // Position 1 is the top and 0 the end. With content of 1000 and a viewport of 200 the range is
    // 800, so a row at 200 gives 0.75 and one at 900 is held at 0. A list that fits stays at 1.
    // `normalizedOffset` is added after the clamp.
    const double position = range > 0 ? std::clamp(1 - row.Top.value_or(0) / range, 0.0, 1.0) : 1;
    Require<ScrollView>()->SetNormalizedPosition({0, static_cast<float>(position) + normalizedOffset});
    scrolled = true;
}

void VerticalListContentPool::RebuildLayoutAndDraw()
{
    // With a top padding of 10, a spacing of 5 and rows 100 high, the tops are 10, 115 and 220.
    double edge = PaddingTop;
    for (const RowPtr& row : rows) {
        if (row->Index > 0)
            edge += Spacing;
        row->Top = edge;
        edge += row->Height;
    }
    contentHeightWithPadding = edge + std::max(*PaddingBottom, 1.0f);
    Content().SetHeight(static_cast<float>(contentHeightWithPadding));
    // Set before drawing, so rows that keep their views are moved to their new tops as well. If
    // drawing has not begun, the mark waits for the first draw.
    isLayoutDirty = true;
    DrawListElements();
}

void VerticalListContentPool::Clear()
{
    topRow.reset();
    rowsById.clear();
    shown.clear();
    // `rows` is already empty while the views are released, and the missing tops keep loops over
    // copies from binding these rows.
    for (const RowPtr& row : std::exchange(rows, {})) {
        row->Top.reset();
        ReleasePooledEntryView(*row);
    }
    RebuildLayoutAndDraw();
}

void VerticalListContentPool::ClearAndReset()
{
    // Views must be back in their pools before the pools are cleared.
    Clear();
    for (const auto& [id, type] : std::exchange(types, {}))
        type->Pool.Clear();
    scrolled = false;
    isLayoutDirty = false;
}

void VerticalListContentPool::Start()
{
    // Until then, insertions, rebuilds and jumps are recorded without creating any views.
    Scheduler::AfterFrames(1, [this] { BeginDrawing(); }).AddTo(Lifetime());
}

void VerticalListContentPool::BeginDrawing()
{
    Require<ScrollView>()->ValueChanged().Subscribe([this] { scrolled = true; }).AddTo(Lifetime());
    isDrawing = true;
    // Jumping first spares the views of rows that would never be seen.
    if (lastJumpedIndex > 0)
        JumpToIndex(lastJumpedIndex);
    DrawListElements();
}

void VerticalListContentPool::Update()
{
    if (isUsingDynamicElementHeights && MeasureNewRows())
        RebuildLayoutAndDraw();
    else if (std::exchange(scrolled, false))
        DrawListElements();
}

void VerticalListContentPool::Renumber(int from)
{
    for (int index = from; index < Count(); ++index)
        rows[static_cast<std::size_t>(index)]->Index = index;
}

/// Whether any height has changed.
bool VerticalListContentPool::MeasureNewRows()
{
    bool changed = false;
    for (const RowPtr& row : shown) {
        // The first pass marks a new row and the next reads its height. A measured row is not read
        // again, so later changes in the view's height go unnoticed here.
        if (row->Size == Row::Sizing::Default) {
            row->Size = Row::Sizing::Marked;
        } else if (row->Size == Row::Sizing::Marked && row->View) {
            row->Size = Row::Sizing::Measured;
            changed |= std::exchange(row->Height, row->View->Height()) != row->View->Height();
        }
    }
    return changed;
}

void VerticalListContentPool::DrawListElements()
{
    if (!isDrawing)
        return;

    // A list that has just shrunk may have left the view behind; it is about to spring back to its end.
    const double height = contentHeightWithPadding;
    const double offset = Require<ScrollView>()->Offset().Y;
    const double viewTop = offset > height ? height - Object().Height() : offset;
    // The margin above is a share of the content from the view's top to the end. With a height of
    // 1000, a view top of 200 and 10 percent it is 80, so rows reaching down to 120 or further
    // keep their views. There is no margin below.
    const double windowTop = viewTop - (height - viewTop) * PercentageAboveViewportBeforePool / 100;
    const double windowBottom = offset + Object().Height();
    const auto inWindow = [=](const RowPtr& row) {
        return row->Top && *row->Top <= windowBottom && *row->Top + row->Height >= windowTop;
    };

    // Releasing first lets the rows that come in take the views of those that have left. The handlers may
    // change the list, so the loops go over copies.
    for (const RowPtr& row : std::exchange(shown, {}))
        if (!inWindow(row))
            ReleasePooledEntryView(*row);
    shown.clear();
    for (const RowPtr& row : rows)
        if (inWindow(row))
            shown.push_back(row);

    // Rows are centred in the content, so a new width moves them even if their tops are unchanged.
    const bool resized = std::exchange(placedWidth, Content().Width()) != Content().Width();
    const bool moved = std::exchange(isLayoutDirty, false) || resized;
    bool bound = false;
    for (const RowPtr& row : std::vector(shown)) {
        // Both tests are repeated for each row, because an earlier handler may have removed it,
        // moved it or already had it bound by a nested draw.
        if (!row->View && inWindow(row)) {
            Bind(*row);
            bound = true;
        } else if (moved) {
            Place(*row);
        }
    }
    if (shown.empty())
        return;

    // `first` is a copy that outlives a removal by the handler. `topRow` is set before the call,
    // so a nested draw does not report the same row twice. With a margin, this row may lie above
    // the viewport.
    if (const RowPtr first = shown.front(); first->View && topRow != first->Index) {
        topRow = first->Index;
        if (first->Type->On.ReachedTop)
            first->Type->On.ReachedTop(first->UniqueId, first->Index, *first->View);
    }
    if (bound && SortChildTransforms)
        UpdateSiblingIndices();
}

void VerticalListContentPool::Bind(Row& row)
{
    row.View = row.Type->Pool.Get();
    row.View->SetName(row.UniqueId);
    // Placed before `Init`, so the handler finds the view already in position.
    Place(row);
    // The row lost its view between marking and measuring; the new view needs a frame of its own
    // to settle.
    if (row.Size == Row::Sizing::Marked)
        row.Size = Row::Sizing::Default;
    row.Type->On.Init(row.UniqueId, *row.View);
    // The handler may have given the view another width.
    Place(row);
}

void VerticalListContentPool::Place(const Row& row) const
{
    if (!row.View || !row.Top)
        return;
    // By the item's own coordinates, which keep their precision at the far end of a long list.
    row.View->SetProperty("x", static_cast<double>(Content().Width() - row.View->Width()) / 2);
    row.View->SetProperty("y", *row.Top);
}

void VerticalListContentPool::ReleasePooledEntryView(Row& row)
{
    // Emptying the handle first makes a second release of the same row do nothing.
    if (const Handle<SceneObject> view = std::exchange(row.View, {})) {
        row.Type->Pool.Release(view);
        view->SetName(row.Type->Id + "_FreeElement");
    }
}

void VerticalListContentPool::UpdateSiblingIndices() const
{
    // Numbers the views from the top down, skipping rows without one so that the indices have no
    // gaps.
    int index = 0;
    for (const RowPtr& row : shown)
        if (row->View)
            row->View->SetSiblingIndex(index++);
}

SceneObject& VerticalListContentPool::Content() const
{
    return *Require<ScrollView>()->Content();
}

void InitOnStart::Start()
{
    const auto list = Require<VerticalListContentPool>();
    // If the list is not drawing yet, this just records the target, and the rebuild gives the rows
    // their tops for the first draw.
    list->JumpToIndex(0);
    list->RebuildLayoutAndDraw();
}

} // namespace Tovrik
