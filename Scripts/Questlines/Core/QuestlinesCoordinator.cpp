/*
 * Builds one runner per questline from its save, wires the runners to analytics and to the events
 * that views listen to, and replaces them all when cloud data arrives. Construct must come before
 * Initialize, which builds the runners and then starts listening for cloud saves and location
 * changes. Building has two passes: every runner is created and subscribed to first, and only then
 * are conditions activated. The coordinator owns the runners and hands out Refs, which holders
 * must look up again after a rebuild.
 */
#include "Scripts/Questlines/Core/QuestlinesCoordinator.h"

#include "Engine/Core/Log.h"
#include "Platform/Analytics/IGameAnalytics.h"
#include "Scripts/Analytics/AnalyticsWrapper.h"
#include "Scripts/Questlines/Core/DailyQuestlineRunner.h"
#include "Scripts/Questlines/Core/IQuestlinesSaveProvider.h"
#include "Scripts/Questlines/Core/QuestContext.h"
#include "Scripts/Questlines/Core/QuestData.h"
#include "Scripts/Questlines/Core/QuestlinesRegistry.h"
#include "Scripts/Questlines/Corvane/MapTransition/QuestlineLocationReconciler.h"
#include "Scripts/Saves/Core/SaveEvents.h"
#include "Scripts/Saves/Core/SavesKeys.h"
#include "Scripts/Services/Location/ILocationService.h"

