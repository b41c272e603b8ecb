#pragma once

#include "Content/Kit/Piece.h"
#include "Engine/Scene/Template.h"

namespace Questlines::Core {
class SceneQuestlinesView;
}

namespace Questlines::Corvane::UI {
class QuestlineView;
}

namespace Content {

/// The room that the quests take at the top left of a screen, under the counters.
inline constexpr float QuestPanelWidth = 900.0f;
inline constexpr float QuestPanelHeight = 200.0f;

/// The panel of one questline, to be made under a SceneQuestlinesView's questlinesPanel.
Engine::Template<Questlines::Corvane::UI::QuestlineView> QuestlineViewTemplate();

/// The panels of the running questlines. The component sits on their container.
Questlines::Core::SceneQuestlinesView& AddQuestPanels(Kit::Parent screen);

} // namespace Content
