/*
 * Builds the blank state of one game. The constructor allocates the shared collections and
 * sub-models, while the scalars, reactive values and lists it doesn't name keep their defaults
 * from the header. It takes just the balance type, so the caller has to set the event id
 * afterwards.
 */
#include "model/GameModel.h"

#include "model/economy/ExperimentModel.h"
#include "model/economy/IndustryModel.h"
#include "model/economy/TradeModel.h"
#include "model/events/AirDropModel.h"
#include "model/events/DailyGifts.h"
#include "model/events/LteModel.h"
#include "model/events/RewardTrack.h"
#include "model/events/SpecOpsModel.h"
#include "model/events/SupremePass.h"
#include "model/progression/MissionModel.h"
#include "model/progression/StatisticModel.h"
#include "model/rewards/ResearcherModel.h"
#include "model/social/DeepLinkCampaign.h"
#include "model/store/AdModel.h"
#include "model/store/DailyDeals.h"

namespace Tovrik {

using std::make_shared;

// `ActiveIndustry` starts with an empty model, so a reader can follow the pointer before a tab is
// chosen, whereas `Rank` starts null. Researchers and ads are given `KeyComparison::Exact` here,
// while the balance builds the same two collections with their default arguments. A const pointer
// left out of this list would stay null.
GameModel::GameModel(Tovrik::BalanceType balanceType)
    : BalanceType(balanceType), Resources(make_shared<ResourceOnHandMap>()),
      Industries(make_shared<IndustryCollection>()),
      GeneratorCollection(make_shared<Tovrik::GeneratorCollection>()),
      ExperimentCollection(make_shared<Tovrik::ExperimentCollection>()),
      TradeCollection(make_shared<Tovrik::TradeCollection>()), ActiveIndustry(make_shared<IndustryModel>()),
      Missions(make_shared<MissionCollection>()), Stats(make_shared<StatisticMap>()),
      ResearcherCollection(make_shared<Tovrik::ResearcherCollection>(KeyComparison::Exact)),
      Ads(make_shared<AdCollection>(KeyComparison::Exact)),
      DailyDealsCollection(make_shared<Tovrik::DailyDealsCollection>()),
      AirDropServiceProgressModel(make_shared<Tovrik::AirDropServiceProgressModel>()),
      LteProgressCollection(make_shared<Tovrik::LteProgressCollection>()),
      SpecOpsLteProgressModel(make_shared<Tovrik::SpecOpsLteProgressModel>()),
      SpecOpsRewardTrackDataModel(make_shared<Tovrik::SpecOpsRewardTrackDataModel>()),
      DailyGiftsDataModel(make_shared<Tovrik::DailyGiftsDataModel>()),
      SupremePassModel(make_shared<SupremePassDataModel>()),
      PlayerSeasonModel(make_shared<Tovrik::PlayerSeasonModel>()),
      DeepLinkCampaignStatus(make_shared<DeepLinkCampaignStatusModel>())
{}

} // namespace Tovrik
