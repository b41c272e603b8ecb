/*
 * Keeps a pooled ring midway between two transforms and shows a progress value on it. Construct
 * creates the follower, so it comes before Init and SetParams; after Init, the owner feeds
 * UpdateMovement and UpdateProgress.
 */
#include "Scripts/UI/Boarding/AttachedBoardingCooldown.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/UI/PopScale.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"

namespace Corvane::UI::Boarding {

using namespace Engine;

void AttachedBoardingCooldown::Construct(UISystem::Screens::ScreenManager& screenManager) {
    _screenManager = &screenManager;
    _follower.emplace(RectTransform::Of(*this), screenManager);
}

void AttachedBoardingCooldown::Init(Ref<Transform> target, Ref<Transform> player) {
    _follower->SetTarget(target, _followOffset);
    _player = player;
    if (const Ref<Screens::GameScreen> screen = _screenManager->GetScreen<Screens::GameScreen>()) {
        GetTransform().SetParent(screen->worldComponents, Keep::LocalPose);
    }
    // Places and empties the ring at once, so a reused object does not show its last position or
    // fill.
    UpdateMovement();
    UpdateProgress(0.0f);
}

void AttachedBoardingCooldown::SetParams(Vector3 offset, float scale) {
    _followOffset = {offset.x, offset.y};
    _follower->SetOffset(_followOffset);
    container->SetLocalScale(Vector3::One * scale);
}

void AttachedBoardingCooldown::UpdateMovement() {
    const Ref<Transform> target = _follower->Target();
    if (target && _player) {
        // With the target at x = 10 and the player at x = 4, the ring heads for x = 7.
        _follower->MoveTowards((target->Position() + _player->Position()) * 0.5f);
    }
}

void AttachedBoardingCooldown::UpdateProgress(float progress) {
    progressFiller->SetFillAmount(progress);
}

void AttachedBoardingCooldown::OnSpawn() {
    PoolableObject::OnSpawn();
    PopScale::In(GetTransform());
}

void AttachedBoardingCooldown::OnDespawn() {
    // A pop-in cut short must not go on scaling an object that is back in the pool.
    Tweens::Kill(GetTransform());
    PoolableObject::OnDespawn();
}

} // namespace Corvane::UI::Boarding
