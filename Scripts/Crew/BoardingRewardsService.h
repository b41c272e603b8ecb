#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"
#include "Scripts/UI/Dialogs/LootReward.h"

namespace Engine {
class Camera;
}

namespace Corvane::Economy {
class CurrencyModel;
class WeaponBlueprintsModel;
} // namespace Corvane::Economy

namespace Corvane::Game {
class GameSettings;
}

namespace Corvane::Holding {
class Hold;
enum class HoldResourceType;
} // namespace Corvane::Holding

namespace Corvane::Interfaces {
class IDamageable;
}

namespace Corvane::UI::Screens {
class GameScreen;
}

namespace Corvane::Units::Data {
class AIUnitModel;
class BoardingRewards;
} // namespace Corvane::Units::Data

namespace Corvane::Units::Enemies {
class EnemyController;
}

namespace Corvane::Units::Player {
class PlayerController;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::Crew {

/// Rolls the spoils of a boarded ship, and brings them aboard: cargo into the hold, the rest into the wallets.
class BoardingRewardsService final : public Engine::Object {
public:
    BoardingRewardsService(const Game::GameSettings& gameSettings, Economy::WeaponBlueprintsModel& blueprintsModel,
                           Economy::CurrencyModel& currencyModel, UISystem::Screens::ScreenManager& screenManager,
                           Units::Player::PlayerController& playerController);

    /// The model's table, or its rebalanced twin where the settings ask for that. Null when it has none.
    const Units::Data::BoardingRewards* GetActiveRewards(const Units::Data::AIUnitModel& model) const;
    /// What the table yields, then what the ship would have dropped when sunk.
    UI::Dialogs::LootRewards GenerateLootList(Engine::Ref<Units::Enemies::EnemyController> target) const;
    /// The hold fills at once, and what does not fit floats by the target. The wallets fill as their icons land.
    void GrantRewards(const UI::Dialogs::LootRewards& rewards, Engine::Ref<Interfaces::IDamageable> target,
                      Engine::Ref<Interfaces::IDamageable> player);
    /// Pays at once what is still in the air, for when it would never land: the game quits, or may never be resumed.
    void SettleInFlight();

private:
    /// The way that one boarding's loot takes.
    struct Route {
        Engine::Ref<UI::Screens::GameScreen> hud; ///< Without it nothing flies, and all arrives at once.
        Engine::Vector3 source;                   ///< In the world.
        Engine::Vector3 sourcePoint;              ///< On the screen.
        Engine::Vector3 playerPoint;              ///< On the screen.
    };
    /// What one flight of the spoils still owes its wallet.
    struct Owed {
        UI::Dialogs::LootType type;
        Engine::EnumKey subType;
        int amount;
    };

    Engine::Vector3 ToScreen(std::optional<Engine::Vector3> position) const;
    void GrantCargo(const UI::Dialogs::LootReward& reward, Holding::HoldResourceType type, const Route& route) const;
    void GrantCurrency(const UI::Dialogs::LootReward& reward, const Route& route);
    void GrantBlueprints(const UI::Dialogs::LootReward& reward, const Route& route);
    std::shared_ptr<Owed> Owe(const UI::Dialogs::LootReward& reward);
    /// Never more than is owed.
    void Pay(Owed& owed, int value);

    Economy::WeaponBlueprintsModel* _blueprintsModel;
    Economy::CurrencyModel* _currencyModel;
    UISystem::Screens::ScreenManager* _screenManager;
    Engine::Ref<Holding::Hold> _playerHold;
    const Game::GameSettings* _gameSettings;
    Engine::Ref<Engine::Camera> _camera;
    std::vector<std::shared_ptr<Owed>> _inFlight;
};

} // namespace Corvane::Crew
