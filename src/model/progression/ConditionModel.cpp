#include "model/progression/ConditionModel.h"

#include "core/NumberFormat.h"
#include "engine/EngineLog.h"
#include "engine/TextCase.h"
#include "model/Translate.h"
#include "model/economy/ResourceModel.h"
#include "runtime/Format.h"

namespace Tovrik {

namespace {

using enum EConditionType;

std::string Token(const ConditionModel& condition, const char* ending)
{
    return ConditionModel::PRE_CONDITION_TOKEN + ToLower(EnumName(condition.ConditionType)) + ending;
}

template <class... Args>
std::string Describe(const ConditionModel& condition, const Args&... args)
{
    return Format(Translate(Token(condition, ConditionModel::POST_CONDITION_DESCRIPTION_TOKEN)), args...);
}

std::string DescribeAny(const ConditionModel& condition)
{
    return Format(Translate(Token(condition, ".any.description")), condition.Threshold);
}

/// The goal in the words of `stem` followed by `kind`. Older games fill a key with the arguments that they
/// gave it, from any server's table, so wording with other placeholders takes a kind of its own.
template <class... Args>
std::string DescribeGoal(const std::string& stem, const char* kind, const Args&... args)
{
    return Format(Translate(ConditionModel::PRE_CONDITION_TOKEN + stem + kind), args...);
}

template <class... Args>
std::string DescribeProgress(const std::string& stem, const Args&... args)
{
    return DescribeGoal(stem, ".progressdesc", args...);
}

const std::string& ResourceName(const ConditionModel& condition)
{
    const auto& resource = *condition.ResourceModel();
    return condition.Threshold > 1 ? resource.Plural : resource.Singular;
}

/// The name of goods inside a sentence: in lower case, unless the language writes its nouns with a capital.
std::string InSentence(const std::string& name)
{
    return Translate("conditionmodel.names.lowercase") == "no" ? name : ToLower(name);
}

std::string Counted(const char* stem, bool several)
{
    return Translate(std::string("conditionmodel.") + stem + (several ? ".plural" : ".singular"));
}

/// How often a goal is to be done, in words where the language has them: "once", "twice", "5 times".
std::string Times(double count, const std::string& countText)
{
    if (count == 1)
        return Translate("conditionmodel.times.once");
    if (count == 2)
        return Translate("conditionmodel.times.twice");
    return Format(Translate("conditionmodel.times.many"), countText);
}

} // namespace

EnumTable<EConditionType> EnumNames(EConditionType)
{
    static constexpr std::pair<EConditionType, std::string_view> NAMES[] = {
        {None, "None"},
        {ResourceQuantity, "ResourceQuantity"},
        {IndustryUnlocked, "IndustryUnlocked"},
        {GeneratorUnlocked, "GeneratorUnlocked"},
        {RankReached, "RankReached"},
        {TutorialTargetInteractionClick, "TutorialTargetInteractionClick"},
        {TutorialCompleted, "TutorialCompleted"},
        {Delay, "Delay"},
        {TutorialTargetToggleOn, "TutorialTargetToggleOn"},
        {Statistic, "Statistic"},
        {FlagValue, "FlagValue"},
        {TutorialTargetInteractionTouch, "TutorialTargetInteractionTouch"},
        {ResearchersUpgradedSinceSubscription, "ResearchersUpgradedSinceSubscription"},
        {ResourcesEarnedSinceSubscription, "ResourcesEarnedSinceSubscription"},
        {ResourcesSpentSinceSubscription, "ResourcesSpentSinceSubscription"},
        {TradesSinceSubscription, "TradesSinceSubscription"},
        {ResearcherCardsEarnedSinceSubscription, "ResearcherCardsEarnedSinceSubscription"},
        {ResearcherRankReached, "ResearcherRankReached"},
        {GeneratorObjectiveLevelReached, "GeneratorObjectiveLevelReached"},
        {GachaOpenedSinceSubscription, "GachaOpenedSinceSubscription"},
        {FreeGachaOpenedSinceSubscription, "FreeGachaOpenedSinceSubscription"},
        {ResearchersInCardStoreClaimedSinceSubscription, "ResearchersInCardStoreClaimedSinceSubscription"},
        {AirdropsClaimedSinceSubscription, "AirdropsClaimedSinceSubscription"},
        {SpecOpsClaimedSinceSubscription, "SpecOpsClaimedSinceSubscription"},
        {RankReachedInLte, "RankReachedInLte"},
        {ModalOrWindowOpened, "ModalOrWindowOpened"},
        {Never, "Never"},
    };
    return NAMES;
}

EnumTable<ConditionActivationType> EnumNames(ConditionActivationType)
{
    using enum ConditionActivationType;
    static constexpr std::pair<ConditionActivationType, std::string_view> NAMES[] = {
        {Standard, "Standard"}, {Simultaneous, "Simultaneous"}, {Any, "Any"}};
    return NAMES;
}

ConditionModel::ConditionModel(EConditionType type, std::string id, double threshold, double initialProgress)
    : ConditionType(type), ConditionId(std::move(id)), Threshold(threshold), InitialProgress(initialProgress)
{}

const std::shared_ptr<ResourceModel>& ConditionModel::ResourceModel() const
{
    if (!resource)
        resource = Resources::Get(ConditionId);
    return resource;
}

std::string ConditionModel::Description() const
{
    const bool several = Threshold > 1;
    const bool any = ConditionId == "any";
    switch (ConditionType) {
    case None: return "None";
    case ResourceQuantity: return Describe(*this, CurrencyString(Threshold), ResourceName(*this));
    case IndustryUnlocked: return Describe(*this, Translate(ConditionId));
    case GeneratorUnlocked: return Describe(*this, ResourceModel()->Plural);
    case RankReached: return Format("Reach Rank {0}", Threshold);
    case TutorialTargetInteractionClick:
    case TutorialTargetInteractionTouch: return "Click button " + ConditionId;
    case TutorialCompleted: return "Tutorial (" + ConditionId + ") Completed";
    case Delay: return "Wait " + CurrencyString(Threshold) + " Seconds";
    case TutorialTargetToggleOn: return "Toggle on " + ConditionId;
    case Statistic: return "Statistic " + ConditionId + " >= " + CurrencyString(Threshold);
    case FlagValue: return "Check if flag " + ConditionId + " is set";
    case ResearchersUpgradedSinceSubscription:
        return Describe(*this, Threshold, Counted("researcher", several));
    case ResourcesEarnedSinceSubscription:
    case ResourcesSpentSinceSubscription:
        return Describe(*this, CurrencyString(Threshold, false), InSentence(ResourceName(*this)));
    case TradesSinceSubscription:
        return Describe(*this, Threshold, InSentence(ResourceModel()->Singular), Counted("trade", several));
    case ResearcherCardsEarnedSinceSubscription:
    case ResearchersInCardStoreClaimedSinceSubscription:
        return any ? DescribeAny(*this)
                   : Describe(*this, Threshold,
                              Translate("researcher.rarity." + ToLower(ConditionId) + ".name"));
    case ResearcherRankReached: return Format("Researcher {0} reached rank {1}", ConditionId, Threshold);
    case GeneratorObjectiveLevelReached:
        return Format("Generator {0} objective rank {1}", ConditionId, Threshold);
    case GachaOpenedSinceSubscription:
    case FreeGachaOpenedSinceSubscription:
    case SpecOpsClaimedSinceSubscription: return Describe(*this, Threshold);
    case AirdropsClaimedSinceSubscription: {
        if (any)
            return DescribeAny(*this);
        // A drop may name something that this game's balance lacks.
        const auto dropped = Resources::TryGet(ConditionId);
        return Describe(*this, Threshold,
                        dropped ? (Threshold > 1 ? dropped->Plural : dropped->Singular) : std::string());
    }
    // The operation's card fills in the event's name afterwards.
    case RankReachedInLte: return Describe(*this, Threshold, "{0}");
    case ModalOrWindowOpened: return "ModalOrWindowOpened";
    case Never: return "Never";
    }
    EngineLog::Error(Format("Invalid condition type [{0}] for Description", EnumName(ConditionType)));
    return "<color=#FF00B9FF>[missing condition description]</color>";
}

std::string ConditionModel::EconomyTransaction() const
{
    const bool several = Threshold > 1;
    switch (ConditionType) {
    case ResourceQuantity: return "Resource Quantity";
    case IndustryUnlocked: return "Unlock " + Translate(ConditionId);
    case GeneratorUnlocked: return "Unlock " + ResourceModel()->Plural;
    case TutorialCompleted: return "Tutorial (" + ConditionId + ") completed";
    case Delay: return "Wait " + CurrencyString(Threshold) + " seconds";
    case ResearchersUpgradedSinceSubscription:
        return Format("Promote {0} {1}", Threshold, several ? "researchers" : "researcher");
    case ResourcesEarnedSinceSubscription:
        return "Earn " + CurrencyString(Threshold, false) + " " + ToLower(ResourceName(*this));
    case ResourcesSpentSinceSubscription:
        return "Spend " + CurrencyString(Threshold, false) + " " + ToLower(ResourceName(*this));
    case TradesSinceSubscription:
        return Format("Make {0} {1} {2}", Threshold, ToLower(ResourceModel()->Singular),
                      several ? "trades" : "trade");
    case ResearcherCardsEarnedSinceSubscription: return Format("Earn {0} researcher cards", Threshold);
    case GachaOpenedSinceSubscription: return Format("Open {0} capsules", Threshold);
    case FreeGachaOpenedSinceSubscription: return Format("Open {0} free capsules", Threshold);
    case ResearchersInCardStoreClaimedSinceSubscription: return Format("Buy {0} researcher cards", Threshold);
    case AirdropsClaimedSinceSubscription: return Format("Claim {0} air drops", Threshold);
    case SpecOpsClaimedSinceSubscription: return Format("Claim {0} special operations", Threshold);
    case RankReachedInLte: return Format("Reach event rank {0}", Threshold);
    case None:
    case RankReached:
    case TutorialTargetInteractionClick:
    case TutorialTargetInteractionTouch:
    case TutorialTargetToggleOn:
    case Statistic:
    case FlagValue:
    case ResearcherRankReached:
    case GeneratorObjectiveLevelReached:
    case ModalOrWindowOpened:
    case Never: return Description();
    }
    EngineLog::Error(Format("Invalid condition type [{0}] for EconomyTransaction.", EnumName(ConditionType)));
    return "<color=#FF00B9FF>[missing condition economytransaction]</color>";
}

std::string ConditionModel::ProgressDescription(const std::string& threshold) const
{
    switch (ConditionType) {
    case ResourceQuantity: return DescribeProgress("resourceqty", threshold, ResourceName(*this));
    case IndustryUnlocked: return DescribeProgress("industryunlocked", Translate(ConditionId));
    case GeneratorUnlocked: return DescribeProgress("generatorunlocked", threshold, ResourceModel()->Plural);
    case ResearchersUpgradedSinceSubscription:
        return DescribeProgress("researchersupgradedsincesub", threshold,
                                Counted("researcher", Threshold > 1));
    case ResourcesEarnedSinceSubscription:
        return DescribeProgress("resourcesearnedsincesub", threshold, ResourceName(*this));
    case ResourcesSpentSinceSubscription:
        return DescribeProgress("resourcesspentsincesub", threshold, InSentence(ResourceName(*this)));
    case TradesSinceSubscription:
        return DescribeGoal("tradessincesub", ".goal", threshold, InSentence(ResourceModel()->Plural),
                            Times(Threshold, threshold));
    case ResearcherCardsEarnedSinceSubscription:
        return DescribeGoal("researchercardsearnedsincesub", ".goal", threshold,
                            Counted("card", Threshold > 1));
    default: EngineLog::Error(Format("Invalid condition type [{0}].", EnumName(ConditionType))); return "";
    }
}

std::string ConditionModel::ToString() const
{
    return Format("ConditionModel Type=[{0}] Id=[{1}] Threshold=[{2}]", EnumName(ConditionType), ConditionId,
                  Threshold);
}

} // namespace Tovrik
