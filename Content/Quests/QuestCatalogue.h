#pragma once

#include "Engine/Scene/Template.h"
#include "Scripts/Questlines/Core/QuestlinesRegistry.h"

namespace Questlines::Core {
class QuestlinesCoordinator;
}

namespace Content {

/// The game's questlines.
struct QuestCatalogue {
    Questlines::Core::QuestlinesRegistry registry;
    Engine::Template<Questlines::Core::QuestlinesCoordinator> coordinator;

    QuestCatalogue();
};

} // namespace Content
