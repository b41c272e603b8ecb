#pragma once

#include "Engine/Core/Enum.h"
#include "Scripts/Tutorial/TutorialConfigBase.h"

#include <vector>

namespace Corvane::Tutorial::Boarding {

/// What a stage of the boarding lesson waits for.
enum class BoardingTutorialTrigger { ShowPopup, WaitThreeOpenShipsBoarded, WaitCageCrewDead, WaitCageShipBoarded };

struct BoardingTutorialStageData : TutorialStageData {
    BoardingTutorialTrigger trigger = BoardingTutorialTrigger::ShowPopup;
};

/// The stages of the boarding lesson. The manager counts on the crew stage being third and the cage ship's fourth, and
/// the last one ends the lesson with its button.
class BoardingTutorialConfig final : public TutorialConfigBase {
public:
    static constexpr int CageCrewStage = 2;
    static constexpr int CageShipStage = 3;

    std::vector<BoardingTutorialStageData> stages;

    int Length() const override { return static_cast<int>(stages.size()); }
    const TutorialStageData& GetStageData(int index) const override { return Item(index); }
    const BoardingTutorialStageData& Item(int index) const { return stages.at(static_cast<size_t>(index)); }
};

} // namespace Corvane::Tutorial::Boarding
