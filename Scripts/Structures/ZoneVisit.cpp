#include "Scripts/Structures/ZoneVisit.h"

#include "Engine/Physics/Collider.h"

namespace Corvane::Structures {

using namespace Engine;

bool ZoneVisit::Enter(Collider& collider) {
    Forget(collider);
    _inside.emplace_back(collider);
    return _inside.size() == 1;
}

bool ZoneVisit::Exit(Collider& collider) {
    Forget(collider);
    return _inside.empty();
}

void ZoneVisit::Forget(const Collider& collider) {
    // One that was switched off has left too, though without an exit.
    std::erase_if(_inside, [&collider](Ref<Collider> inside) {
        return !inside || inside == &collider || !inside->IsActiveAndEnabled();
    });
}

} // namespace Corvane::Structures
