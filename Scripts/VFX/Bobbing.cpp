/*
 * Moves its object by an eased offset, out to the full swing and back once in each period.
 */
#include "Scripts/VFX/Bobbing.h"

#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"

namespace Corvane::VFX {

using namespace Engine;

void Bobbing::Update() {
    // Taking off the last offset keeps the swing from piling up, and lets other code move the
    // object.
    const Vector3 rest = GetTransform().LocalPosition() - _offset;
    _offset = swing * Math::SmoothStep(0.0f, 1.0f, Math::PingPong(2.0f * Time::GameTime() / period, 1.0f));
    GetTransform().SetLocalPosition(rest + _offset);
}

} // namespace Corvane::VFX
