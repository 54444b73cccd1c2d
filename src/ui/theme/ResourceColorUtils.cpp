/*
 * Picks container, text and plain colours for a resource id. SetFromBundle and SetCommon fill one
 * shared table of families, and the getters let FamilyOf choose a family and then take the part
 * they need. The choice depends on the active balance as well as on the id, so the same id can
 * look different after the balance changes. Animated colours take a shorter way and know just two
 * cases.
 */
#include "ui/theme/ResourceColorUtils.h"

#include "model/BalanceModel.h"
#include "model/UniverseModel.h"
#include "model/economy/ExperimentModel.h"
#include "model/economy/IndustryModel.h"
#include "model/economy/ResourceModel.h"
#include "ui/theme/ThemeReader.h"

namespace Tovrik {
namespace {

constexpr const char* TIME_WARP_CURRENCY = "TH";

struct Faces {
    // White comes first, and the brace lists in ReadFaces and SetFromBundle rely on that order.
    TextColorPtr White;
    TextColorPtr Colored;
};

/// The looks of one kind of resource.
struct Family {
    TriColorPtr TriColor;
    Tovrik::Color Color = Tovrik::Color::Clear();
    Faces Text;
};

struct Table {
    Family Default;
    Family HardCurrency;
    Family SoftCurrency;
    Family PrimaryGenerator;
    Family Trophy;
    Family TimeWarp;
    Family SpecOps;
    /// The town's science, which keeps its text colours when it is won in an event.
    Family EvergreenSoftCurrency;
    AnimatedColorPtr SoftCurrencyAnimated;
    AnimatedColorPtr PrimaryGeneratorAnimated;
} table;

// What the caller is after. FamilyOf needs to know, since two of its rules do not hold for every
// look.
enum class Look { TriColor, Text, Color };

Faces ReadFaces(const ThemeReader& reader, const std::string& name)
{
    return {reader.TextColor("AzoBlackItalic " + name + " White Text"),
            reader.TextColor("AzoBlackItalic " + name + " Color Text")};
}

// An empty balance stands in while none is active, so callers need no null check. Use the
// reference at once and do not keep it, as the active balance can be replaced.
const BalanceModel& ActiveBalance()
{
    static const BalanceModel none;
    const auto& active = UniverseModel::Instance()->ActiveBalance;
    return active ? *active : none;
}

bool IsIndustryResource(const std::string& id)
{
    return std::ranges::any_of(*ActiveBalance().IndustryCollection, [&](const auto& industry) {
        // Industries without a primary resource are passed over.
        return industry->PrimaryResource && industry->PrimaryResource->Id == id;
    });
}

/// The first rule that fits wins.
const Family& FamilyOf(const std::string& id, Look look)
{
    const MiscBalance& misc = ActiveBalance().MiscBalance;
    if (id == ResourceConstants::GOLD_ID)
        return table.HardCurrency;
    // The name of a reward type serves as an id here and counts as a time warp.
    if (id == EnumName(ExperimentModel::ERewardType::ResourceSurge))
        return table.TimeWarp;
    // Comes before the scientist rule: while scientists are the active soft currency, they get the
    // theme's looks, and the evergreen text colours apply only under another balance.
    if (id == misc.SoftCurrencyId)
        return table.SoftCurrency;
    if (id == misc.PrimaryGeneratorId || id == misc.PrimaryResourceId)
        return table.PrimaryGenerator;
    // For text alone, as this family has no other looks filled in. Asked for another look, a
    // scientist goes on to the rules below.
    if (id == ResourceConstants::SCIENTIST && look == Look::Text)
        return table.EvergreenSoftCurrency;
    if (id == ResourceConstants::TROPHY)
        return table.Trophy;
    if (id == ResourceConstants::SPECOPS_RESOURCE_ID)
        return table.SpecOps;
    const auto resource = Resources::TryGet(id);
    // Plain colour is left out, so a resource with this currency code falls through to the last
    // rule when its colour is asked for.
    if (resource && resource->CurrencyCode == TIME_WARP_CURRENCY && look != Look::Color)
        return table.TimeWarp;
    // The primary resources of industries share the time warp's looks. Anything else gets the
    // placeholders.
    return IsIndustryResource(id) ? table.TimeWarp : table.Default;
}

} // namespace

void ResourceColorUtils::SetFromBundle(const ThemeReader& theme)
{
    const MissingThemeAssets& missing = theme.Missing;
    // The missing text colour fills both faces, so an unknown id still gets an answer for either.
    table.Default = {missing.TriColor, missing.Color, {missing.TextColor, missing.TextColor}};
    table.HardCurrency = {theme.TriColor("Container [Hard Currency]"), theme.Color("Currency [Hard]"),
                          ReadFaces(theme, "Currency [Hard]")};
    table.SoftCurrency = {theme.TriColor("Container [Soft Currency]"), theme.Color("Currency [Soft]"),
                          ReadFaces(theme, "Currency [Soft]")};
    table.PrimaryGenerator = {theme.TriColor("Container [Primary Resource]"),
                              theme.Color("Currency [PrimaryGenerator]"),
                              ReadFaces(theme, "Currency [Primary]")};
    // Trophies have a container of their own but borrow colour and text from the primary
    // generator, which must have been read by now. SpecOps below depends on the soft currency's
    // text in the same way.
    table.Trophy = {theme.TriColor("Container [Primary]"), table.PrimaryGenerator.Color,
                    table.PrimaryGenerator.Text};
    table.TimeWarp = {theme.TriColor("Container [Time Hack]"), theme.Color("Time Hack"),
                      ReadFaces(theme, "Time Warp")};
    table.SpecOps = {theme.TriColor("Container [Rank]"), theme.Color("Rank"), table.SoftCurrency.Text};
    table.SoftCurrencyAnimated = theme.AnimatedColor("Electricity [Soft Currency]");
    table.PrimaryGeneratorAnimated = theme.AnimatedColor("Electricity [Generator Run]");
}

void ResourceColorUtils::SetCommon(const ThemeReader& common)
{
    // Sets the text faces and nothing else. SetFromBundle leaves this family alone, so it survives
    // a change of theme.
    table.EvergreenSoftCurrency.Text = ReadFaces(common, "Evergreen Currency [Soft]");
}

TriColorPtr ResourceColorUtils::GetTriColorForResourceId(const std::string& resourceId)
{
    return FamilyOf(resourceId, Look::TriColor).TriColor;
}

TextColorPtr ResourceColorUtils::GetThemedTextColorForResourceId(const std::string& resourceId,
                                                                 bool coloredFace)
{
    const Faces& faces = FamilyOf(resourceId, Look::Text).Text;
    return coloredFace ? faces.Colored : faces.White;
}

Color ResourceColorUtils::GetColorForResourceId(const std::string& resourceId)
{
    return FamilyOf(resourceId, Look::Color).Color;
}

AnimatedColorPtr ResourceColorUtils::GetAnimatedColorForResourceId(const std::string& resourceId)
{
    // Does not ask FamilyOf: every id but the active soft currency, gold included, gets the
    // generator's animation.
    return resourceId == ActiveBalance().MiscBalance.SoftCurrencyId ? table.SoftCurrencyAnimated
                                                                    : table.PrimaryGeneratorAnimated;
}

} // namespace Tovrik
