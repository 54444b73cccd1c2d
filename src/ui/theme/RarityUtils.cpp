/*
 * Keeps one table of looks per rarity, shared by the whole program. SetFromBundle builds the asset
 * names and reads the looks from two readers, and the getters then answer from the table through
 * LooksOf. Rarities without an entry get the shared placeholder looks, which stay clear and null
 * until the first SetFromBundle.
 */
#include "ui/theme/RarityUtils.h"

#include "ui/theme/ThemeReader.h"

namespace Tovrik {
namespace {

/// How the assets of a rarity are named. The names are keys and do not all match the rarity's own.
struct AssetNames {
    Tovrik::Rarity Rarity;
    // Chooses the reader: the theme's if true, the common one if false.
    bool Themed;
    std::string Color;
    std::string Text;
    std::string Fire;
};

// Epic, for example, reads its colour from "Rarity [Legendary]" but its fire from "Fire [Epic]",
// while the assets called "Epic" belong to Event. Do not even the names out without renaming the
// assets.
const AssetNames ASSET_NAMES[]{
    {Rarity::None, false, "None", "", ""},
    {Rarity::Common, false, "Common", "Common", ""},
    {Rarity::Rare, false, "Rare", "Rare", "Fire [Rare]"},
    {Rarity::Epic, false, "Legendary", "Legendary", "Fire [Epic]"},
    {Rarity::Supreme, false, "Historic", "Historic", "Fire [Supreme]"},
    {Rarity::Event, false, "Epic", "Epic", "Fire [Event]"},
    {Rarity::LteCommon, true, "LteCommon", "LTECommon", ""},
    {Rarity::LteRare, true, "LteRare", "LTERare", "Fire [LteRare]"},
};
constexpr const char* NO_RARITY_TEXT = "replace";

struct Looks {
    Tovrik::Color Color = Tovrik::Color::Clear();
    TextColorPtr ColorFace;
    TextColorPtr WhiteFace;
    TriColorPtr TriColor;
    AnimatedColorPtr Fire;
};

std::map<Rarity, Looks> table;
Looks missing;

// Searches with find, because operator[] would add an empty entry for an unknown rarity and hide
// the placeholder.
const Looks& LooksOf(Rarity rarity)
{
    const auto found = table.find(rarity);
    return found == table.end() ? missing : found->second;
}

} // namespace

void RarityUtils::SetFromBundle(const ThemeReader& common, const ThemeReader& theme)
{
    const MissingThemeAssets& lacking = theme.Missing;
    missing = {lacking.Color, lacking.TextColor, lacking.TextColor, lacking.TriColor, lacking.AnimatedColor};
    for (const AssetNames& names : ASSET_NAMES) {
        const ThemeReader& reader = names.Themed ? theme : common;
        const auto text = [&](const std::string& face) {
            return names.Text.empty() ? theme.TextColor(NO_RARITY_TEXT)
                                      : reader.TextColor("AzoBlackItalic Rarity " + names.Text + face);
        };
        // The order must match the fields of Looks. LteRare reads "Rarity [LteRare]" and
        // "AzoBlackItalic Rarity LTERare Color Text" from the theme. Entries are overwritten, so a
        // new theme can be loaded over an old one.
        table[names.Rarity] = {reader.Color("Rarity [" + names.Color + "]"), text(" Color Text"),
                               text(" White Text"), reader.TriColor("Container [Rarity " + names.Color + "]"),
                               reader.AnimatedColor(names.Fire)};
    }
}

Color RarityUtils::GetColor(Rarity rarity)
{
    return LooksOf(rarity).Color;
}

TextColorPtr RarityUtils::GetTextColor(Rarity rarity, bool coloredFace)
{
    // The result is a copy of the pointer, so a caller that holds it keeps the old look after
    // another theme is loaded and has to ask again.
    return coloredFace ? LooksOf(rarity).ColorFace : LooksOf(rarity).WhiteFace;
}

TriColorPtr RarityUtils::GetTriColor(Rarity rarity)
{
    return LooksOf(rarity).TriColor;
}

AnimatedColorPtr RarityUtils::GetFireColor(Rarity rarity)
{
    return LooksOf(rarity).Fire;
}

} // namespace Tovrik
