#pragma once

#include "content/ContentTree.h"

namespace Tovrik::Content {

/// Expands the shorthands that JSON records may use, so that the game reads plain values:
/// a palette colour ("$amber", "$amber/80", "$evergreen.amber"), and a table's "@art" or "@audio"
/// member, which stands for an entry for every file of the folders it lists.
class RecordExpander {
public:
    using Palette = std::map<std::string, std::string>;

    RecordExpander(const ContentTree& tree, Problems& problems) : tree(tree), problems(problems) {}

    /// The colours by name of each folder of `themes/`; the packaged palette has the empty name.
    std::map<std::string, Palette> Palettes;

    /// `theme` names the palette that a colour without a theme of its own comes from.
    Json Expand(const Json& value, const std::string& theme, const std::string& file) const;

private:
    std::string Color(const std::string& reference, const std::string& theme, const std::string& file) const;
    void AddFolders(Json& table, const std::string& top, const Json& folders, const std::string& file) const;

    const ContentTree& tree;
    Problems& problems;
};

} // namespace Tovrik::Content
