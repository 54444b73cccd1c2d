#include "rewards/researchers/ResearcherDescriptions.h"

#include "core/NumberFormat.h"
#include "economy/IndustryConstants.h"
#include "engine/Scenes.h"
#include "engine/TextCase.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/economy/GeneratorModel.h"
#include "runtime/Container.h"
#include "ui/localization/LocalizationService.h"
#include "ui/theme/IconService.h"

#include <fmt/format.h>

namespace Tovrik {
namespace {

using Formatter = ResearcherDescriptionFormatterBase;

constexpr const char* MULTI_INDUSTRY_ICON = "multi-industry";

std::string KindName(ModType type)
{
    return ToLower(EnumName(type));
}

std::string EffectIconId(const ResearcherModel& researcher)
{
    return researcher.ModType == ModType::GachaResourcePayoutMultiplier
               ? researcher.ModDataValues.at(0)
               : ResearchEffectIconUtility::GetIconId(researcher.ModType);
}

template <ModType KIND>
class FormatterOf : public Formatter {
public:
    using Formatter::Formatter;
    Tovrik::ModType ModType() const override { return KIND; }
};

/// A generator goes by the name of what it produces.
template <ModType KIND>
class GeneratorFormatter : public FormatterOf<KIND> {
public:
    using FormatterOf<KIND>::FormatterOf;

private:
    bool HasIndustryDescription() const override { return true; }
    bool HasGlobalDescription() const override { return true; }
    std::string GetSingleTarget(const ResearcherModel& researcher, int) const override
    {
        return this->gameModel->GeneratorCollection->Get(researcher.TargetIds.at(0))
            ->Generate.Resource->Plural;
    }
};

using GenPayoutMult = GeneratorFormatter<ModType::GeneratorPayoutMultiplier>;
using GenCostReduce = GeneratorFormatter<ModType::GeneratorCostReduction>;
using GenCritChance = GeneratorFormatter<ModType::GeneratorCritChance>;
using GenCritPowerMult = GeneratorFormatter<ModType::GeneratorCritPowerMult>;

class GenSpeedMult final : public GeneratorFormatter<ModType::GeneratorSpeedMultiplier> {
public:
    using GeneratorFormatter::GeneratorFormatter;

private:
    std::string GetTargetIconId(const ResearcherModel& researcher) const override
    {
        return researcher.TargetIndustries.size() == 1 ? researcher.TargetIndustries[0]
                                                       : Formatter::GetTargetIconId(researcher);
    }
};

class GenManagerSpeed final : public GeneratorFormatter<ModType::GenManagerAndSpeedMult> {
public:
    using GeneratorFormatter::GeneratorFormatter;

private:
    bool HasIndustryDescription() const override { return false; }
    bool HasGlobalDescription() const override { return false; }
    std::string GetTargetIconId(const ResearcherModel& researcher) const override
    {
        return researcher.TargetIds.at(0);
    }
};

class TradePayoutMult final : public FormatterOf<ModType::TradePayoutMultiplier> {
public:
    using FormatterOf::FormatterOf;

private:
    bool HasGlobalDescription() const override { return true; }
    std::string GetSingleTarget(const ResearcherModel& researcher, int) const override
    {
        return Resources::Get(researcher.TargetIds.at(0))->Plural;
    }
    std::string GetTargetIconId(const ResearcherModel& researcher) const override
    {
        return researcher.TargetIds.size() > 1 ? MULTI_INDUSTRY_ICON : researcher.TargetIds.at(0);
    }
    std::string GetTargetName(const ResearcherModel& researcher) const override
    {
        return researcher.TargetIds.size() > 1 ? IndustryConstants::GetAllIndustriesTranslation()
                                               : GetSingleTarget(researcher, 0);
    }
};

template <ModType KIND>
class GachaFormatter : public FormatterOf<KIND> {
public:
    using FormatterOf<KIND>::FormatterOf;

protected:
    std::string GetSingleTarget(const ResearcherModel& researcher, int index) const override
    {
        return Translate(Format("gacha.{0}.name", researcher.TargetIds.at(index)));
    }
};

class GachaSciencePayoutMult final : public GachaFormatter<ModType::GachaSciencePayoutMultiplier> {
public:
    using GachaFormatter::GachaFormatter;

private:
    std::string GetTargetIconId(const ResearcherModel&) const override
    {
        return balanceModel->MiscBalance.SoftCurrencyId;
    }
};

class GachaCardsPayoutMult final : public GachaFormatter<ModType::GachaCardsPayoutMultiplier> {
public:
    using GachaFormatter::GachaFormatter;

private:
    std::string GetTargetIconId(const ResearcherModel&) const override
    {
        return ResearcherConstants::CARD_ICON_ID;
    }
    std::string GetTargetName(const ResearcherModel& researcher) const override
    {
        return TranslateFormat("gachacardspayoutmultiplier.reward.title", GetSingleTarget(researcher, 0));
    }
};

/// Such a researcher always names two capsules.
class GachaResourcePayoutMult final : public GachaFormatter<ModType::GachaResourcePayoutMultiplier> {
public:
    using GachaFormatter::GachaFormatter;

private:
    std::string GetTargetIconId(const ResearcherModel& researcher) const override
    {
        return researcher.ModDataValues.at(0);
    }
    std::string GetTargetName(const ResearcherModel& researcher) const override
    {
        return TranslateFormat("gacharesourcepayoutmultiplier.reward.title", GetSingleTarget(researcher, 0),
                               GetSingleTarget(researcher, 1));
    }
    std::string GetDescriptionForModType(const ResearcherModel& researcher) const override
    {
        return TranslateFormat(TokenPrefix() + DOUBLE_GEN_TARGET_SUFFIX, GetSingleTarget(researcher, 0),
                               GetSingleTarget(researcher, 1),
                               Translate(Format("resource.{0}.plural", researcher.ModDataValues.at(0))));
    }
};

} // namespace

void Formatter::BindAll(Container& container)
{
    using enum Tovrik::ModType;
    container.Singleton<Formatter, GenCostReduce>(GeneratorCostReduction);
    container.Singleton<Formatter, GenCritChance>(GeneratorCritChance);
    container.Singleton<Formatter, GenCritPowerMult>(GeneratorCritPowerMult);
    container.Singleton<Formatter, GenSpeedMult>(GeneratorSpeedMultiplier);
    container.Singleton<Formatter, TradePayoutMult>(TradePayoutMultiplier);
    container.Singleton<Formatter, GenManagerSpeed>(GenManagerAndSpeedMult);
    container.Singleton<Formatter, GenPayoutMult>(GeneratorPayoutMultiplier);
    container.Singleton<Formatter, GachaSciencePayoutMult>(GachaSciencePayoutMultiplier);
    container.Singleton<Formatter, GachaCardsPayoutMult>(GachaCardsPayoutMultiplier);
    container.Singleton<Formatter, GachaResourcePayoutMult>(GachaResourcePayoutMultiplier);
}

std::shared_ptr<const Formatter> Formatter::For(const ResearcherModel& researcher)
{
    return Scenes::CurrentContainer().Resolve<Formatter>(researcher.ModType);
}

Formatter::ResearcherDescriptionFormatterBase(std::shared_ptr<IconService> iconService,
                                              std::shared_ptr<GameModel> gameModel,
                                              std::shared_ptr<BalanceModel> balanceModel)
    : iconService(std::move(iconService)), gameModel(std::move(gameModel)),
      balanceModel(std::move(balanceModel))
{}

std::string Formatter::TokenPrefix() const
{
    return "researcher." + KindName(ModType()) + ".";
}

std::string Formatter::GetFormattedDescription(const ResearcherModel& researcher) const
{
    if (researcher.ModType != ModType())
        throw std::invalid_argument(
            Format("Researcher with Id: [{0}] has incorrect GeneratorModType [{1}] (expected [{2}]).",
                   researcher.Id, EnumName(researcher.ModType), EnumName(ModType())));
    return GetDescriptionForModType(researcher);
}

std::string Formatter::GetDescriptionForModType(const ResearcherModel& researcher) const
{
    if (researcher.TargetIds.size() == 1)
        return Describe(SINGLE_GEN_TARGET_SUFFIX, GetSingleTarget(researcher, 0));
    const bool oneIndustry = researcher.TargetIndustries.size() == 1;
    if (oneIndustry && HasIndustryDescription())
        return Describe(INDUSTRY_TARGET_SUFFIX, Translate(researcher.TargetIndustries[0]));
    if (!oneIndustry && HasGlobalDescription())
        return Translate(TokenPrefix() + GLOBAL_TARGET_SUFFIX);
    return Format(MISSING_PARSER_WARNING, EnumName(ModType()));
}

std::string Formatter::Describe(const char* suffix, const std::string& target) const
{
    const std::string token = TokenPrefix() + suffix;
    std::string text = Translate(token);
    const std::string_view tag = TARGET_TAG;
    std::size_t at = text.find(tag);
    if (at == std::string::npos && LocalizationService::Instance()->HasToken(token))
        throw std::invalid_argument("Unformatted translation for token [" + std::string(suffix) + "] ([" +
                                    text + "]) missing target tag [{target}]).");
    for (; at != std::string::npos; at = text.find(tag, at + target.size()))
        text.replace(at, tag.size(), target);
    return text;
}

std::string Formatter::GetFlavorText(const ResearcherModel& researcher) const
{
    return '"' + Translate(Format("researcher.{0}.flavor", researcher.Id)) + '"';
}

std::shared_ptr<Sprite> Formatter::GetTargetIcon(const ResearcherModel& researcher) const
{
    return iconService->GetIcon(std::string_view(GetTargetIconId(researcher)));
}

std::string Formatter::GetTargetIconId(const ResearcherModel& researcher) const
{
    if (researcher.TargetIndustries.size() > 1)
        return MULTI_INDUSTRY_ICON;
    if (researcher.TargetIndustries.size() == 1 && researcher.TargetIds.size() > 1)
        return researcher.TargetIndustries[0];
    return researcher.TargetIds.at(0);
}

std::string Formatter::GetTargetName(const ResearcherModel& researcher) const
{
    if (researcher.TargetIndustries.size() > 1)
        return IndustryConstants::GetAllIndustriesTranslation();
    if (researcher.TargetIndustries.size() == 1 && researcher.TargetIds.size() > 1)
        return IndustryConstants::GetTranslatedIndustryName(researcher.TargetIndustries[0], true);
    return GetSingleTarget(researcher, 0);
}

std::string Formatter::GetEffectName(const ResearcherModel& researcher) const
{
    return Format(EFFECT_ICON_AND_NAME_FORMAT, EffectIconId(researcher),
                  ResearcherConstants::GetResearcherModTypeTranslation(researcher));
}

namespace ResearcherEffectFormatting {

std::string GetFormattedPower(ModType type, double power)
{
    const double value = IsPercentage(type) ? power * 100 : power;
    const std::string number = value > POWER_LEVEL_NUMBER_FORMAT_THRESHOLD
                                   ? NumberFormat::Convert(value, POWER_LEVEL_NUMBER_FORMAT_THRESHOLD)
                                   : GeneralNumber(value);
    if (IsPercentage(type))
        return number + "%";
    if (type == ModType::GachaResourcePayoutMultiplier)
        return number + " " + Translate(value == 1 ? HOUR_SINGULAR_TOKEN : HOUR_PLURAL_TOKEN);
    return "x" + number;
}

ResearcherEffectModel GetFormattedEffect(const ResearcherModel& researcher, bool includeModTypeName)
{
    const std::string tail =
        includeModTypeName ? " " + ResearcherConstants::GetResearcherModTypeTranslation(researcher) : "";
    const auto effectAt = [&](int level) {
        return GetFormattedPower(researcher.ModType, researcher.GetPowerForLevel(level)) + tail;
    };
    const int level = researcher.Level.Value();
    return {effectAt(level), effectAt(level + 1), GetFormattedIcon(researcher)};
}

std::string GetFormattedIcon(const ResearcherModel& researcher)
{
    return Format(EFFECT_ICON_FORMATTING, EffectIconId(researcher));
}

bool IsPercentage(ModType type)
{
    return type == ModType::GeneratorCritChance || type == ModType::GachaSciencePayoutMultiplier ||
           type == ModType::GachaCardsPayoutMultiplier;
}

std::string GeneralNumber(double value)
{
    std::string text = fmt::format("{:.15G}", value);
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, NumberFormat::GetCultureInfo().DecimalSeparator);
    return text;
}

} // namespace ResearcherEffectFormatting

