#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

namespace Corvane::Saves {
class TutorialSave;
}

namespace Corvane::Tutorial::Port {

/// The captain's line over the veil, which says what the hand is pointing at: arming the ship while the equipment
/// lesson runs, the first upgrade after it.
class PortLessonCaption final : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> equipmentWords;
    Engine::Ref<Engine::GameObject> upgradeWords;

    void Construct(const Saves::TutorialSave& tutorialSave) { _tutorialSave = &tutorialSave; }

private:
    void OnEnable() override;

    const Saves::TutorialSave* _tutorialSave = nullptr;
};

} // namespace Corvane::Tutorial::Port
