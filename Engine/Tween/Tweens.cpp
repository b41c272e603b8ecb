/*
 * Builds the ready-made tweens and finds running ones by target or id. The makers for transforms
 * wrap a getter and setter in callbacks, pair them with a shape in a TweenMotion, and let Play
 * attach that to a new state. Waits and sequences are states without a motion. The finders go
 * through TweenPlayer::ForEach, so steps are not touched directly but follow their sequence.
 */
#include "Engine/Tween/Tweens.h"

#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/TweenPlayer.h"

namespace Engine {
namespace {

using Detail::Pack;
using Detail::TweenMotion;
using Detail::TweenState;
using Detail::TweenValue;

Detail::TweenPlayer& Player() {
    return PerRun<Detail::TweenPlayer>();
}

Tween Play(Ref<const Object> target, const TweenMotion& motion, float seconds) {
    TweenState& tween = Player().Make(target, seconds);
    tween.motion = motion;
    return Tween(tween);
}

// The order must match the one in which Unpack and the Turn shape list the components.
TweenValue Pack(Quaternion value) {
    return {value.x, value.y, value.z, value.w};
}

/// One readable and writable value of a transform.
template <class T>
struct Property {
    T (Transform::*get)() const;
    void (Transform::*set)(T);
};

constexpr Property<Vector3> WorldPosition{&Transform::Position, &Transform::SetPosition};
constexpr Property<Vector3> LocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property<Vector3> LocalScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Property<Quaternion> WorldRotation{&Transform::Rotation, &Transform::SetRotation};
constexpr Property<Quaternion> LocalRotation{&Transform::LocalRotation, &Transform::SetLocalRotation};

// Without a shape it uses the first alternative of the variant, Line. Both callbacks are bound to
// the target, and HasSubject tests the write one to tell whether the tween is orphaned.
template <class T>
Tween Animate(Ref<Transform> target, Property<T> property, T to, float seconds, const TweenMotion::Shape& shape = {}) {
    const auto read = [target, get = property.get](TweenValue& value) { value = Pack((*target.*get)()); };
    const auto write = [target, set = property.set](TweenValue value) { (*target.*set)(Detail::Unpack<T>(value)); };
    return Play(target, {{target, read}, {target, write}, Pack(to), shape}, seconds);
}

// The lambdas keep a reference to the property, so pass one of the constants above, which outlive
// the tweens. A temporary would dangle once this returns.
Tween AnimateAxis(Ref<Transform> target, const Property<Vector3>& property, float Vector3::*axis, float to,
                  float seconds) {
    const auto get = [target, &property, axis] { return (*target.*property.get)().*axis; };
    const auto set = [target, &property, axis](float value) {
        // Read afresh on each write, so changes that others make to the remaining axes meanwhile
        // are kept.
        Vector3 whole = (*target.*property.get)();
        whole.*axis = value;
        (*target.*property.set)(whole);
    };
    return Tweens::Value(target, get, set, to, seconds);
}

template <class Visit>
void ForEachOf(Ref<const Object> target, Visit visit) {
    Player().ForEach([&](TweenState& tween) {
        // A tween whose target is gone would equal an empty target; the second test makes an empty
        // one match nothing.
        if (tween.target == target && !tween.IsOrphaned()) {
            visit(tween);
        }
    });
}

void SetPaused(std::string_view id, bool isPaused) {
    Player().ForEach([&](TweenState& tween) {
        if (tween.id == id) {
            tween.isPaused = isPaused;
        }
    });
}

} // namespace

// Lets the Value template in the header make tweens without knowing TweenPlayer.
Tween Detail::TweenBetween(Ref<const Object> target, const Callback<TweenValue&>& read,
                           const Callback<TweenValue>& write, TweenValue to, float seconds) {
    return Play(target, {read, write, to, TweenMotion::Line{}}, seconds);
}

namespace Tweens {

Tween Move(Ref<Transform> target, Vector3 position, float seconds) {
    return Animate(target, WorldPosition, position, seconds);
}

Tween LocalMove(Ref<Transform> target, Vector3 position, float seconds) {
    return Animate(target, LocalPosition, position, seconds);
}

Tween Scale(Ref<Transform> target, Vector3 scale, float seconds) {
    return Animate(target, LocalScale, scale, seconds);
}

Tween Scale(Ref<Transform> target, float scale, float seconds) {
    return Scale(target, Vector3::One * scale, seconds);
}

Tween MoveY(Ref<Transform> target, float y, float seconds) {
    return AnimateAxis(target, WorldPosition, &Vector3::y, y, seconds);
}

Tween LocalMoveX(Ref<Transform> target, float x, float seconds) {
    return AnimateAxis(target, LocalPosition, &Vector3::x, x, seconds);
}

Tween LocalMoveY(Ref<Transform> target, float y, float seconds) {
    return AnimateAxis(target, LocalPosition, &Vector3::y, y, seconds);
}

Tween LocalMoveZ(Ref<Transform> target, float z, float seconds) {
    return AnimateAxis(target, LocalPosition, &Vector3::z, z, seconds);
}

Tween ScaleY(Ref<Transform> target, float y, float seconds) {
    return AnimateAxis(target, LocalScale, &Vector3::y, y, seconds);
}

Tween Rotate(Ref<Transform> target, Quaternion rotation, float seconds) {
    return Animate(target, WorldRotation, rotation, seconds, TweenMotion::Turn{});
}

Tween LocalRotate(Ref<Transform> target, Quaternion rotation, float seconds) {
    return Animate(target, LocalRotation, rotation, seconds, TweenMotion::Turn{});
}

Tween Jump(Ref<Transform> target, Vector3 position, float power, float seconds) {
    // Linear keeps the top of the hop at half time; the default OutQuad would reach it early.
    return Animate(target, WorldPosition, position, seconds, TweenMotion::Hop{power}).SetEase(Ease::Linear);
}

Tween PunchScale(Ref<Transform> target, Vector3 punch, float seconds, int vibrato, float elasticity) {
    constexpr int OutAndBack = 2;
    // At 10 per second, 0.5 s gives 5 swings, and 0.1 s gives 1, which is raised to 2. A single
    // swing would show nothing, because the Punch shape returns to the start value at its last
    // swing.
    const int swings = std::max(Math::FloorToInt(static_cast<float>(vibrato) * seconds), OutAndBack);
    return Animate(target, LocalScale, punch, seconds, TweenMotion::Punch{swings, Math::Clamp01(elasticity)})
        .SetEase(Ease::Linear);
}

Tween Path(Ref<Transform> target, std::initializer_list<Vector3> points, float seconds) {
    // The zero vector only fills the end value, which a path does not use: it ends at its last
    // point.
    return Animate(target, WorldPosition, Vector3::Zero, seconds, Detail::TweenPath(points));
}

Tween DelayedCall(Ref<const Object> target, float seconds, const Callback<>& callback) {
    // The wait is the tween's duration and the callback its onComplete, of which there is one.
    // Calling OnComplete on the returned handle therefore replaces the callback.
    return Tween(Player().Make(target, seconds)).OnComplete(callback);
}

Tween Sequence(Ref<const Object> target) {
    // The length starts at 0 and grows as steps join. Add them right away: a sequence still empty
    // when it is next advanced finishes at once.
    TweenState& sequence = Player().Make(target, 0.0f);
    sequence.isSequence = true;
    return Tween(sequence);
}

void Kill(Ref<const Object> target) {
    ForEachOf(target, [](TweenState& tween) { tween.Kill(); });
}

void Complete(Ref<const Object> target) {
    // Callbacks run here may start new tweens on the same target; ForEach does not visit those, so
    // they play normally.
    ForEachOf(target, [](TweenState& tween) { tween.Complete(); });
}

bool IsTweening(Ref<const Object> target) {
    bool isTweening = false;
    ForEachOf(target, [&](TweenState&) { isTweening = true; });
    return isTweening;
}

void Pause(std::string_view id) {
    SetPaused(id, true);
}

void Resume(std::string_view id) {
    SetPaused(id, false);
}

void KillAll() {
    // This ends the tweens without their callbacks; the slots become free after the player's next
    // pass.
    Player().ForEach([](TweenState& tween) { tween.Kill(); });
}

void SetCapacity(int tweens, int sequences) {
    // Tweens and sequences share one pool, and slots already in use count towards it: 200 and 50
    // ask for 250 in all. A negative sum becomes 0 before the cast, which would otherwise make it
    // huge.
    Player().Reserve(static_cast<size_t>(std::max(tweens + sequences, 0)));
}

} // namespace Tweens
} // namespace Engine
