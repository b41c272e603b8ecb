/*
 * Turns collider crossings and joystick releases into calls of one callback. Construct must come
 * first and Begin before any opening; Enter and Exit keep the visitor up to date, and Make either
 * opens at once or arms _awaitsRelease for the next release. Both ways lead through Open, which
 * checks the ship and disarms the offer before it calls back.
 */
#include "Scripts/Structures/ZoneOffer.h"

#include "Engine/Physics/Collider.h"
#include "Scripts/CustomJoystick/CustomJoystick.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/VFX/ReleaseHintService.h"

namespace Corvane::Structures {

using namespace Engine;
using Units::Player::PlayerController;

void ZoneOffer::Construct(CustomJoystick& joystick, VFX::ReleaseHintService& releaseHintService,
                          const Game::GameSettings& gameSettings) {
    _joystick = joystick;
    _releaseHintService = releaseHintService;
    _gameSettings = &gameSettings;
}

void ZoneOffer::Begin(const Callback<>& open) {
    _open = open;
    _joystick->OnReleased.Add(this, &ZoneOffer::HandleJoystickReleased);
}

void ZoneOffer::End() {
    // End may run before Construct, when there is no joystick to leave.
    if (_joystick) {
        _joystick->OnReleased.RemoveAll(this);
    }
    _visit = {};
    _visitor = nullptr;
    Withdraw();
}

Ref<PlayerController> ZoneOffer::Enter(Collider& other) {
    const Ref<PlayerController> player = other.GetComponentInParent<PlayerController>();
    // The player test comes first, so that foreign colliders are not counted. For a ship with two
    // colliders, the first Enter returns the ship and the second returns null.
    if (!player || !_visit.Enter(other)) {
        return nullptr;
    }
    _visitor = player;
    return player;
}

Ref<PlayerController> ZoneOffer::Exit(Collider& other) {
    if (!other.GetComponentInParent<PlayerController>() || !_visit.Exit(other)) {
        return nullptr;
    }
    Withdraw();
    return std::exchange(_visitor, nullptr);
}

void ZoneOffer::Make() {
    if (_gameSettings->isEnterPortOldMethod) {
        Open();
    } else {
        _awaitsRelease = true;
        _releaseHintService->Show(*this);
    }
}

void ZoneOffer::HandleJoystickReleased() {
    if (_awaitsRelease && !_gameSettings->isEnterPortOldMethod) {
        Open();
    }
}

void ZoneOffer::Open() {
    if (_visitor && !_visitor->IsDefeated()) {
        // Withdrawn before the call, so that a Renew made inside the callback stays in force.
        Withdraw();
        _open();
    }
}

void ZoneOffer::Withdraw() {
    _awaitsRelease = false;
    if (_releaseHintService) {
        _releaseHintService->Hide(*this);
    }
}

} // namespace Corvane::Structures
