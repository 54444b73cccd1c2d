#pragma once

#include "model/economy/ResourceModel.h"

namespace Tovrik {

/// Well-known resources for code that runs without a balance. Each call registers its resource again,
/// replacing any of the same id, so the running game asks `Resources` instead.
namespace ResourceUtility {

/// The same instance for an id every time, ignoring case.
std::shared_ptr<ResourceModel> Get(const std::string& id);

std::shared_ptr<ResourceModel> None();
std::shared_ptr<ResourceModel> Potato();
std::shared_ptr<ResourceModel> Farmer();
std::shared_ptr<ResourceModel> Colony();
std::shared_ptr<ResourceModel> Plantation();
std::shared_ptr<ResourceModel> Medicine();
std::shared_ptr<ResourceModel> Ambulance();
std::shared_ptr<ResourceModel> Land();
std::shared_ptr<ResourceModel> Worker();
std::shared_ptr<ResourceModel> Weapon();
std::shared_ptr<ResourceModel> Scientist();
std::shared_ptr<ResourceModel> Gold();
std::shared_ptr<ResourceModel> ComradePerSecond();

} // namespace ResourceUtility

} // namespace Tovrik
