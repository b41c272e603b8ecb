#pragma once

#include "Engine/Core/Enum.h"
#include "Scripts/Tutorial/TutorialConfigBase.h"

#include <vector>

namespace Corvane::Tutorial {

/// What ends a stage of the first voyage.
enum class StartTutorialTrigger { Button, AllBuoysCollected, EnemyDestroyed, EnemyLooted, AutopilotFinished };

struct StartTutorialStageData : TutorialStageData {
    StartTutorialTrigger trigger = StartTutorialTrigger::Button;
};

/// The stages of the first voyage.
class StartTutorialConfig final : public TutorialConfigBase {
public:
    std::vector<StartTutorialStageData> stages;

    int Length() const override { return static_cast<int>(stages.size()); }
    const TutorialStageData& GetStageData(int index) const override { return Item(index); }
    const StartTutorialStageData& Item(int index) const { return stages.at(static_cast<size_t>(index)); }
};

} // namespace Corvane::Tutorial
