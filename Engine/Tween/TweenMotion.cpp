/*
 * Turns a share of progress into a value along the chosen shape and hands it to the write
 * callback. Show is the way in: it reads the start value once, then std::visit picks the At
 * overload for the shape held. Results come from stored values, not from the subject's current
 * one, so frames do not add up errors.
 */
#include "Engine/Tween/TweenMotion.h"

#include "Engine/Core/Quaternion.h"
#include "Engine/Tween/Ease.h"

namespace Engine::Detail {

void TweenMotion::Show(float share) {
    if (!std::exchange(_hasBegun, true)) {
        _read(_from);
        if (auto* const path = std::get_if<TweenPath>(&_shape)) {
            path->BeginAt(Unpack<Vector3>(_from));
        }
    }
    _write(std::visit([&](const auto& shape) { return At(shape, share); }, _shape));
}

TweenValue TweenMotion::At(Line, float share) const {
    TweenValue value;
    for (size_t index = 0; index < value.size(); ++index) {
        value[index] = std::lerp(_from[index], _to[index], static_cast<double>(share));
    }
    return value;
}

TweenValue TweenMotion::At(Turn, float share) const {
    const Quaternion rotation = Quaternion::SlerpUnclamped(Unpack<Quaternion>(_from), Unpack<Quaternion>(_to), share);
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

TweenValue TweenMotion::At(Hop hop, float share) const {
    // A parabola, 0 at both ends and highest halfway: with height 2, share 0.25 gives 1.5 and
    // share 0.5 gives 2.
    const float rise = 4.0f * hop.height * share * (1.0f - share);
    return Pack(Unpack<Vector3>(At(Line{}, share)) + Vector3::Up * rise);
}

TweenValue TweenMotion::At(Punch punch, float share) const {
    // The signed part of the kick reached when a swing ends. With 4 swings and elasticity 0.5 the
    // turns are 0, 1, -0.375, 0.5 and 0, so it starts and ends at the start value.
    const auto reachAfter = [&](int swing) {
        if (swing <= 0 || swing >= punch.swings) {
            return 0.0f;
        }
        const float strength = 1.0f - static_cast<float>(swing - 1) / static_cast<float>(punch.swings);
        return swing % 2 == 1 ? strength : -strength * punch.elasticity;
    };
    const float position = share * static_cast<float>(punch.swings);
    const int swing = Math::FloorToInt(position);
    const float within = Eased(Ease::OutQuad, position - static_cast<float>(swing));
    return Pack(Unpack<Vector3>(_from) +
                Unpack<Vector3>(_to) * Math::Lerp(reachAfter(swing), reachAfter(swing + 1), within));
}

} // namespace Engine::Detail
