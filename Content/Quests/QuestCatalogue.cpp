#include "Content/Quests/QuestCatalogue.h"

#include "Scripts/Questlines/Core/QuestlinesCoordinator.h"

namespace Content {

using namespace Engine;
using namespace Questlines::Core;

QuestCatalogue::QuestCatalogue() {
    coordinator = {"QuestlinesCoordinator", [this](GameObject& object) -> QuestlinesCoordinator& {
                       auto& component = object.AddComponent<QuestlinesCoordinator>();
                       component.registry = &registry;
                       return component;
                   }};
}

} // namespace Content
