#pragma once

#include "engine/Component.h"
#include "engine/Template.h"
#include "engine/widgets/ScrollView.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Tovrik {

/// `Static` rows keep their template's height. Once a list has a `Dynamic` type, every row of it is measured
/// after it has first been shown.
enum class HeightSizingType { Static = 0, Dynamic = 1 };

struct ElementSizing {
    Tovrik::HeightSizingType HeightSizingType = Tovrik::HeightSizingType::Static;
    /// The least that a dynamic row is taken to need until it has been measured.
    float MinHeight = 0;
};

/// A long list of rows of several kinds, of which only those in sight have a view. Attach it to a
/// `ScrollView` whose content is a plain item, or use the kit's `VirtualList`.
///
/// A row's template gives its own size (`width: parent.width` fills the list) and is centred. Views are
/// handed from row to row, so the initialisation handler must set all that a view shows. A wrong id throws
/// `std::invalid_argument` and changes nothing.
class VerticalListContentPool final : public Component {
public:
    Setting<float> Spacing{this, "spacing"};
    Setting<float> PaddingTop{this, "paddingTop"};
    Setting<float> PaddingBottom{this, "paddingBottom"};
    /// Keeps the views in the order of their rows, so that later rows draw over earlier ones.
    Setting<bool> SortChildTransforms{this, "sortChildTransforms", true};
    /// How far above the view rows keep their views, as a percentage of the list from there on down.
    Setting<float> PercentageAboveViewportBeforePool{this, "percentageAboveViewportBeforePool"};

    /// `T` is a component on the template's root. `init` runs each time a view is given to a row, `created`
    /// once for each new view, and `reachedTop` when a row of this type becomes the first one in sight.
    template <class T>
    void
    RegisterChildType(const std::string& typeId, const Template& source, ElementSizing sizing,
                      std::function<void(const std::string& uniqueId, T& view)> init,
                      std::function<void(T& view)> created = {},
                      std::function<void(const std::string& uniqueId, int index, T& view)> reachedTop = {},
                      bool toggleActiveState = true)
    {
        Handlers handlers;
        handlers.Init = [init](const std::string& id, SceneObject& view) { init(id, *view.Require<T>()); };
        if (created)
            handlers.Created = [created](SceneObject& view) { created(*view.Require<T>()); };
        if (reachedTop)
            handlers.ReachedTop = [reachedTop](const std::string& id, int index, SceneObject& view) {
                reachedTop(id, index, *view.Require<T>());
            };
        RegisterType(typeId, source, sizing, std::move(handlers), toggleActiveState);
    }

    /// Without `forceRebuildLayout` the change shows at the next rebuild; use it for all but the last of
    /// many.
    void AddChild(const std::string& uniqueId, const std::string& typeId, bool forceRebuildLayout = true);
    /// An index beyond the end appends.
    void InsertChild(const std::string& uniqueId, const std::string& typeId, int index,
                     bool forceRebuildLayout = true);
    void RemoveChild(const std::string& uniqueId, bool forceRebuildLayout = true);
    /// -1 if there is no such row.
    int GetChildIndex(const std::string& uniqueId) const;
    int Count() const { return static_cast<int>(rows.size()); }

    /// Brings the row to the top, or as near as the list's end allows, then scrolls back up by the offset (a
    /// share of the whole way). A jump before the first drawing is made then, without its offset.
    void JumpToIndex(int index, float normalizedOffset = 0);
    void RebuildLayoutAndDraw();

    /// Removes the rows; the types and their views stay.
    void Clear();
    /// Also destroys the views and forgets the types.
    void ClearAndReset();

private:
    struct Handlers {
        std::function<void(const std::string&, SceneObject&)> Init;
        std::function<void(SceneObject&)> Created;
        std::function<void(const std::string&, int, SceneObject&)> ReachedTop;
    };
    struct RowType;
    struct Row;
    using RowPtr = std::shared_ptr<Row>;

    void Start() override;
    void Update() override;

    void RegisterType(const std::string& typeId, const Template& source, ElementSizing sizing,
                      Handlers handlers, bool toggleActiveState);
    void BeginDrawing();
    void Renumber(int from);
    bool MeasureNewRows();
    void DrawListElements();
    void Bind(Row& row);
    void Place(const Row& row) const;
    void ReleasePooledEntryView(Row& row);
    void UpdateSiblingIndices() const;
    SceneObject& Content() const;

    std::map<std::string, std::shared_ptr<RowType>> types;
    std::unordered_map<std::string, RowPtr> rowsById;
    std::vector<RowPtr> rows;
    /// The rows that have a view, from the top down.
    std::vector<RowPtr> shown;
    std::optional<int> topRow;
    double contentHeightWithPadding = 1;
    /// The width for which the views were last centred.
    float placedWidth = 0;
    int lastJumpedIndex = -1;
    bool isDrawing = false;
    bool isLayoutDirty = false;
    bool scrolled = false;
    bool isUsingDynamicElementHeights = false;
};

/// Shows the list on its object afresh, from its first row, when it starts.
class InitOnStart final : public Component {
    void Start() override;
};

} // namespace Tovrik
