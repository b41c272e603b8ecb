/*
 * Finds the mine or forge nearest to the player by gathering the components in the scene and
 * leaving the choice to FindNearest. The scene is searched anew on each call, so nothing is cached
 * and no call has to come first.
 */
#include "Scripts/Questlines/Corvane/MapTarget/SmithingQuestTargets.h"

#include "Scripts/Questlines/Corvane/MapTarget/QuestMapTargetContext.h"
#include "Scripts/Structures/Smithing/Forge.h"
#include "Scripts/Structures/Smithing/Mine.h"

namespace Questlines::Corvane::MapTarget::SmithingQuestTargets {

using namespace Engine;
using ::Corvane::Structures::Smithing::Forge;
using ::Corvane::Structures::Smithing::Mine;
using ::Corvane::Structures::Smithing::Data::MineConfig;

std::vector<Ref<Mine>> FindMines() {
    return FindAllInScene<Mine>();
}

Ref<Transform> TryFindMine(const MineConfig* config, Vector3 playerPosition) {
    return FindNearest(FindMines(), playerPosition, [config](const Mine& mine) {
        // Configs are compared by address, so the caller must pass the same object that the mine
        // holds, not an equal copy.
        return config == nullptr || mine.Config() == config ? &mine.GetTransform() : nullptr;
    });
}

Ref<Transform> TryFindForge(Vector3 playerPosition) {
    return FindNearest(FindAllInScene<Forge>(), playerPosition,
                       [](const Forge& forge) { return &forge.GetTransform(); });
}

} // namespace Questlines::Corvane::MapTarget::SmithingQuestTargets
