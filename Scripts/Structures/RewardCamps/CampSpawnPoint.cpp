/*
 * Registers the point with the camps service and moves a camp on and off it. SpawnCamp links the
 * two and grows the camp from zero scale; Clear shrinks it, then lets ClearImmediate drop the link
 * and show the placeholder. The point stays taken during the shrink, as _camp is reset only at the
 * end.
 */
#include "Scripts/Structures/RewardCamps/CampSpawnPoint.h"

#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Services/RewardCampsService.h"
#include "Scripts/Structures/RewardCamps/RewardCamp.h"

namespace Corvane::Structures::RewardCamps {

using namespace Engine;

namespace {

constexpr float GrowSeconds = 0.3f;
constexpr float ShrinkSeconds = 0.2f;

} // namespace

void CampSpawnPoint::Construct(Services::RewardCampsService& campsService) {
    _campsService = campsService;
}

void CampSpawnPoint::Awake() {
    _campsService->RegisterPoint(*this);
}

void CampSpawnPoint::OnDestroy() {
    if (_campsService) {
        _campsService->UnregisterPoint(*this);
    }
}

void CampSpawnPoint::SpawnCamp(RewardCamp& camp) {
    _camp = camp;
    camp.SetPoint(*this);
    placeholder->SetActive(false);
    camp.GetTransform().SetLocalScale(Vector3::Zero);
    Tweens::Scale(camp.GetTransform(), 1.0f, GrowSeconds).SetEase(Ease::OutBack);
}

void CampSpawnPoint::Clear(const Callback<>& onComplete) {
    // The point is freed before onComplete runs, so the caller finds it ready for another camp. An
    // empty point completes at once.
    const Callback<> finish(this, [this, onComplete] {
        ClearImmediate();
        onComplete();
    });
    if (!_camp) {
        finish();
        return;
    }
    // A camp may still be growing; two tweens would fight over its scale.
    Tweens::Kill(_camp->GetTransform());
    Tweens::Scale(_camp->GetTransform(), 0.0f, ShrinkSeconds).SetEase(Ease::InBack).OnComplete(finish);
}

void CampSpawnPoint::ClearImmediate() {
    if (_camp) {
        Tweens::Kill(_camp->GetTransform());
    }
    _camp = nullptr;
    if (placeholder) {
        placeholder->SetActive(true);
    }
}

} // namespace Corvane::Structures::RewardCamps
