/*
 * Searches and extends one list of questline pointers that it doesn't own, skipping null entries
 * in both lookups.
 */
#include "Scripts/Questlines/Core/QuestlinesRegistry.h"

namespace Questlines::Core {

using namespace Engine;

const QuestlineSO* QuestlinesRegistry::GetById(std::string_view id) const {
    const auto found = std::ranges::find_if(
        all, [id](const QuestlineSO* questline) { return questline != nullptr && questline->questlineId == id; });
    // If several share an id, the first in the list wins.
    return found != all.end() ? *found : nullptr;
}

std::vector<const QuestlineSO*> QuestlinesRegistry::GetByType(QuestlineType type) const {
    // Filters a copy, so the registry is unchanged and its order kept.
    std::vector<const QuestlineSO*> found = all;
    std::erase_if(found,
                  [type](const QuestlineSO* questline) { return questline == nullptr || questline->type != type; });
    return found;
}

void QuestlinesRegistry::Register(const QuestlineSO& questline) {
    // Compares addresses, not ids.
    if (std::ranges::count(all, &questline) == 0) {
        all.push_back(&questline);
    }
}

} // namespace Questlines::Core
