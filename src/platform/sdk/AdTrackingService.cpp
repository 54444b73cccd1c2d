/*
 * Brings the ad-tracking status held in GameModel into line with the current one, in a single pass
 * run by Initialize. IdfaHelper decides from the last login result whether the pass goes on. After
 * that an unchanged status ends it, and a changed one is stored and then announced through the
 * default MessageBroker.
 */
#include "platform/sdk/AdTrackingService.h"

#include "core/logging/QelLogger.h"
#include "model/GameModel.h"
#include "model/ads/AdEvents.h"
#include "platform/account/IPlatformAccount.h"
#include "platform/ads/IdfaHelper.h"
#include "runtime/MessageBroker.h"

namespace Tovrik {

AdTrackingService::AdTrackingService(std::shared_ptr<GameModel> gameModel,
                                     std::shared_ptr<IPlatformAccount> platformAccount)
    : logger(QelLogger::GetLogger<AdTrackingService>()), gameModel(std::move(gameModel)),
      platformAccount(std::move(platformAccount))
{}

void AdTrackingService::Initialize()
{
    if (!IdfaHelper::RequestIdfaPermissionsEnabled(platformAccount->LastLoginResult().get()))
        return;
    // A phone of this kind has no tracking question, so its status is always the empty one.
    const std::string currentValue;
    if (currentValue == gameModel->AdTrackingStatus)
        return logger.Debug("Not updating AdTrackingStatus: [{currentValue}]",
                            Named("currentValue", gameModel->AdTrackingStatus));
    logger.Debug("Updating AdTrackingStatus: [{newValue}]", Named("newValue", currentValue));
    gameModel->AdTrackingStatus = currentValue;
    // Published after the write above, so a handler that reads the model finds the new status
    // there.
    MessageBroker::Default()->Publish(AdTrackingStatusChangedEvent{currentValue});
}

} // namespace Tovrik
