#include "Scripts/Crew/BoardingController.h"

#include "Scripts/Crew/CrewSkirmishManager.h"
#include "Scripts/PoolingSystem/PoolController.h"
#include "Scripts/VFX/PoolableCapturedText.h"

namespace Corvane::Crew {

using namespace Engine;

void BoardingController::Init(Ref<Interfaces::IShipUnit> unit, Ref<CollisionRelay> shipInstanceCollisionRelay) {
    _unit = unit;
    _relay = shipInstanceCollisionRelay;
    skirmish->Init(unit);
}

void BoardingController::PlayCapturedAnimation(float duration) {
    if (const auto label = uiPool != nullptr ? uiPool->GetFromPool<VFX::PoolableCapturedText>() : nullptr) {
        label->SetTargetPosition(GetTransform().Position());
        label->PlayAnimation(duration);
    }
}

} // namespace Corvane::Crew
