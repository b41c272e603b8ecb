/*
 * Declares the component that puts a button over a gate, with its tuning values and the state it
 * keeps between frames.
 */
#pragma once

#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace Corvane::UI::Buttons {
class AttachedIconButton;
}

namespace Questlines::Core {
class QuestlinesCoordinator;
}

namespace Questlines::Corvane::MapTarget {
class MapQuestActionHandler;
}

namespace UISystem::Dialogs {
class DialogsManager;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Questlines::Corvane::MapTransition {

class MapTransitionQuestlineSO;

/// The sign over a gate: an icon from afar, and nearby a button that shows what the gate asks.
class MapTransitionGate final : public Engine::Component {
public:
    const MapTransitionQuestlineSO* transitionQuestline = nullptr;
    Engine::Template<::Corvane::UI::Buttons::AttachedIconButton> buttonTemplate;
    Engine::Vector3 offset{0.0f, 200.0f, 0.0f}; ///< Canvas units.
    float scale = 1.0f;
    // Should not be smaller than interactionRadius: this radius is tested first, and beyond it the
    // button is hidden whatever the other one says.
    float detectionRadius = 100.0f;
    float interactionRadius = 30.0f;
    // May be set after Start. Until then the gate keeps retrying its setup and shows nothing.
    Engine::Ref<Engine::Transform> playerTransform;

    void Construct(UISystem::Screens::ScreenManager& screenManager, UISystem::Dialogs::DialogsManager& dialogsManager,
                   Core::QuestlinesCoordinator& coordinator, MapTarget::MapQuestActionHandler& focusAdapter);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void TryInitialize();
    void HandleClick() const;

    UISystem::Screens::ScreenManager* _screenManager = nullptr;
    UISystem::Dialogs::DialogsManager* _dialogsManager = nullptr;
    Engine::Ref<Core::QuestlinesCoordinator> _coordinator;
    MapTarget::MapQuestActionHandler* _focusAdapter = nullptr;
    // Empty until the game screen exists, then owned by this gate, which destroys it in OnDestroy.
    Engine::Ref<::Corvane::UI::Buttons::AttachedIconButton> _buttonInstance;
    // Remembers the last Show or Hide, so that each is called only on a change.
    bool _isButtonVisible = false;
    bool _isInitialized = false;
};

} // namespace Questlines::Corvane::MapTransition
