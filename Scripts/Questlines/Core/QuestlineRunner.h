#pragma once

#include "Scripts/Questlines/Core/QuestHandle.h"
#include "Scripts/Questlines/Core/QuestlineSaveData.h"

#include <vector>

namespace Questlines::Core::Progression {
struct QuestlineRestorePlan;
struct QuestRestoreEntry;
} // namespace Questlines::Core::Progression

namespace Questlines::Core {

class IQuestlineCondition;
class IQuestlinesSaveProvider;
class QuestlineSO;

/// Plays one questline: one quest at a time is current, and claiming it makes the next one current. Every change is
/// saved at once. Its events re-enter it: a claim has advanced the questline before it returns. Hold it by Ref, since
/// cloud data replaces every runner.
class QuestlineRunner : public Engine::Object {
public:
    Engine::Event<QuestlineRunner&, QuestHandle&> OnQuestActivated;    ///< Not for a quest that is done already.
    Engine::Event<QuestlineRunner&, QuestHandle&> OnQuestReadyToClaim; ///< May be repeated.
    Engine::Event<QuestlineRunner&, QuestHandle&> OnQuestClaimed;
    Engine::Event<QuestlineRunner&> OnStarted;
    Engine::Event<QuestlineRunner&> OnCompleted;

    explicit QuestlineRunner(const QuestlineSO& questline);
    ~QuestlineRunner() override;

    /// Builds the quests, and writes nothing. Without a save it is fresh; without a provider it never saves.
    void Init(QuestContext& context, const QuestlineSaveData* saveData, IQuestlinesSaveProvider* saveProvider);

    void SetupStartCondition();
    void SetupEndCondition();
    void ActivateConditions();

    void StartManually();
    void StartQuestline();
    void ClaimCurrent();
    void ForceCompleteCurrent();

    /// Claims whatever is left, with the usual events and no rewards.
    void SkipQuestline();

    /// The same, but the quests raise nothing.
    void CloseOutSilently();

    /// Stop and restart the counting.
    void Pause();
    void Resume();

    const QuestlineSO& Questline() const { return *_questline; }
    QuestContext& Context() const { return *_context; }
    IQuestlinesSaveProvider* SaveProvider() const { return _saveProvider; }
    bool IsStarted() const { return _isStarted; }
    bool IsCompleted() const { return _isCompleted; }
    bool IsClosedOut() const { return _isClosedOut; }
    int CurrentQuestIndex() const { return _currentIndex; }

    /// Empty when there is none.
    Engine::Ref<QuestHandle> CurrentQuest() const;
    Engine::Ref<QuestHandle> GetHandle(std::string_view questId) const;

    QuestlineSaveData GetSaveData() const;

private:
    void RestoreHandle(QuestHandle& handle, const Progression::QuestRestoreEntry& entry);
    void ReportContentDrift(const Progression::QuestlineRestorePlan& plan) const;
    void ActivateCurrentQuest();
    void AnnounceCurrentQuest();
    void TrackPassively(QuestHandle& handle);
    void Advance();
    void Complete();
    void HandleStateChanged(QuestHandle& handle);
    void HandleProgressChanged(QuestHandle& handle);
    void SaveProgress();

    const QuestlineSO* _questline;
    QuestContext* _context = nullptr;
    IQuestlinesSaveProvider* _saveProvider = nullptr;
    std::vector<std::unique_ptr<QuestHandle>> _handles;
    std::unique_ptr<IQuestlineCondition> _startCondition;
    std::unique_ptr<IQuestlineCondition> _endCondition;
    int _currentIndex = 0;
    bool _isStarted = false;
    bool _isCompleted = false;
    bool _isClosedOut = false;
};

} // namespace Questlines::Core
