#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace Corvane::Structures::Smithing {
class Mine;
}

namespace Corvane::Structures::Smithing::Data {
class MineConfig;
}

namespace Questlines::Corvane::MapTarget::SmithingQuestTargets {

/// The active ones, owned or not.
std::vector<Engine::Ref<::Corvane::Structures::Smithing::Mine>> FindMines();

/// The nearest, or empty. Without a config any mine will do.
Engine::Ref<Engine::Transform> TryFindMine(const ::Corvane::Structures::Smithing::Data::MineConfig* config,
                                           Engine::Vector3 playerPosition);
Engine::Ref<Engine::Transform> TryFindForge(Engine::Vector3 playerPosition);

} // namespace Questlines::Corvane::MapTarget::SmithingQuestTargets
