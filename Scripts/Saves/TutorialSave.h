#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Saves/Core/ISavable.h"
#include "Scripts/Saves/Core/SavesKeys.h"
#include "Scripts/Saves/TutorialType.h"

#include <vector>

namespace Corvane::Saves {

/// The tutorials that the player has finished.
class TutorialSave final : public ISavable {
public:
    std::string_view Key() const override { return SavesKeys::Tutorial; }
    void DeclareFields(RecordFields& fields) override;

    static Engine::Event<>& OnUpdated();
    static void NotifyUpdated() { OnUpdated().Raise(); }

    bool IsTutorialCompleted(TutorialType type) const;

    /// Whether all of them are.
    bool IsTutorialCompleted(const std::vector<TutorialType>& types) const;
    bool IsTutorialCompleted(std::initializer_list<TutorialType> types) const {
        return IsTutorialCompleted(std::vector(types));
    }

    /// Raises OnUpdated if that is news.
    void SetCompleted(TutorialType type);
    void ClearCompleted(TutorialType type);
    void ClearAll();

private:
    std::vector<TutorialType> _completedTutorials;
};

} // namespace Corvane::Saves
