/*
 * Writes translated texts straight into the records the game already holds, so whoever shows a
 * name reads it from the record. The records' tokens are built from ids, not from the old texts,
 * so handling the command again after a language change overwrites them. The store's catalogue
 * follows in a subscription once the store is ready; everything else is done before the handler
 * returns.
 */
#include "ui/localization/LocalizeGameData.h"

#include "core/extensions/Countdown.h"
#include "model/BalanceModel.h"
#include "model/GameModel.h"
#include "model/economy/ExperimentModel.h"
#include "model/economy/ResourceModel.h"
#include "model/rewards/ResearcherModel.h"
#include "model/store/AdModel.h"
#include "model/store/StoreItemData.h"
#include "platform/store/IPlatformStore.h"
#include "ui/localization/LocalizationService.h"

namespace Tovrik {
namespace {

void LocalizeExperiment(const LocalizationService& strings, ExperimentModel& experiment)
{
    experiment.Name = strings.TranslateToken("experiment.{0}.name", experiment.Id);
    experiment.Description = strings.TranslateToken("experiment.{0}.description", experiment.Id);
    // An empty description marks a reward without text and stays empty. A table must therefore be
    // loaded first: a lookup before that gives an empty text, and later runs would skip the
    // reward. The second reward of experiment "x" uses "experiment.x.reward.1.description".
    for (std::size_t index = 0; index < experiment.Rewards.size(); ++index) {
        std::string& description = experiment.Rewards[index].Description;
        if (!description.empty())
            description =
                strings.TranslateToken(Format("experiment.{0}.reward.{1}.description", experiment.Id, index));
    }
}

void LocalizeCatalog(const LocalizationService& strings, const BalanceModel& balance,
                     const CatalogStoreItems& catalog)
{
    for (const CatalogStoreItemPtr& item : catalog) {
        const auto data = balance.StoreItemDataCollection->TryGetValue(item->ItemId);
        // Tokens use the internal id where the balance lists the item, and the store's own id
        // otherwise.
        const std::string& id = data ? data->InternalId() : item->ItemId;
        item->CatalogItem.DisplayName = strings.TranslateToken("store.{0}.name", id);
        item->CatalogItem.Description = strings.TranslateToken("store.{0}.description", id);
    }
}

} // namespace

void LocalizeGameDataCommandHandler::Handle(const LocalizeGameDataCommand& command)
{
    const LocalizationService& strings = *command.LocalizationService;
    const GameModel& game = *command.GameModel;

    for (const auto& resource : Resources::ResourceList()) {
        resource->Singular = strings.TranslateToken("resource.{0}.singular", resource->Id);
        resource->Plural = strings.TranslateToken("resource.{0}.plural", resource->Id);
    }
    for (const auto& ad : *game.Ads) {
        ad->Name = strings.TranslateToken("ad.{0}.name", ad->Id);
        ad->Description = strings.TranslateToken("ad.{0}.description", ad->Id);
    }
    for (const auto& experiment : *game.ExperimentCollection)
        LocalizeExperiment(strings, *experiment);
    // The callback may run after this method has returned, so it holds shared pointers instead of
    // the local references. It translates into the language that is current by then.
    if (command.PlatformStore)
        command.PlatformStore->Ready()
            .Subscribe([strings = command.LocalizationService,
                        balance = command.BalanceModel](const CatalogStoreItems& catalog) {
                LocalizeCatalog(*strings, *balance, catalog);
            })
            .AddTo(command.PlatformStore->Lifetime());
    for (const auto& researcher : *game.ResearcherCollection)
        researcher->Name = strings.TranslateToken("researcher.{0}.name", researcher->Id);

    using namespace FormatExtensions;
    // Smallest unit first. All four are strings, so a swapped pair would still compile.
    GenerateTimeStrings(strings.TranslateToken(LOCALIZATION_SECOND_POSTFIX),
                        strings.TranslateToken(LOCALIZATION_MINUTE_POSTFIX),
                        strings.TranslateToken(LOCALIZATION_HOUR_POSTFIX),
                        strings.TranslateToken(LOCALIZATION_DAY_POSTFIX));
}

} // namespace Tovrik
