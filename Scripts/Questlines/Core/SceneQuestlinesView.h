/*
 * Declares the scene component that matches panels to running questlines. The coordinator's events
 * bring runners in, and a completion or rebuild takes their panels out again, all through the
 * shared _views list. Construct must run before Start, which uses the coordinator unchecked.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

#include <vector>

namespace Engine {
class RectTransform;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Questlines::Core {

class IQuestActionHandler;
class QuestlinePanelLayoutController;
class QuestlineRunner;
class QuestlinesCoordinator;
class QuestlineViewBase;

/// Keeps one panel on the screen for every questline that is running and not hidden. They end with it.
class SceneQuestlinesView final : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> questlinesPanel;
    Engine::Template<QuestlineViewBase> questlineViewTemplate;
    Engine::Ref<QuestlinePanelLayoutController> layout;

    void Construct(QuestlinesCoordinator& coordinator, IQuestActionHandler* actionHandler,
                   UISystem::Screens::ScreenManager& screenManager);

private:
    // Refs on both sides, because either can be destroyed before the pair is dropped.
    struct BoundView {
        Engine::Ref<QuestlineRunner> runner;
        Engine::Ref<QuestlineViewBase> view;
    };

    void Start() override;
    void OnDestroy() override;

    void BindRunners();
    void TryBindRunner(QuestlineRunner& runner);
    void RemoveView(QuestlineRunner& runner);
    void RemoveViews();
    void Discard(const BoundView& bound);

    Engine::Ref<QuestlinesCoordinator> _coordinator;
    // May be null, in which case the panels only claim when tapped.
    IQuestActionHandler* _actionHandler = nullptr;
    UISystem::Screens::ScreenManager* _screenManager = nullptr;
    // Holds at most one entry per runner.
    std::vector<BoundView> _views;
};

} // namespace Questlines::Core
