#pragma once

#include "Engine/Core/Quaternion.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Tween/TweenValue.h"

#include <initializer_list>
#include <string_view>
#include <type_traits>

namespace Engine {

class Transform;

namespace Detail {
Tween TweenBetween(Ref<const Object> target, const Callback<TweenValue&>& read, const Callback<TweenValue>& write,
                   TweenValue to, float seconds);
}

/// Makes and finds tweens. Each has a target, and ends silently when that is destroyed; it goes on while the target is
/// inactive. A tween plays by itself, in scaled time, after the frame's updates and routines. It reads its start value
/// when it begins to move: after its delay, or at its turn in a sequence.
namespace Tweens {

/// Tweens a float, int, Vector2, Vector3 or Color. The two functions may capture the target, and any other object as a
/// Ref: `Value(this, [this] { return _volume; }, [this](float volume) { SetVolume(volume); }, 1.0f, 0.5f)`.
template <std::invocable Getter, class Setter, class T = std::remove_cvref_t<std::invoke_result_t<Getter>>>
Tween Value(Ref<const Object> target, Getter get, Setter set, std::type_identity_t<T> to, float seconds) {
    return Detail::TweenBetween(target, {target, [get](Detail::TweenValue& value) { value = Detail::Pack(get()); }},
                                {target, [set](const Detail::TweenValue& value) { set(Detail::Unpack<T>(value)); }},
                                Detail::Pack(to), seconds);
}

/// The same from a given start value.
template <class T, std::invocable<T> Setter>
Tween Between(Ref<const Object> target, T from, std::type_identity_t<T> to, float seconds, Setter set) {
    return Value(
        target, [from] { return from; }, set, to, seconds);
}

Tween Move(Ref<Transform> target, Vector3 position, float seconds);
Tween LocalMove(Ref<Transform> target, Vector3 position, float seconds);
Tween Scale(Ref<Transform> target, Vector3 scale, float seconds);
Tween Scale(Ref<Transform> target, float scale, float seconds);

/// These leave the other axes to whoever else moves them.
Tween MoveY(Ref<Transform> target, float y, float seconds);
Tween LocalMoveX(Ref<Transform> target, float x, float seconds);
Tween LocalMoveY(Ref<Transform> target, float y, float seconds);
Tween LocalMoveZ(Ref<Transform> target, float z, float seconds);
Tween ScaleY(Ref<Transform> target, float y, float seconds);

/// By the shorter way round.
Tween Rotate(Ref<Transform> target, Quaternion rotation, float seconds);
Tween LocalRotate(Ref<Transform> target, Quaternion rotation, float seconds);

/// One hop to a world position, rising by power above the straight line. Linear.
Tween Jump(Ref<Transform> target, Vector3 position, float power, float seconds);

/// Kicks the scale out by punch and lets it swing back to where it was. Vibrato is swings per second; elasticity (0..1)
/// is how far it swings to the other side.
Tween PunchScale(Ref<Transform> target, Vector3 punch, float seconds, int vibrato = 10, float elasticity = 1.0f);

/// From where it is through up to seven world points on a Catmull-Rom curve. The ease applies to the distance covered.
Tween Path(Ref<Transform> target, std::initializer_list<Vector3> points, float seconds);

/// In scaled time, like every tween, unless SetUnscaled is called on it.
Tween DelayedCall(Ref<const Object> target, float seconds, const Callback<>& callback);

/// An empty sequence: see Tween::Append. It is found under this target alone, not under those of its steps.
Tween Sequence(Ref<const Object> target);

/// Each acts on all the tweens of a target, and accepts an empty one. An object, its transform and each of its
/// components are different targets.
void Kill(Ref<const Object> target);
void Complete(Ref<const Object> target);
bool IsTweening(Ref<const Object> target);

/// Each acts on the tweens that have this id now.
void Pause(std::string_view id);
void Resume(std::string_view id);

/// Completes nothing.
void KillAll();

/// Sets storage aside, so that play does not allocate. More are still made when they are needed.
void SetCapacity(int tweens, int sequences);

} // namespace Tweens
} // namespace Engine
