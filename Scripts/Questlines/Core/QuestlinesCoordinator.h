#pragma once

#include "Engine/Scene/Component.h"

#include <memory>
#include <vector>

namespace Analytics {
class AnalyticsWrapper;
}

namespace Corvane::Services::Location {
class ILocationService;
}

namespace Questlines::Corvane::MapTransition {
class QuestlineLocationReconciler;
}

namespace Questlines::Core {

class IQuestlinesSaveProvider;
class QuestContext;
class QuestHandle;
class QuestlineRunner;
class QuestlineSO;
class QuestlinesRegistry;

/// Runs every questline for as long as the game runs, and reports their quests to analytics.
class QuestlinesCoordinator final : public Engine::Component, public Engine::IInitializable {
public:
    const QuestlinesRegistry* registry = nullptr;
    std::vector<const QuestlineSO*> questlines; ///< Used when there is no registry.

    /// A runner has a new current quest, or its current one is done.
    Engine::Event<QuestlineRunner&> OnRunnerStarted;

    /// Cloud data or a revert has replaced every runner: whoever held one looks it up again.
    Engine::Event<> OnRunnersRebuilt;

    QuestlinesCoordinator();
    ~QuestlinesCoordinator() override;

    void Construct(QuestContext& context, IQuestlinesSaveProvider* saveProvider, Analytics::AnalyticsWrapper& analytics,
                   Corvane::MapTransition::QuestlineLocationReconciler* locationReconciler,
                   ::Corvane::Services::Location::ILocationService* locationService);
    void Initialize() override;

    /// In the order of the questlines.
    std::vector<Engine::Ref<QuestlineRunner>> Runners() const;
    Engine::Ref<QuestlineRunner> GetRunner(std::string_view questlineId) const;
    void StartQuestline(std::string_view questlineId) const;

private:
    void OnDestroy() override;

    const std::vector<const QuestlineSO*>& ActiveQuestlines() const;
    void BuildRunners();
    void AddRunner(const QuestlineSO& questline);
    void HandleQuestActivated(QuestlineRunner& runner, QuestHandle& handle);
    void HandleQuestClaimed(QuestlineRunner& runner, QuestHandle& handle);
    void HandleCloudDataApplied(std::string_view key);
    void HandleLocationChanged();

    QuestContext* _context = nullptr;
    IQuestlinesSaveProvider* _saveProvider = nullptr;
    Analytics::AnalyticsWrapper* _analytics = nullptr;
    Corvane::MapTransition::QuestlineLocationReconciler* _locationReconciler = nullptr;
    ::Corvane::Services::Location::ILocationService* _locationService = nullptr;
    std::vector<std::unique_ptr<QuestlineRunner>> _runners;
};

} // namespace Questlines::Core
