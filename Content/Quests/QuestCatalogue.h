#pragma once

#include "Engine/Scene/Template.h"
#include "Scripts/Questlines/Core/QuestlinesRegistry.h"

namespace Engine {
class JsonReader;
}

namespace Questlines::Core {
class QuestlinesCoordinator;
}

namespace Content {

/// The game's questlines, from Data/Questlines.json and the tables that it names. One may refer only to those above it.
struct QuestCatalogue {
    using QuestlineSO = Questlines::Core::QuestlineSO;

    /// Those that the coordinator runs, the gates' among them.
    Questlines::Core::QuestlinesRegistry registry;
    Engine::Template<Questlines::Core::QuestlinesCoordinator> coordinator;

    QuestCatalogue();
    explicit QuestCatalogue(const Engine::JsonReader& questlines);

    /// Also finds those that are not registered, such as "boarding_tutorial". Null for an unknown id.
    const QuestlineSO* Find(std::string_view id) const;

    /// For an id in a data file; an unknown one throws an error that names its place.
    const QuestlineSO& Require(const Engine::JsonReader& id) const;

private:
    void Add(const Engine::JsonReader& entry);

    std::vector<std::unique_ptr<QuestlineSO>> _questlines;
};

} // namespace Content
