#pragma once

#include "Engine/Scene/Template.h"

namespace Corvane::Structures::Smithing::Data {
class ForgeUpgradesConfig;
}

namespace Questlines::Core {
class QuestlinesCoordinator;
}

/// Binds the quests, and the hub of the game events that they count.
class QuestlinesInstaller {
public:
    Corvane::Structures::Smithing::Data::ForgeUpgradesConfig* forgeUpgradesConfig = nullptr;
    Engine::Template<Questlines::Core::QuestlinesCoordinator> coordinator;

    void InstallBindings(Engine::Container& container);
};
