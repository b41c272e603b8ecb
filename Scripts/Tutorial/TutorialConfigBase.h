#pragma once

#include "Engine/Core/DataAsset.h"
#include "Scripts/Tutorial/TutorialStageData.h"

namespace Corvane::Tutorial {

/// The stages of a tutorial at sea, in order.
class TutorialConfigBase : public Engine::DataAsset {
public:
    virtual int Length() const = 0;
    virtual const TutorialStageData& GetStageData(int index) const = 0;
};

} // namespace Corvane::Tutorial
