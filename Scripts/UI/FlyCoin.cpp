/*
 * Flies one pooled icon between two points: Play scatters the start, bends the path and starts the
 * tweens, and the end of the path runs Land, which reports the arrival and gives the coin back.
 */
#include "Scripts/UI/FlyCoin.h"

#include "Engine/Scene/Random.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Scripts/PoolingSystem/PoolController.h"

namespace Corvane::UI {

using namespace Engine;

namespace {
constexpr float StartScale = 0.8f;
constexpr float GrowShare = 0.3f; ///< Of the flight.
} // namespace

void FlyCoin::Play(Vector3 from, Vector3 to, Sprite sprite, const Callback<>& onArrive, bool reverseArc) {
    Transform& transform = GetTransform();
    // Spread and arc are in canvas units but positions are not, so both are scaled: at a scale of
    // 2, a spread of 20 becomes 40. The coin needs its parent before Play.
    const float pixelsPerUnit = transform.Parent()->WorldScale().x;
    const Vector3 jitter{Random::Range(-spawnSpread, spawnSpread), Random::Range(-spawnSpread, spawnSpread), 0.0f};
    const Vector3 start = from + jitter * pixelsPerUnit;
    const float arc = Random::Range(yOffsetMin, yOffsetMax) * pixelsPerUnit;
    const Vector3 middle = (start + to) * 0.5f + Vector3::Up * (reverseArc ? arc : -arc);

    _onArrive = onArrive;
    image->SetSprite(std::move(sprite));
    transform.SetPosition(start);
    transform.SetLocalScale(Vector3::One * StartScale);
    Tweens::Scale(transform, 1.0f, GrowShare * flyDuration).SetEase(Ease::OutBack).SetUnscaled().SetId(TweenId);
    Tweens::Path(transform, {middle, to}, flyDuration)
        .SetEase(Ease::InCubic)
        .SetUnscaled()
        .SetId(TweenId)
        .OnComplete({this, &FlyCoin::Land});
}

void FlyCoin::Land() {
    // Emptied before the call, so a coin resting in the pool does not keep alive what the callback
    // captured.
    std::exchange(_onArrive, {})();
    uiPool->ReturnToPool(*this);
}

void FlyCoin::OnDespawn() {
    // A coin sent back in mid-flight would otherwise go on moving, and could land during its next
    // use.
    Tweens::Kill(GetTransform());
    PoolableObject::OnDespawn();
}

} // namespace Corvane::UI
