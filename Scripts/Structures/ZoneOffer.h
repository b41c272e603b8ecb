#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Structures/ZoneVisit.h"

class CustomJoystick;

namespace Corvane::Game {
class GameSettings;
}

namespace Corvane::Units::Player {
class PlayerController;
}

namespace Corvane::VFX {
class ReleaseHintService;
}

namespace Corvane::Structures {

/// How a structure makes its offer to the player's ship in its zone. By default it shows the release hint and opens
/// when the joystick is let go; under the old control scheme it opens on contact. A sinking ship gets no offer.
class ZoneOffer final : public Engine::Object {
public:
    void Construct(CustomJoystick& joystick, VFX::ReleaseHintService& releaseHintService,
                   const Game::GameSettings& gameSettings);

    /// Starts to listen to the joystick.
    void Begin(const Engine::Callback<>& open);
    /// Stops, and forgets the ship.
    void End();

    /// For the trigger hooks. Each answers the player when this collider begins, or ends, the visit. Leaving withdraws
    /// the offer.
    Engine::Ref<Units::Player::PlayerController> Enter(Engine::Collider& other);
    Engine::Ref<Units::Player::PlayerController> Exit(Engine::Collider& other);
    /// Empty while the ship is elsewhere.
    Engine::Ref<Units::Player::PlayerController> Visitor() const { return _visitor; }

    /// Good for one opening.
    void Make();
    /// Lets one more release open it, without the hint.
    void Renew() { _awaitsRelease = static_cast<bool>(_visitor); }

private:
    void HandleJoystickReleased();
    void Open();
    void Withdraw();

    Engine::Ref<CustomJoystick> _joystick;
    Engine::Ref<VFX::ReleaseHintService> _releaseHintService;
    const Game::GameSettings* _gameSettings = nullptr;
    Engine::Callback<> _open;
    ZoneVisit _visit;
    Engine::Ref<Units::Player::PlayerController> _visitor;
    bool _awaitsRelease = false;
};

} // namespace Corvane::Structures
