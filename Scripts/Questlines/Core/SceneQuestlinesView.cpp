/*
 * Creates a panel from a template for each runner the coordinator reports as running, and removes
 * it when the runner completes or all runners are rebuilt. TryBindRunner is the single way in and
 * Discard the single way out, with _views recording which runner has which panel. Each change ends
 * by updating the layout's height, except in OnDestroy.
 */
#include "Scripts/Questlines/Core/SceneQuestlinesView.h"

#include "Engine/UI/RectTransform.h"
#include "Scripts/Questlines/Core/QuestlinePanelLayoutController.h"
#include "Scripts/Questlines/Core/QuestlineRunner.h"
#include "Scripts/Questlines/Core/QuestlineSO.h"
#include "Scripts/Questlines/Core/QuestlineViewBase.h"
#include "Scripts/Questlines/Core/QuestlinesCoordinator.h"

namespace Questlines::Core {

using namespace Engine;

void SceneQuestlinesView::Construct(QuestlinesCoordinator& coordinator, IQuestActionHandler* actionHandler,
                                    UISystem::Screens::ScreenManager& screenManager) {
    _coordinator = coordinator;
    _actionHandler = actionHandler;
    _screenManager = &screenManager;
}

void SceneQuestlinesView::Start() {
    // Catches runners that started before this component subscribed.
    BindRunners();
    _coordinator->OnRunnerStarted.Add(this, &SceneQuestlinesView::TryBindRunner);
    _coordinator->OnRunnersRebuilt.Add(this, &SceneQuestlinesView::BindRunners);
}

void SceneQuestlinesView::OnDestroy() {
    if (_coordinator) {
        _coordinator->OnRunnerStarted.RemoveAll(this);
        _coordinator->OnRunnersRebuilt.RemoveAll(this);
    }
    RemoveViews();
}

void SceneQuestlinesView::BindRunners() {
    RemoveViews();
    for (const Ref<QuestlineRunner>& runner : _coordinator->Runners()) {
        TryBindRunner(*runner);
    }
    layout->UpdateHeight();
}

void SceneQuestlinesView::TryBindRunner(QuestlineRunner& runner) {
    const bool isRunning = runner.IsStarted() && !runner.IsCompleted() && runner.CurrentQuest();
    // The coordinator raises its event for every new or finished quest, so a runner with three
    // quests comes by repeatedly and must keep its one panel.
    if (!isRunning || runner.Questline().HideFromHUD() ||
        std::ranges::count(_views, Ref(runner), &BoundView::runner) > 0) {
        return;
    }
    QuestlineViewBase& view = questlineViewTemplate.Instantiate(questlinesPanel);
    view.actionHandler = _actionHandler;
    view.screenManager = _screenManager;
    _views.push_back({runner, view});
    view.Bind(runner);
    runner.OnCompleted.Add(this, &SceneQuestlinesView::RemoveView);
    layout->UpdateHeight();
}

void SceneQuestlinesView::RemoveView(QuestlineRunner& runner) {
    if (const auto bound = std::ranges::find(_views, Ref(runner), &BoundView::runner); bound != _views.end()) {
        // Before the erase, since bound points into _views.
        Discard(*bound);
        _views.erase(bound);
    }
    layout->UpdateHeight();
}

void SceneQuestlinesView::RemoveViews() {
    // Empties _views before the first panel goes, so nothing called meanwhile finds a half-removed
    // entry.
    for (const BoundView& bound : std::exchange(_views, {})) {
        Discard(bound);
    }
}

void SceneQuestlinesView::Discard(const BoundView& bound) {
    // After a rebuild the old runner is already destroyed, and only its panel is left to remove.
    if (bound.runner) {
        bound.runner->OnCompleted.RemoveAll(this);
    }
    if (bound.view) {
        bound.view->GetGameObject().SetActive(false);
        bound.view->GetGameObject().Destroy();
    }
}

} // namespace Questlines::Core
