#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Scene/Component.h"

namespace Corvane::Services {
class RewardCampsService;
}

namespace Corvane::Structures::RewardCamps {

class RewardCamp;

/// A berth in open water for one reward camp.
class CampSpawnPoint final : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> placeholder; ///< Shown while the berth is free.

    void Construct(Services::RewardCampsService& campsService);

    bool IsFree() const { return !_camp; }
    void SpawnCamp(RewardCamp& camp);
    /// Shrinks the camp away. It is for the caller to return it to its pool.
    void Clear(const Engine::Callback<>& onComplete);
    void ClearImmediate();

private:
    void Awake() override;
    void OnDestroy() override;

    Engine::Ref<Services::RewardCampsService> _campsService;
    Engine::Ref<RewardCamp> _camp;
};

} // namespace Corvane::Structures::RewardCamps
