/*
 * Gives campaign progress its text form: a table names the statuses, and the status model puts its
 * own into a one-line description.
 */
#include "model/social/DeepLinkCampaign.h"

namespace Tovrik {

EnumTable<CampaignStatus> EnumNames(CampaignStatus)
{
    using enum CampaignStatus;
    static constexpr std::pair<CampaignStatus, std::string_view> NAMES[] = {
        {None, "None"}, {InProgress, "InProgress"}, {Complete, "Complete"}};
    return NAMES;
}

std::string DeepLinkCampaignStatusModel::ToString() const
{
    return "DeepLinkCampaignStatusModel Id=[" + Id + "], Status=[" + EnumName(Status) + "]";
}

} // namespace Tovrik
