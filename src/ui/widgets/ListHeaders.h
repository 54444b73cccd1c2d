#pragma once

#include "engine/widgets/Label.h"

#include <string>
#include <vector>

namespace Tovrik {

/// The heading of a section of a list, by whose id the list can be scrolled to it.
class ListHeader final : public Component {
public:
    Setting<std::string> Id{this, "headerId"};
    OptionalRef<Label> Lbl_Title{this, "lbl_Title"};
    Setting<std::string> LocalizationToken{this, "localizationToken"};

private:
    void Start() override;
};

/// A bar above a list that repeats the lowest enabled sub-header to have scrolled up to it, and hides while
/// there is none.
class ListSectionHeaderView final : public Component {
public:
    static constexpr double UPDATE_FREQUENCY_SEC = 0.033;

    /// Only the first sub-header of the list is enabled by being added. Those of the template all are.
    void AddSubHeader(const Handle<Label>& subHeader);
    void RemoveSubHeader(const Handle<Label>& subHeader);
    void SetSubHeaderEnabled(const Handle<Label>& subHeader, bool enabled);
    /// Enables the first sub-header and no other.
    void ResetSorting();
    void UpdateHeader(const Handle<Label>& subHeader);

private:
    struct Section {
        Handle<Label> SubHeader;
        bool Enabled = true;
    };

    void OnCreated() override;
    void Start() override;
    void Poll();

    Refs<Label> subHeaders{this, "subHeaders"};
    Ref<Label> targetText{this, "targetText"};
    std::vector<Section> sections;
    Handle<Label> currentHeaderText;
};

/// A bar that names the section whose body lies under it: the gap from one sub-header down to the next.
class RichText_StickyHeaderView final : public Component {
public:
    static constexpr double UPDATE_FREQUENCY_SEC = 0.05;

    void UpdateHeader(const Handle<Label>& subHeader);
    /// Whether the bottom or the top edge of the corners lies in the region, its bounds included.
    static bool CheckCornersInRegion(float top, float bottom, const Corners& corners);

private:
    void OnCreated() override;
    void Start() override;
    void Poll();

    Refs<Label> subHeaders{this, "subHeaders"};
    Ref<Label> targetText{this, "targetText"};
    Handle<Label> currentHeaderText;
};

} // namespace Tovrik
