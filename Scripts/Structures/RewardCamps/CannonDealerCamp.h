/*
 * Holds the state of one cannon loan: the cannon picked, what it was and what it becomes. Init
 * sets _loan and _displayCannon together, and they belong together until the display cannon is
 * returned. The services are kept as plain pointers that this camp does not own, so they must
 * outlive it.
 */
#pragma once

#include "Scripts/Structures/RewardCamps/RewardCamp.h"

#include <memory>
#include <vector>

namespace Engine {
class SpriteRenderer;
}

namespace Corvane::Ads {
class AdService;
}

namespace Corvane::Saves {
class ShipsSave;
class WeaponsSave;
} // namespace Corvane::Saves

namespace Corvane::Weapon::Data {
class CannonModel;
}

namespace PoolingSystem {
class WeaponsPool;
}

namespace UISystem::Dialogs {
class DialogsManager;
}

namespace Corvane::Data {
struct ItemData;
}

namespace Corvane::Structures::RewardCamps {

/// For an ad, swaps one of the ship's cannons for a better one for a while. It has that one on show.
class CannonDealerCamp final : public RewardCamp {
public:
    // Added to the cannon's level. What exceeds the model's maximum spills over into an evolution.
    static constexpr int UpgradeLevels = 5;

    // Must be set before Init, which takes the display cannon from it.
    PoolingSystem::WeaponsPool* weaponsPool = nullptr;
    Engine::Ref<Engine::SpriteRenderer> billboardIcon;
    Engine::Ref<Engine::Transform> cannonSpawnPoint;

    void Construct(const Game::GameSettings& gameSettings, Ads::AdService& adService,
                   Units::Player::PlayerController& playerController, Saves::WeaponsSave& weaponsSave,
                   Saves::ShipsSave& shipsSave, CustomJoystick& joystick, VFX::ReleaseHintService& releaseHintService,
                   UISystem::Dialogs::DialogsManager& dialogsManager);

    bool Init(const Engine::Callback<>& onDespawn) override;
    void OnDespawn() override;

private:
    using CannonModel = Weapon::Data::CannonModel;

    // A snapshot that can be copied freely: the item is shared, the models are only pointed at.
    struct Loan {
        // The player's own item, not a copy of it.
        std::shared_ptr<Corvane::Data::ItemData> item;
        const CannonModel* originalModel = nullptr;
        int originalLevel = 0;
        // Same as originalModel unless the added levels went past its maximum.
        const CannonModel* buffedModel = nullptr;
        int buffedLevel = 0;
    };

    bool CanOffer() const override;
    void OpenOffer() override;
    void Leave() override;

    std::vector<std::shared_ptr<Corvane::Data::ItemData>> FindCandidates() const;
    static Loan MakeLoan(const std::shared_ptr<Corvane::Data::ItemData>& item);
    float LoanSeconds() const;
    void Lend(const Loan& loan);
    void ShowDisplayCannon();
    void ReturnDisplayCannon();

    const Game::GameSettings* _gameSettings = nullptr;
    Ads::AdService* _adService = nullptr;
    Engine::Ref<Units::Player::PlayerController> _player;
    Saves::WeaponsSave* _weaponsSave = nullptr;
    Saves::ShipsSave* _shipsSave = nullptr;
    UISystem::Dialogs::DialogsManager* _dialogsManager = nullptr;
    Loan _loan;
    // Null while nothing is on show; that is how a repeated return is recognised.
    Engine::Ref<PoolableObject> _displayCannon;
};

} // namespace Corvane::Structures::RewardCamps
