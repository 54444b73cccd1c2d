#pragma once

#include "model/rewards/ResearcherModel.h"

namespace Tovrik {

class BalanceModel;
class Container;
class GameModel;
class IconService;
class Sprite;

/// Says in the player's language what a researcher does, and to what. There is one for each kind of effect.
class ResearcherDescriptionFormatterBase {
public:
    static constexpr const char* TARGET_TAG = "{target}";
    static constexpr const char* SINGLE_GEN_TARGET_SUFFIX = "single";
    static constexpr const char* DOUBLE_GEN_TARGET_SUFFIX = "double";
    static constexpr const char* INDUSTRY_TARGET_SUFFIX = "industry";
    static constexpr const char* GLOBAL_TARGET_SUFFIX = "global";
    static constexpr const char* EFFECT_ICON_AND_NAME_FORMAT = "<sprite name={0}> {1}";
    static constexpr const char* MISSING_PARSER_WARNING = "Description parser not implemented for: {0}";

    /// Binds the ten formatters, each under its kind.
    static void BindAll(Container& container);
    /// The running game's formatter for this researcher.
    static std::shared_ptr<const ResearcherDescriptionFormatterBase> For(const ResearcherModel& researcher);

    ResearcherDescriptionFormatterBase(std::shared_ptr<IconService> iconService,
                                       std::shared_ptr<GameModel> gameModel,
                                       std::shared_ptr<BalanceModel> balanceModel);
    virtual ~ResearcherDescriptionFormatterBase() = default;

    virtual Tovrik::ModType ModType() const = 0;
    std::string TokenPrefix() const;

    /// `MISSING_PARSER_WARNING` if the kind has no sentence for such targets. Throws `std::invalid_argument`
    /// for a researcher of another kind, and for a translation without its `TARGET_TAG`.
    std::string GetFormattedDescription(const ResearcherModel& researcher) const;
    std::string GetFlavorText(const ResearcherModel& researcher) const;
    std::shared_ptr<Sprite> GetTargetIcon(const ResearcherModel& researcher) const;
    virtual std::string GetTargetIconId(const ResearcherModel& researcher) const;
    virtual std::string GetTargetName(const ResearcherModel& researcher) const;
    /// With its icon.
    virtual std::string GetEffectName(const ResearcherModel& researcher) const;

protected:
    virtual std::string GetDescriptionForModType(const ResearcherModel& researcher) const;
    virtual std::string GetSingleTarget(const ResearcherModel& researcher, int index) const = 0;
    virtual bool HasIndustryDescription() const { return false; }
    virtual bool HasGlobalDescription() const { return false; }

    std::shared_ptr<IconService> iconService;
    std::shared_ptr<GameModel> gameModel;
    std::shared_ptr<BalanceModel> balanceModel;

private:
    std::string Describe(const char* suffix, const std::string& target) const;
};

struct ResearcherEffectModel {
    std::string CurrentEffect;
    std::string NextEffect;
    std::string EffectIcon;
};

namespace ResearcherEffectFormatting {

enum class EffectState { NotFound, InProgress, UpgradeReady };

inline constexpr const char* HOUR_SINGULAR_TOKEN = "time.hour.singular";
inline constexpr const char* HOUR_PLURAL_TOKEN = "time.hour.plural";
inline constexpr const char* EFFECT_ICON_FORMATTING = "<sprite name=\"{0}\"> ";
inline constexpr double POWER_LEVEL_NUMBER_FORMAT_THRESHOLD = 9999;

/// The power of this level and of the next: "x2.5", "5%" or "2 hours".
ResearcherEffectModel GetFormattedEffect(const ResearcherModel& researcher, bool includeModTypeName);
/// One power of a researcher of this kind, as `GetFormattedEffect` writes it.
std::string GetFormattedPower(ModType type, double power);
std::string GetFormattedIcon(const ResearcherModel& researcher);
/// Whether powers of this kind are shown as percentages.
bool IsPercentage(ModType type);
/// Up to 15 significant digits, ungrouped, in the player's culture.
std::string GeneralNumber(double value);

} // namespace ResearcherEffectFormatting

namespace ResearchEffectIconUtility {

/// Empty for the kind that pays a resource, which shows that resource's icon.
std::string GetIconId(ModType type);

} // namespace ResearchEffectIconUtility

namespace ResearcherConstants {

inline constexpr const char* CARD_ICON_ID = "card";

/// The player counts levels from 1.
std::string GetFormattedLevelText(const ResearcherModel& researcher);
std::string GetFormattedRankText(int rank);
std::string GetRarityName(Rarity rarity);
/// For `GachaResourcePayoutMultiplier` it has a place for the resource's name.
std::string GetResearcherModTypeTranslation(ModType type);
/// The same with that place filled.
std::string GetResearcherModTypeTranslation(const ResearcherModel& researcher);
std::string GetResearcherModTypeDescription(ModType type);
/// How many more cards the next level takes; empty if none.
std::string GetCopiesToPromotionText(int missing);
bool RarityHasFireEffect(Rarity rarity);

} // namespace ResearcherConstants
} // namespace Tovrik
