/*
 * Sets the camera's follow offset in two stages: a near limit eases between its calm and combat
 * values, then speed stretches the offset from that limit towards the far one.
 */
#include "Scripts/Units/Player/Components/PlayerCameraHolder.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/CameraFollow.h"
#include "Engine/Scene/Time.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Units/Player/PlayerController.h"

namespace Corvane::Units::Player::Components {

using namespace Engine;

void PlayerCameraHolder::Init(PlayerController& player, Rigidbody& root, const Ship::Data::ShipModel& shipModel) {
    _player = player;
    _root = root;
    _baseOffset = shipModel.baseCameraOffset;
    _maxOffset = shipModel.maxCameraOffset;
    _speedForMaxDistance = shipModel.speedForMaDistance;
    _currentMinOffset = _baseOffset;
    _combatMinOffset = Vector3::Lerp(_baseOffset, _maxOffset, 0.5f);
}

void PlayerCameraHolder::LateUpdate() {
    if (!_root || !camera) {
        return;
    }
    const bool isInCombat = _player && _player->IsInCombat();
    const float seconds = isInCombat ? smoothTime : combatTransitionTime;
    // Covers a share of the remaining way in each frame: with the default times and 0.02 seconds a
    // frame, 10 percent going into combat and 1 percent coming out.
    _currentMinOffset =
        Vector3::Lerp(_currentMinOffset, isInCombat ? _combatMinOffset : _baseOffset, Time::DeltaTime() / seconds);
    // At half of the full speed the offset lies halfway between the two.
    const Vector3 desired =
        Vector3::Lerp(_currentMinOffset, _maxOffset, _root->LinearVelocity().Magnitude() / _speedForMaxDistance);
    camera->followOffset = Vector3::Lerp(camera->followOffset, desired, smoothTime);
}

} // namespace Corvane::Units::Player::Components
