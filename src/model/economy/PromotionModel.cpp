/*
 * Pairs each promotion target with its name as text.
 */
#include "model/economy/PromotionModel.h"

namespace Tovrik {

EnumTable<PromotionTargetLocation> EnumNames(PromotionTargetLocation)
{
    using enum PromotionTargetLocation;
    // Static storage keeps the table alive after the return, so a view of it stays valid.
    static constexpr std::pair<PromotionTargetLocation, std::string_view> NAMES[] = {
        {None, "None"},
        {Store, "Store"},
        {Career, "Career"},
        {Connect, "Connect"},
        {LteHub, "LteHub"},
        {News, "News"},
        {ResearchersGallery, "ResearchersGallery"},
        {Settings, "Settings"},
        {TradeGallery, "TradeGallery"}};
    return NAMES;
}

} // namespace Tovrik
