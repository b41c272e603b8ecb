/*
 * Declares the presenter that shows a boarding's outcome through borrowed pools and dialogs, and
 * that remembers what TiltShip changed until StopDefeatVisuals is called.
 */
#pragma once

#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Crew/IBoardingPresenter.h"

namespace Corvane::VFX {
class PoolableVFX;
}

namespace PoolingSystem {
class PoolController;
class VFXPool;
} // namespace PoolingSystem

namespace UISystem::Dialogs {
class DialogsManager;
}

namespace Corvane::Crew {

/// Shows the end of a boarding at sea. Whatever it lacks a pool or a dialog for is skipped, and the callback still
/// comes.
class BoardingVisualPresenter final : public IBoardingPresenter {
public:
    BoardingVisualPresenter(PoolingSystem::VFXPool* vfxPool, UISystem::Dialogs::DialogsManager& dialogsManager,
                            PoolingSystem::PoolController* uiPool)
        : _vfxPool(vfxPool), _dialogsManager(&dialogsManager), _uiPool(uiPool) {}

    // Keeps one smoke effect and one hull at a time, for StopDefeatVisuals to release.
    void TiltShip(ShipRef defeated, ShipRef winner) override;
    void StopDefeatVisuals() override;
    void PlayCapturedAnimation(Engine::Vector3 position, float duration) override;
    void ShowLootDialog(const UI::Dialogs::LootRewards& loot, ShipRef target, ShipRef player,
                        const Engine::Callback<>& onClosed) override;
    void ShowReviveDialog(Engine::Ref<Units::Player::PlayerController> playerController,
                          const Engine::Callback<>& onReviveSuccess, const Engine::Callback<>& onReviveFail) override;
    void SuppressPlayerAims(ShipRef player, bool suppress) override;

private:
    void Heel(Engine::Rigidbody& hull, float ballastOffset);

    // Not owned, and may be null; then no smoke is spawned.
    PoolingSystem::VFXPool* _vfxPool;
    // Not owned. It comes in as a reference, so it is used without a null check.
    UISystem::Dialogs::DialogsManager* _dialogsManager;
    // Not owned, and may be null; then the captured label is left out.
    PoolingSystem::PoolController* _uiPool;
    Engine::Ref<VFX::PoolableVFX> _spawnedSmoke;
    // Set while a hull is heeled over, and empty otherwise.
    Engine::Ref<Engine::Rigidbody> _tiltedBody;
    // Belongs to _tiltedBody and has meaning only while that is set.
    Engine::RigidbodyConstraints _originalConstraints = Engine::RigidbodyConstraints::None;
};

} // namespace Corvane::Crew
