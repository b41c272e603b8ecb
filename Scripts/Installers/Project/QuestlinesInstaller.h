#pragma once

namespace Engine {
class Container;
}

/// Binds the quests, and the hub of the game events that they count.
class QuestlinesInstaller {
public:
    void InstallBindings(Engine::Container& container);
};
