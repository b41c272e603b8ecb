#pragma once

#include "Content/Kit/Piece.h"
#include "Engine/Core/JsonReader.h"

namespace Corvane::Tutorial {
struct TutorialStageData;
}

namespace Content {

/// The captain's popup, for a tutorial at sea.
void AddTutorialPopup(Kit::Parent canvas);

/// Reads a stage's "speaker", "message", "button" and, if it has one, "picture".
void ReadStage(const Engine::JsonReader& entry, Corvane::Tutorial::TutorialStageData& stage);

} // namespace Content
