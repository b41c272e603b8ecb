#pragma once

#include "Scripts/Saves/Core/ISavable.h"
#include "Scripts/Saves/Core/SavesKeys.h"

namespace Corvane::Saves {

/// How often the player was asked to rate the game, and whether they answered.
class RateUsSave final : public ISavable {
public:
    std::string_view Key() const override { return SavesKeys::RateUs; }
    void DeclareFields(RecordFields& fields) override;

    bool IsCompleted() const { return _completed; }
    int ShownCount() const { return _shownCount; }
    void MarkCompleted();
    void SetShownCount(int value);

private:
    bool _completed = false;
    int _shownCount = 0;
};

} // namespace Corvane::Saves
