/*
 * Keeps one table of theme colours for the whole program, in static members that can be read
 * without an object or a call to the theme service. `SetFromBundle` replaces the values in place
 * and tells nobody, so code that has copied a colour or a hex text must read it again after a
 * change of theme. The members are inline, so each is a single variable however many sources
 * include the header.
 */
#pragma once

#include "ui/theme/ThemeAssets.h"

namespace Tovrik {

// Used only by reference here, so a declaration is enough and users of the table need not include
// the reader.
struct ThemeReader;

/// The theme's colours by their meaning. The table is empty until the first theme is loaded, and keeps
/// that theme's values until the next one is.
struct TovrikColors {
    // Both parameters have the same type, so the compiler accepts them in the wrong order; the
    // theme comes first.
    static void SetFromBundle(const ThemeReader& theme, const ThemeReader& common);

    // The same in each theme: a constant that loading does not touch.
    static constexpr Color Default = Color::White();
    static inline Color Disabled = Color::Clear();
    static inline Color Highlight = Color::Clear();
    static inline Color Warning = Color::Clear();
    static inline Color SoftCurrency = Color::Clear();
    static inline Color HardCurrency = Color::Clear();
    static inline Color TimeHack = Color::Clear();
    static inline Color PrimaryResource = Color::Clear();

    static constexpr Color DefaultText = Default;
    // A variable of its own, not an alias of `Disabled`. Loading gives both the same value, but a
    // later change to one does not reach the other.
    static inline Color DisabledText = Color::Clear();
    static inline Color HighlightText = Color::Clear();
    static inline Color WarningText = Color::Clear();
    static inline Color SoftCurrencyText = Color::Clear();
    static inline Color HardCurrencyText = Color::Clear();
    static inline Color PrimaryResourceText = Color::Clear();

    /// "#RRGGBB", for `<color>` tags.
    static inline std::string DefaultTextHex;
    // Made from `DisabledText` during loading; setting that colour elsewhere leaves this text as
    // it was.
    static inline std::string DisabledTextHex;
    static inline std::string HighlightTextHex;
    static inline std::string WarningTextHex;
    static inline std::string SoftCurrencyTextHex;
    static inline std::string HardCurrencyTextHex;

    // The pointers from here on hold no asset until the first load, so they must not be
    // dereferenced earlier.
    static inline TriColorPtr NeutralTriColor;
    static inline TriColorPtr UpgradeTriColor;
    static inline TriColorPtr SoftCurrencyTriColor;
    static inline TriColorPtr HardCurrencyTriColor;
    static inline TriColorPtr PrimaryResourceTriColor;
    static inline TriColorPtr HudNeutralTriColor;
    static inline TriColorPtr RootTriColor;
    static inline TriColorPtr RankTriColor;

    static inline ButtonThemePtr SoftCurrencyButton;
    static inline ButtonThemePtr HardCurrencyButton;
    static inline ButtonThemePtr TimeHackButton;

    /// A "Color" text has a coloured face; a "White" one has a white face in a coloured outline.
    static inline TextColorPtr SoftCurrencyTextColor;
    static inline TextColorPtr SoftCurrencyTextWhite;
    static inline TextColorPtr HardCurrencyTextColor;
    static inline TextColorPtr HardCurrencyTextWhite;
    static inline TextColorPtr PrimaryResourceTextColor;
    static inline TextColorPtr PrimaryResourceTextWhite;
    static inline TextColorPtr DefaultRootTextWhite;
    static inline TextColorPtr DefaultRootInactiveTextColor;
    static inline TextColorPtr RankTextWhite;
    static inline TextColorPtr RankTextColor;
    static inline TextColorPtr GreenTextColor;
    // Comes from a separate "LargeNumbers" asset, and is not a scaled `GreenTextColor`.
    static inline TextColorPtr GreenTextColorLarge;
    static inline TextColorPtr GreenTextWhite;
    static inline TextColorPtr EpicTextWhite;
    static inline TextColorPtr EpicTextColor;
    static inline TextColorPtr WarningTextColor;
    static inline TextColorPtr HudTextWhite;
    static inline TextColorPtr TimeHackTextColor;
};

} // namespace Tovrik
