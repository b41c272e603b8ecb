/*
 * Keeps a list of finished tutorials, to which SetCompleted adds a type only when it is missing.
 * Of the methods that change the list, only that one raises OnUpdated; the clearing ones save
 * without telling listeners.
 */
#include "Scripts/Saves/TutorialSave.h"

#include "Engine/Scene/PerRun.h"
#include "Scripts/Saves/Core/RecordFields.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"

namespace Corvane::Saves {

using namespace Engine;

void TutorialSave::DeclareFields(RecordFields& fields) {
    fields("completedTutorials", _completedTutorials);
}

Event<>& TutorialSave::OnUpdated() {
    // Being local to this function, State gives the event a type of its own to be kept under.
    struct State {
        Event<> event;
    };
    return PerRun<State>().event;
}

bool TutorialSave::IsTutorialCompleted(TutorialType type) const {
    return std::ranges::find(_completedTutorials, type) != _completedTutorials.end();
}

bool TutorialSave::IsTutorialCompleted(const std::vector<TutorialType>& types) const {
    // An empty list counts as completed.
    return std::ranges::all_of(types, [this](TutorialType type) { return IsTutorialCompleted(type); });
}

void TutorialSave::SetCompleted(TutorialType type) {
    if (!IsTutorialCompleted(type)) {
        _completedTutorials.push_back(type);
        SerializationExtensions::Save(*this);
        // Comes last, so listeners already find the tutorial completed.
        NotifyUpdated();
    }
}

void TutorialSave::ClearCompleted(TutorialType type) {
    std::erase(_completedTutorials, type);
    SerializationExtensions::Save(*this);
}

void TutorialSave::ClearAll() {
    _completedTutorials.clear();
    SerializationExtensions::Save(*this);
}

} // namespace Corvane::Saves
