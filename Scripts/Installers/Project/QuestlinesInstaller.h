#pragma once

#include "Engine/Scene/Template.h"

namespace Questlines::Core {
class QuestlinesCoordinator;
}

/// Binds the quests, and the hub of the game events that they count.
class QuestlinesInstaller {
public:
    Engine::Template<Questlines::Core::QuestlinesCoordinator> coordinator;

    void InstallBindings(Engine::Container& container);
};
