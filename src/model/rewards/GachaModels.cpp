/*
 * Keeps a loot table's multipliers and looks up what a surplus card pays in science. Three lists
 * of id and factor share the same small helpers: science and card bonuses are range-checked and
 * turned into factors, while resource multipliers are stored unchanged. The combined getters
 * reduce a bonus list to one product, but a resource multiplier is read singly by its id.
 */
#include "model/rewards/GachaModels.h"

#include "runtime/Format.h"

#include <algorithm>
#include <stdexcept>

namespace Tovrik {
namespace {

using Multiplier = std::pair<std::string, float>;

void Register(std::vector<Multiplier>& multipliers, const std::string& id, float value)
{
    // Ids are compared exactly, case included. The check comes before the append, so a rejected
    // duplicate leaves the list as it was.
    if (std::ranges::find(multipliers, id, &Multiplier::first) != multipliers.end())
        throw std::invalid_argument("A multiplier has already been registered for id [" + id + "]");
    multipliers.emplace_back(id, value);
}

void RegisterBonus(std::vector<Multiplier>& multipliers, const std::string& id, float bonus)
{
    // Both ends are accepted: a bonus of 0 gives the factor 1, and a bonus of 1 gives 2.
    if (bonus > 1 || bonus < 0)
        throw std::invalid_argument(Format("Specified multiplier [{0}] must be > 0 && < 1", bonus));
    Register(multipliers, id, 1 + bonus);
}

void Unregister(std::vector<Multiplier>& multipliers, const std::string& id)
{
    // Erasing keeps the remaining entries in order, which the float product depends on. An id that
    // is not registered changes nothing.
    std::erase_if(multipliers, [&](const Multiplier& entry) { return entry.first == id; });
}

double Combined(const std::vector<Multiplier>& multipliers)
{
    // Bonuses of 0.2 and 0.5 are held as 1.2 and 1.5 and combine to about 1.8, not 1.7. An empty
    // list leaves 1.
    float product = 1;
    for (const auto& [id, value] : multipliers)
        product *= value;
    return std::max(product, 1.0f);
}

} // namespace

EnumTable<GachaType> EnumNames(GachaType)
{
    using enum GachaType;
    static constexpr std::pair<GachaType, std::string_view> NAMES[] = {
        {Normal, "Normal"}, {Premium, "Premium"}, {Scripted, "Scripted"}, {Fixed, "Fixed"}, {Epic, "Epic"}};
    return NAMES;
}

void GachaLootTableModel::AddScienceMultiplier(const std::string& sourceId, float multiplier)
{
    RegisterBonus(sourceIdToScienceMultiplier, sourceId, multiplier);
}

void GachaLootTableModel::AddCardCountMultiplier(const std::string& sourceId, float multiplier)
{
    RegisterBonus(sourceIdToCardCountMultiplier, sourceId, multiplier);
}

void GachaLootTableModel::RemoveScienceMultiplier(const std::string& sourceId)
{
    Unregister(sourceIdToScienceMultiplier, sourceId);
}

void GachaLootTableModel::RemoveCardCountMultiplier(const std::string& sourceId)
{
    Unregister(sourceIdToCardCountMultiplier, sourceId);
}

double GachaLootTableModel::GetCombinedScienceMultiplier() const
{
    return Combined(sourceIdToScienceMultiplier);
}

double GachaLootTableModel::GetCombinedCardCountMultiplier() const
{
    return Combined(sourceIdToCardCountMultiplier);
}

void GachaLootTableModel::AddResourceMultiplier(const std::string& resourceId, float multiplier)
{
    Register(sourceIdToResourceMultiplier, resourceId, multiplier);
}

void GachaLootTableModel::RemoveResourceMultiplier(const std::string& resourceId)
{
    Unregister(sourceIdToResourceMultiplier, resourceId);
}

float GachaLootTableModel::GetResourceMultiplier(const std::string& resourceId) const
{
    const auto found = std::ranges::find(sourceIdToResourceMultiplier, resourceId, &Multiplier::first);
    // A missing entry yields 0 rather than the neutral 1, so a caller that multiplies by the
    // result must first tell the two cases apart.
    return found == sourceIdToResourceMultiplier.end() ? 0 : found->second;
}

std::string GachaLootTableModel::ToString() const
{
    return Format("GachaLootTableModel Id=[{0}] Type=[{1}]", Id, EnumName(Type));
}

int CardToScienceConversionModel::ValueForRarity(Rarity rarity) const
{
    switch (rarity) {
    case Rarity::Common: return Common;
    case Rarity::Rare: return Rare;
    case Rarity::Epic: return Epic;
    case Rarity::Event: return Event;
    case Rarity::Supreme: return Supreme;
    case Rarity::LteCommon: return LteCommon;
    case Rarity::LteRare: return LteRare;
    // `None` ends up here and pays nothing.
    default: return 0;
    }
}

std::string CardDropStack::ToString() const
{
    return Format("CardDropStack NumberOfStacks=[{0}], SumOfQuantityInAllStacks=[{1}]", NumberOfStacks,
                  SumOfQuantityInAllStacks);
}

} // namespace Tovrik
