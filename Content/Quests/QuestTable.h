#pragma once

#include <memory>
#include <vector>

namespace Engine {
class CsvTable;
}

namespace Questlines::Core {
class QuestData;
}

namespace Content {

/// The quests of one questline, a row each; Assets/Tables/Quests/README.md explains the columns. A wrong cell or an
/// unknown id throws a DataError that names its place.
std::vector<std::shared_ptr<const Questlines::Core::QuestData>> ReadQuests(const Engine::CsvTable& table);

} // namespace Content