namespace Questlines::Core {

using namespace Engine;
using ::Corvane::Saves::SaveEvents;
using Platform::ProgressionStatus;

QuestlinesCoordinator::QuestlinesCoordinator() = default;
QuestlinesCoordinator::~QuestlinesCoordinator() = default;

void QuestlinesCoordinator::Construct(QuestContext& context, IQuestlinesSaveProvider* saveProvider,
                                      Analytics::AnalyticsWrapper& analytics,
                                      Corvane::MapTransition::QuestlineLocationReconciler* locationReconciler,
                                      ::Corvane::Services::Location::ILocationService* locationService) {
    // The context and analytics are required. The other three may be null, which means no saving,
    // no location repair or close-out, and no location events respectively.
    _context = &context;
    _saveProvider = saveProvider;
    _analytics = &analytics;
    _locationReconciler = locationReconciler;
    _locationService = locationService;
}

void QuestlinesCoordinator::Initialize() {
    // Comes before BuildRunners, so that conditions and quests created there can already reach the
    // coordinator through the context.
    if (auto* const provider = dynamic_cast<IQuestlineCoordinatorProvider*>(_context)) {
        provider->SetCoordinator(this);
    }
    BuildRunners();
    SaveEvents::OnCloudDataApplied().Add(this, &QuestlinesCoordinator::HandleCloudDataApplied);
    if (_locationService != nullptr) {
        _locationService->OnLocationChanged.Add(this, &QuestlinesCoordinator::HandleLocationChanged);
    }
}

void QuestlinesCoordinator::OnDestroy() {
    // The event is reached through a static accessor and doesn't belong to this component, so a
    // handler left on it could be called after the component is gone.
    SaveEvents::OnCloudDataApplied().RemoveAll(this);
    if (_locationService != nullptr) {
        _locationService->OnLocationChanged.RemoveAll(this);
    }
    _runners.clear();
}

// A fresh list on each call, so a caller's loop isn't disturbed when _runners is cleared and
// refilled.
std::vector<Ref<QuestlineRunner>> QuestlinesCoordinator::Runners() const {
    std::vector<Ref<QuestlineRunner>> runners;
    runners.reserve(_runners.size());
    for (const auto& runner : _runners) {
        runners.emplace_back(*runner);
    }
    return runners;
}

Ref<QuestlineRunner> QuestlinesCoordinator::GetRunner(std::string_view questlineId) const {
    for (const auto& runner : _runners) {
        if (runner->Questline().questlineId == questlineId) {
            return *runner;
        }
    }
    // Also the result for a questline whose setup threw, since AddRunner stores a runner only at
    // its very end.
    return nullptr;
}

void QuestlinesCoordinator::StartQuestline(std::string_view questlineId) const {
    if (const Ref<QuestlineRunner> runner = GetRunner(questlineId)) {
        runner->StartManually();
    }
}

const std::vector<const QuestlineSO*>& QuestlinesCoordinator::ActiveQuestlines() const {
    // A registry wins even when its list is empty; the two lists are never merged.
    return registry != nullptr ? registry->all : questlines;
}

void QuestlinesCoordinator::BuildRunners() {
    if (_locationReconciler != nullptr) {
        // Has to precede AddRunner, which reads the saves that this may change.
        _locationReconciler->RepairSaves(ActiveQuestlines(), _saveProvider);
    }
    for (const QuestlineSO* questline : ActiveQuestlines()) {
        // Caught per questline, so that one that fails doesn't keep the others from being built.
        // Only AddRunner can throw here, after the null check, so the handler can use the pointer.
        try {
            if (questline != nullptr) {
                AddRunner(*questline);
            }
        } catch (const std::exception& error) {
            Log::Error(fmt::format("[Questlines] Failed to initialize '{}': {}", questline->questlineId, error.what()));
        }
    }

    // Only now, so that a condition can wait on any other questline.
    for (const auto& runner : _runners) {
        try {
            // A runner that throws here stays in the list, unlike one that failed in AddRunner.
            runner->ActivateConditions();
        } catch (const std::exception& error) {
            Log::Error(fmt::format("[Questlines] Failed to activate conditions for '{}': {}",
                                   runner->Questline().questlineId, error.what()));
        }
    }
}

void QuestlinesCoordinator::AddRunner(const QuestlineSO& questline) {
    const auto saveData = _saveProvider != nullptr ? _saveProvider->GetSaveData(questline.questlineId) : nullptr;
    std::unique_ptr<QuestlineRunner> runner;
    if (questline.type == QuestlineType::Daily) {
        auto daily = std::make_unique<DailyQuestlineRunner>(questline);
        // Takes the place of Init for a daily questline and gets the same arguments. It is called
        // before the move because the base type doesn't declare it.
        daily->CheckDailyReset(*_context, saveData.get(), _saveProvider);
        runner = std::move(daily);
    } else {
        runner = std::make_unique<QuestlineRunner>(questline);
        runner->Init(*_context, saveData.get(), _saveProvider);
    }
    // Subscribed after the setup above and before ActivateConditions: whatever the setup raises
    // isn't reported, while quests that the conditions start are.
    runner->OnQuestActivated.Add(this, &QuestlinesCoordinator::HandleQuestActivated);
    runner->OnQuestReadyToClaim.Add(this,
                                    [this](QuestlineRunner& ready, QuestHandle&) { OnRunnerStarted.Raise(ready); });
    runner->OnQuestClaimed.Add(this, &QuestlinesCoordinator::HandleQuestClaimed);
    _runners.push_back(std::move(runner));
}

void QuestlinesCoordinator::HandleQuestActivated(QuestlineRunner& runner, QuestHandle& handle) {
    _analytics->TrackQuestProgression(ProgressionStatus::Start, runner.Questline().questlineId,
                                      handle.Data().analyticsId);
    OnRunnerStarted.Raise(runner);
}

void QuestlinesCoordinator::HandleQuestClaimed(QuestlineRunner& runner, QuestHandle& handle) {
    _analytics->TrackQuestProgression(ProgressionStatus::Complete, runner.Questline().questlineId,
                                      handle.Data().analyticsId);
}

void QuestlinesCoordinator::HandleCloudDataApplied(std::string_view key) {
    if (key == ::Corvane::Saves::SavesKeys::Questlines) {
        // BuildRunners only appends, so without this every questline would have two runners.
        _runners.clear();
        BuildRunners();
        // Raised last, so that listeners who ask for Runners get the new ones. OnRunnerStarted may
        // already have been raised for some of them during the build.
        OnRunnersRebuilt.Raise();
    }
}

void QuestlinesCoordinator::HandleLocationChanged() {
    if (_locationReconciler == nullptr) {
        return;
    }
    for (const QuestlineSO* questline : _locationReconciler->CollectLeftBehind(ActiveQuestlines(), _saveProvider)) {
        if (const Ref<QuestlineRunner> runner = GetRunner(questline->questlineId)) {
            // The quests raise nothing on this path, so no Complete events reach analytics for
            // them.
            runner->CloseOutSilently();
        }
    }
}

} // namespace Questlines::Core
