#pragma once

#include "Scripts/Navigation/NavigationAgent.h"
#include "Scripts/Units/Player/PlayerController.h"

#include <memory>
#include <vector>

namespace Corvane::Game {
class Wind;
}

namespace Corvane::Strategies::Input {
class TutorialAutopilotInputStrategy;
}

namespace Engine {
class Container;
}

class HandFollowTarget;

namespace Corvane::Tutorial {

/// The player's ship on the first voyage. An autopilot sails it along its waypoints, to show how the joystick works,
/// and then hands over the helm.
class TutorialPlayerController final : public Units::Player::PlayerController {
public:
    const Ship::Data::ShipModel* tutorialShipModel = nullptr; ///< Sailed whatever the saves hold.
    Engine::Ref<HandFollowTarget> handFollowTarget;
    std::vector<Engine::Ref<Engine::Transform>> waypoints; ///< At least one.

    static Engine::Event<>& OnAutopilotStarted();
    static Engine::Event<>& OnAutopilotFinished();

    void Construct(Engine::Container& container, std::unique_ptr<Navigation::NavigationAgent> agent,
                   const Game::Wind& wind);

private:
    void Init() override;
    const Ship::Data::ShipModel* GetShipModel(const Saves::ShipSaveData&) const override { return tutorialShipModel; }
    void Update() override;

    void SailTo(size_t index);
    void FinishTutorialAutopilot();

    const Game::Wind* _wind = nullptr;
    InputPtr _joystickInput;
    std::shared_ptr<Strategies::Input::TutorialAutopilotInputStrategy> _autopilot;
    std::unique_ptr<Navigation::NavigationAgent> _agent;
    Engine::Ref<Engine::Transform> _currentWp; ///< Empty once the player has the helm.
    size_t _wpIndex = 0;
};

} // namespace Corvane::Tutorial