std::string ResearchEffectIconUtility::GetIconId(ModType type)
{
    switch (type) {
    case ModType::GeneratorPayoutMultiplier: return "output";
    case ModType::GeneratorCostReduction: return "price";
    case ModType::GeneratorCritChance: return "crit";
    case ModType::GeneratorCritPowerMult: return "power";
    case ModType::GeneratorSpeedMultiplier:
    case ModType::GenManagerAndSpeedMult: return "speed";
    case ModType::TradePayoutMultiplier: return "flag";
    case ModType::GachaSciencePayoutMultiplier: return "science";
    case ModType::GachaCardsPayoutMultiplier: return "cards";
    default: return "";
    }
}

namespace ResearcherConstants {

std::string GetFormattedLevelText(const ResearcherModel& researcher)
{
    return TranslateFormat("level.progress", researcher.Level.Value() + 1);
}

std::string GetFormattedRankText(int rank)
{
    return TranslateFormat("prestige confirm.content.go_content.go_container.rank.txt_rank", rank);
}

std::string GetRarityName(Rarity rarity)
{
    return Translate(Format("researcher.rarity.{0}.name", ToLower(EnumName(rarity))));
}

std::string GetResearcherModTypeTranslation(ModType type)
{
    return Translate("researcher.modtype." + KindName(type));
}

std::string GetResearcherModTypeTranslation(const ResearcherModel& researcher)
{
    std::string name = GetResearcherModTypeTranslation(researcher.ModType);
    if (researcher.ModType != ModType::GachaResourcePayoutMultiplier)
        return name;
    return Format(name, Resources::Get(researcher.ModDataValues.at(0))->Singular);
}

std::string GetResearcherModTypeDescription(ModType type)
{
    return Translate("researcher.upgrade." + KindName(type) + ".desc");
}

std::string GetCopiesToPromotionText(int missing)
{
    if (missing == 1)
        return Translate("copy.to.promotion.formatting");
    return missing > 1 ? TranslateFormat("copies.to.promotion.formatting", missing) : "";
}

bool RarityHasFireEffect(Rarity rarity)
{
    return rarity > Rarity::Rare && rarity != Rarity::LteCommon;
}

} // namespace ResearcherConstants
} // namespace Tovrik
