/*
 * Fills the static colour table from two readers, one for the theme and one for the common bundle.
 * Plain colours are read first, because the hex texts are made from them further down; the other
 * groups do not depend on each other. Each run overwrites every entry that is not a constant, so
 * nothing of the previous theme is left once it completes.
 */
#include "ui/theme/TovrikColors.h"

#include "ui/theme/ThemeReader.h"

namespace Tovrik {
namespace {

// Keeps the first six digits and drops what follows, such as an alpha pair: "FF8000CC" becomes
// "#FF8000".
std::string Hex(Color color)
{
    return '#' + color.ToHex().substr(0, 6);
}

} // namespace

void TovrikColors::SetFromBundle(const ThemeReader& theme, const ThemeReader& common)
{
    // The chained assignments give a colour and its text twin the same value from one lookup.
    // `TimeHack` has no such twin.
    DisabledText = Disabled = theme.Color("Disabled");
    HighlightText = Highlight = theme.Color("Highlight");
    WarningText = Warning = theme.Color("Warning");
    SoftCurrencyText = SoftCurrency = theme.Color("Currency [Soft]");
    HardCurrencyText = HardCurrency = theme.Color("Currency [Hard]");
    TimeHack = theme.Color("Time Hack");
    // The texts are asset names and need not match the field: this resource is "PrimaryGenerator"
    // here, "Primary" among the text colours and "Primary Resource" among the containers. Renaming
    // a field must leave them alone.
    PrimaryResourceText = PrimaryResource = theme.Color("Currency [PrimaryGenerator]");

    SoftCurrencyTextColor = theme.TextColor("AzoBlackItalic Currency [Soft] Color Text");
    SoftCurrencyTextWhite = theme.TextColor("AzoBlackItalic Currency [Soft] White Text");
    HardCurrencyTextColor = theme.TextColor("AzoBlackItalic Currency [Hard] Color Text");
    HardCurrencyTextWhite = theme.TextColor("AzoBlackItalic Currency [Hard] White Text");
    PrimaryResourceTextColor = theme.TextColor("AzoBlackItalic Currency [Primary] Color Text");
    PrimaryResourceTextWhite = theme.TextColor("AzoBlackItalic Currency [Primary] White Text");
    DefaultRootTextWhite = theme.TextColor("AzoBlackItalic Root White Text");
    DefaultRootInactiveTextColor = theme.TextColor("AzoBlackItalic Root Inactive Color Text");
    RankTextWhite = theme.TextColor("AzoBlackItalic Rank White Text");
    RankTextColor = theme.TextColor("AzoBlackItalic Rank Color Text");
    GreenTextColor = theme.TextColor("AzoBlackItalic Green Color Text");
    GreenTextColorLarge = theme.TextColor("AzoBlackItalicLargeNumbers Green Color Text");
    GreenTextWhite = theme.TextColor("AzoBlackItalic Green White Text");
    // The epic and warning text colours come from the common bundle, not from the theme.
    // `WarningText` above is the theme's own, so the two warning colours can differ.
    EpicTextWhite = common.TextColor("AzoBlackItalic Rarity Epic White Text");
    EpicTextColor = common.TextColor("AzoBlackItalic Rarity Epic Color Text");
    WarningTextColor = common.TextColor("AzoBlackItalic Rarity Historic Color Text");
    HudTextWhite = theme.TextColor("AzoBlackItalic Hud White Text");
    TimeHackTextColor = theme.TextColor("AzoBlackItalic Time Warp Color Text");

    // Has to follow the plain colours, or the texts would show the previous theme. The default is
    // a constant, yet its text is also made only here.
    DefaultTextHex = Hex(DefaultText);
    DisabledTextHex = Hex(DisabledText);
    HighlightTextHex = Hex(HighlightText);
    WarningTextHex = Hex(WarningText);
    SoftCurrencyTextHex = Hex(SoftCurrencyText);
    HardCurrencyTextHex = Hex(HardCurrencyText);

    NeutralTriColor = theme.TriColor("Container [Neutral]");
    UpgradeTriColor = theme.TriColor("Container [Upgrade]");
    SoftCurrencyTriColor = theme.TriColor("Container [Soft Currency]");
    HardCurrencyTriColor = theme.TriColor("Container [Hard Currency]");
    PrimaryResourceTriColor = theme.TriColor("Container [Primary Resource]");
    HudNeutralTriColor = theme.TriColor("Container [Hud]");
    RootTriColor = theme.TriColor("Container [Root]");
    RankTriColor = theme.TriColor("Container [Rank]");

    SoftCurrencyButton = theme.Button("Soft Currency");
    HardCurrencyButton = theme.Button("Hard Currency");
    TimeHackButton = theme.Button("Time Hack");
}

} // namespace Tovrik
