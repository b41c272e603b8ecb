/*
 * Borrows a real cannon from the weapons pool, stands it on the turntable and spins it before its
 * own camera until told to stop. Each start first ends any earlier show, which returns the old
 * cannon and stops its turning.
 */
#include "Scripts/UI/Weapon/CannonPreviewRenderer.h"

#include "Engine/Render/Camera.h"
#include "Engine/Scene/Time.h"
#include "Scripts/PoolingSystem/WeaponsPool.h"
#include "Scripts/Weapon/Cannon.h"
#include "Scripts/Weapon/Data/CannonModel.h"

namespace Corvane {

using namespace Engine;

namespace {
/// Three quarters from the side, turning on to show the flank before the muzzle comes round.
constexpr float StartYaw = 35.0f;
} // namespace

void CannonPreviewRenderer::StartShowCannon(const Weapon::Data::CannonModel& model) {
    StopShowCannon();
    // Stored only after the stop above, which still needs the old model's type to hand back the
    // old cannon.
    _modelToShow = &model;
    _cannonToShow = weaponsPool->GetFromPool<Weapon::Cannon>(model.GetWeaponType());

    Transform& cannon = _cannonToShow->GetTransform();
    cannon.SetParent(cannonSpawnPoint, Keep::LocalPose);
    cannon.SetLocalPosition(Vector3::Zero);
    cannon.SetLocalRotation(Quaternion::Identity);

    StartRoutine(Turn());
    cannonCamera->GetGameObject().SetActive(true);
}

void CannonPreviewRenderer::StopShowCannon() {
    if (!_cannonToShow) {
        return;
    }
    // The exchange empties the field, so a second stop returns early and the cannon is not handed
    // back twice.
    weaponsPool->ReturnToPool(*std::exchange(_cannonToShow, nullptr), _modelToShow->GetWeaponType());
    cannonCamera->GetGameObject().SetActive(false);
    StopAllRoutines();
}

Routine CannonPreviewRenderer::Turn() {
    Vector3 angles = rotateContainer->EulerAngles();
    angles.y = StartYaw;
    while (true) {
        angles.y += rotateSpeed * Time::UnscaledDeltaTime();
        rotateContainer->SetEulerAngles(angles);
        co_await NextFrame();
    }
}

} // namespace Corvane
