#pragma once

#include "Scripts/Questlines/Core/IQuestTracker.h"
#include "Scripts/Questlines/Corvane/CorvaneQuestContext.h"

#include <algorithm>

namespace Questlines::Corvane::Quests {

/// One number, fed by one event of the game while it is active. The quest that it counts for must outlive it.
template <class Quest>
class QuestTracker : public Core::IQuestTracker, public Core::IRestorable {
public:
    QuestTracker(const Quest& quest, CorvaneQuestContext& context) : _quest(quest), _context(context) {}

    int CurrentProgress() const override { return _count; }
    void RestoreProgress(int progress) override { Set(progress); }

    void Deactivate() final {
        if (Engine::EventBase* const event = std::exchange(_event, nullptr)) {
            event->Remove(_listener);
        }
    }

protected:
    /// Does nothing while it listens already, so that no event is counted twice.
    template <class Tracker, class... Args, class Handler>
    void Listen(Engine::Event<Args...>& event, Handler Tracker::*handler) {
        if (_event == nullptr) {
            _event = &event;
            _listener = event.Add(static_cast<Tracker*>(this), handler);
        }
    }

    int Count() const { return _count; }
    int Capped(int count) const { return std::min(count, _quest.TargetCount()); }

    void Set(int count) {
        _count = count;
        OnProgressChanged.Raise();
    }

    /// Never lowers it.
    void RaiseTo(int count) {
        if (count > _count) {
            Set(count);
        }
    }

    const Quest& _quest;
    CorvaneQuestContext& _context;

private:
    int _count = 0;
    Engine::EventBase* _event = nullptr;
    Engine::ListenerId _listener = Engine::ListenerId::None;
};

} // namespace Questlines::Corvane::Quests
