/*
 * Shows the state of a gate's questline and turns a press on Go into a saved destination and an
 * event. Setup stores the questline, its runner and the viewpoint, and Refresh rebuilds all rows
 * from them, as it also does when the language changes. When runners are rebuilt, the dialog looks
 * up its new one and goes through Setup again. Construct must come before the dialog is enabled,
 * because OnEnable subscribes to the services it stores.
 */
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionDialog.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Questlines/Core/QuestData.h"
#include "Scripts/Questlines/Core/QuestlineRunner.h"
#include "Scripts/Questlines/Core/QuestlinesCoordinator.h"
#include "Scripts/Questlines/Corvane/MapTransition/AnnouncementCarousel.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionAnnouncementUI.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionProgress.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionQuestItemUI.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionQuestlineSO.h"
#include "Scripts/Questlines/Corvane/Save/QuestlinesSave.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"
#include "Scripts/Services/Localization/LocalizationService.h"

#include <fmt/format.h>

namespace Questlines::Corvane::MapTransition {

using namespace Engine;

namespace {

void Show(Ref<GameObject> part, bool isShown) {
    if (part) {
        part->SetActive(isShown);
    }
}

void ClearRows(Ref<Transform> container) {
    // The index can simply count up because a destroyed row remains a child until the frame ends.
    for (int index = 0; container && index < container->ChildCount(); ++index) {
        GameObject& row = container->Child(index).GetGameObject();
        row.SetActive(false); // It would keep its place in the layout until the frame ends.
        row.Destroy();
    }
}

} // namespace

void MapTransitionDialog::Construct(LocalizationService& localizationService, Save::QuestlinesSave& questlinesSave,
                                    Core::QuestlinesCoordinator& coordinator) {
    _localizationService = &localizationService;
    _questlinesSave = &questlinesSave;
    _coordinator = coordinator;
}

void MapTransitionDialog::Setup(const MapTransitionQuestlineSO* questline, Ref<Core::QuestlineRunner> liveRunner,
                                Viewpoint viewpoint) {
    _currentConfig = questline;
    _liveRunner = liveRunner;
    _viewpoint = viewpoint;
    Refresh();
}

void MapTransitionDialog::Init() {
    FadeDialog::Init();
    if (closeButton) {
        closeButton->OnClick.Add(this, &MapTransitionDialog::OnCloseClicked);
    }
    if (goButton) {
        goButton->OnClick.Add(this, &MapTransitionDialog::OnGoClicked);
    }
}

void MapTransitionDialog::OnEnable() {
    _localizationService->OnLanguageChanged.Add(this, &MapTransitionDialog::Refresh);
    _coordinator->OnRunnersRebuilt.Add(this, &MapTransitionDialog::HandleRunnersRebuilt);
}

void MapTransitionDialog::OnDisable() {
    _localizationService->OnLanguageChanged.Remove(this, &MapTransitionDialog::Refresh);
    _coordinator->OnRunnersRebuilt.Remove(this, &MapTransitionDialog::HandleRunnersRebuilt);
}

void MapTransitionDialog::Refresh() {
    ClearRows(questsContainer);
    ClearRows(announcementsContainer);
    // A questline with announcements but no quests is not empty: it shows its pages, and its gate
    // counts as open.
    if (_currentConfig == nullptr || (_currentConfig->quests.empty() && _currentConfig->announcements.empty())) {
        ShowComingSoon();
        return;
    }
    Show(taskListRoot, true);
    Show(comingSoonView, false);
    if (goButton) {
        goButton->GetGameObject().SetActive(true);
    }
    ShowRequirements();
    ShowAnnouncements();
}

void MapTransitionDialog::ShowComingSoon() const {
    UpdateProgressUI(0, 0);
    SetGateOpen(false);
    Show(taskListRoot, false);
    Show(comingSoonView, true);
    if (goButton) {
        goButton->GetGameObject().SetActive(false); // There is nowhere to go yet: a dead button would only puzzle.
    }
}

void MapTransitionDialog::ShowRequirements() const {
    int satisfied = 0;
    for (const auto& quest : _currentConfig->quests) {
        // The runner holds the live progress. Without one, or without a handle for this quest, the
        // row shows a progress of 0.
        const Ref<Core::QuestHandle> handle = _liveRunner ? _liveRunner->GetHandle(quest->questId) : nullptr;
        const bool isSatisfied = MapTransitionProgress::IsSatisfied(handle);
        // Counted outside the template check, so the gate's state is right even if no rows can be
        // shown.
        satisfied += isSatisfied ? 1 : 0;
        if (questItemTemplate && questsContainer) {
            questItemTemplate.Instantiate(questsContainer)
                .Setup(*quest, isSatisfied, handle ? handle->CurrentProgress() : 0, _localizationService);
        }
    }

    const int total = static_cast<int>(_currentConfig->quests.size());
    // A completed runner overrides the count: with 1 of 3 quests satisfied but the questline
    // completed, this gives 3 of 3 and opens the gate.
    const int completed = _liveRunner && _liveRunner->IsCompleted() ? total : satisfied;
    UpdateProgressUI(completed, total);
    SetGateOpen(completed == total);
}

void MapTransitionDialog::ShowAnnouncements() const {
    if (!announcementItemTemplate || !announcementsContainer) {
        return;
    }
    for (const AnnouncementData& announcement : _currentConfig->announcements) {
        announcementItemTemplate.Instantiate(announcementsContainer).Setup(announcement, _localizationService);
    }
    // Comes after the new pages are in place, since the carousel starts over with their count.
    if (announcementCarousel) {
        announcementCarousel->Rebuild(static_cast<int>(_currentConfig->announcements.size()));
    }
}

void MapTransitionDialog::UpdateProgressUI(int completed, int total) const {
    // No quests count as fully done, which also avoids dividing by zero. With 2 of 3 done the
    // share is 0.667 and the text reads 67%.
    const float share = total > 0 ? static_cast<float>(completed) / static_cast<float>(total) : 1.0f;
    if (progressFillBar) {
        progressFillBar->SetFillAmount(share);
    }
    if (progressText) {
        progressText->SetText(fmt::format("{0}%", Math::RoundToInt(share * 100.0f)));
    }
}

// An open gate seen from afar leaves Go disabled and shows the hint; from the berth it enables Go
// and hides the hint. A closed gate gives neither.
void MapTransitionDialog::SetGateOpen(bool isOpen) const {
    if (goButton) {
        goButton->SetInteractable(isOpen && _viewpoint == Viewpoint::Berth);
    }
    Show(dockHint, isOpen && _viewpoint == Viewpoint::Afar);
}

void MapTransitionDialog::HandleRunnersRebuilt() {
    if (_currentConfig != nullptr) {
        // The stored runner is out of date after a rebuild, so its successor is fetched by the
        // questline's id, and the viewpoint is kept.
        Setup(_currentConfig, _coordinator->GetRunner(_currentConfig->questlineId), _viewpoint);
    }
}

void MapTransitionDialog::OnGoClicked() {
    if (_currentConfig == nullptr || _currentConfig->destinationSceneName.empty()) {
        return;
    }
    // The save that the runner itself works on is preferred, so that the destination is written
    // together with its progress. The injected save serves when there is no runner or its provider
    // is of another type.
    auto* const runnersSave = _liveRunner ? dynamic_cast<Save::QuestlinesSave*>(_liveRunner->SaveProvider()) : nullptr;
    Save::QuestlinesSave& save = runnersSave != nullptr ? *runnersSave : *_questlinesSave;
    // Written to the save before the event is raised, so a listener that changes scene at once
    // finds the destination already stored.
    save.lastVisitLocationScene = _currentConfig->destinationSceneName;
    SerializationExtensions::Save(save);

    OnTransitionAccepted.Raise(_currentConfig->destinationSceneName);
    HideDialog();
}

// Leaves the save as it is and raises the cancel event before hiding.
void MapTransitionDialog::OnCloseClicked() {
    OnTransitionCancelled.Raise();
    HideDialog();
}

} // namespace Questlines::Corvane::MapTransition
