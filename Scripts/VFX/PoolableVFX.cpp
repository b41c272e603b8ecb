/*
 * Plays an effect once and sends it back to its pool. The Play variants place it and start
 * PlayRoutine, which plays the sound, waits for the particles to die and returns it. Stop cuts
 * that wait short, while SoftStop ends emission and leaves the routine to finish.
 */
#include "Scripts/VFX/PoolableVFX.h"

#include "Engine/Core/Log.h"
#include "Scripts/Sounds/AudioManager.h"

namespace Corvane::VFX {

using namespace Engine;

void PoolableVFX::Awake() {
    if (particle) {
        // Kept from the start, so that each scaling begins from the authored size and not from the
        // last one.
        _originSize = particle->startSize;
    }
}

void PoolableVFX::OnSpawn() {
    PoolableObject::OnSpawn();
    _sourceShip = nullptr;
    _suppressSound = false;
}

void PoolableVFX::OnDespawn() {
    // Takes a parented effect off its target before it lies idle, or it would be destroyed along
    // with that target.
    SoftStop();
    PoolableObject::OnDespawn();
}

void PoolableVFX::Play(Vector3 position, float scale) {
    Play(position, GetTransform().Rotation(), scale);
}

void PoolableVFX::Play(Vector3 position, Quaternion rotation, float scale) {
    GetTransform().SetPositionAndRotation(position, rotation);
    ApplyScale(scale);
    StartRoutine(PlayRoutine());
}

void PoolableVFX::PlayWorld(const Transform& target) {
    Play(target.Position(), target.Rotation(), target.WorldScale().x);
}

void PoolableVFX::PlayLocal(Transform& target) {
    if (IsFromTemplatePool()) {
        Log::Error(GetGameObject().Name() + ": an effect of a template pool that is parented to a scene object is "
                                            "destroyed with the scene. Take it from the VFXPool.");
    }
    GetTransform().SetParent(target);
    GetTransform().SetLocalPosition(Vector3::Zero);
    GetTransform().SetLocalRotation(Quaternion::Identity);
    StartRoutine(PlayRoutine());
}

void PoolableVFX::Stop() {
    // The routine ends first, or it would return the effect a second time.
    StopAllRoutines();
    ReturnToOwnPool();
}

void PoolableVFX::SoftStop() {
    if (particle) {
        particle->Stop();
    }
    // An effect of a template pool rides on nothing, and at the top level it would end with the scene.
    if (!IsFromTemplatePool()) {
        GetTransform().SetParent(nullptr);
    }
}

void PoolableVFX::ApplyScale(float scale) {
    if (particle) {
        // A scale of 3 doubles the authored size (3 / 1.5); one of 0.2 is raised to 0.5 and gives
        // a third.
        particle->startSize = _originSize * (std::max(scale, MinScale) / BaseScale);
    }
}

Routine PoolableVFX::PlayRoutine() {
    // Without a particle system there is nothing to wait for, and the effect goes back in the same
    // step as its sound.
    if (playSound && !_suppressSound && _audioManager != nullptr) {
        _audioManager->PlayFxSound(type == VFXType::Skirmish ? Sounds::SoundFxType::Skirmish : sound,
                                   GetTransform().Position(), _sourceShip.Get());
    }
    if (particle) {
        particle->Play();
        co_await Until([this] { return !particle->IsAlive(); });
    }
    _sourceShip = nullptr;
    ReturnToOwnPool();
}

} // namespace Corvane::VFX
