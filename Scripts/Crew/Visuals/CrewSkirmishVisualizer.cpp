/*
 * Turns the manager's start and stop events into a pooled effect between two ships and a sound.
 * Both ships of a fight may carry a visualizer, so the first one to react claims the pair's id in
 * a shared set, and only the claimant keeps an entry in _activeVfx. End works from that entry: it
 * stops the effect and frees the id, without which the pair could not be shown again.
 */
#include "Scripts/Crew/Visuals/CrewSkirmishVisualizer.h"

#include "Engine/Scene/PerRun.h"
#include "Scripts/Crew/CrewSkirmishManager.h"
#include "Scripts/PoolingSystem/MappedPools/VFXPool.h"
#include "Scripts/Sounds/AudioManager.h"
#include "Scripts/Units/UnitEntity.h"
#include "Scripts/VFX/PoolableVFX.h"

namespace Corvane::Crew::Visuals {

using namespace Engine;

namespace {

constexpr float HullLengthAtScaleOne = 5.0f;
constexpr float MinScale = 0.5f;
constexpr float MaxScale = 5.0f;

} // namespace

void CrewSkirmishVisualizer::Construct(Sounds::AudioManager* audio) {
    _audio = audio;
}

void CrewSkirmishVisualizer::Init(Units::UnitEntity& self) {
    _selfUnit = Ref(self).As<Interfaces::IShipUnit>();
}

std::set<CrewSkirmishVisualizer::PairId>& CrewSkirmishVisualizer::GlobalActiveSkirmishes() {
    struct State {
        std::set<PairId> pairs;
    };
    return PerRun<State>().pairs;
}

void CrewSkirmishVisualizer::Start() {
    if (manager) {
        manager->OnSkirmishStarted.Add(this, &CrewSkirmishVisualizer::HandleSkirmishStarted);
        manager->OnSkirmishStopped.Add(this, &CrewSkirmishVisualizer::HandleSkirmishStopped);
    }
}

void CrewSkirmishVisualizer::OnDestroy() {
    for (const auto& [target, fight] : _activeVfx) {
        End(fight);
    }
    _activeVfx.Clear();
}

void CrewSkirmishVisualizer::HandleSkirmishStarted(ShipRef target) {
    if (!_selfUnit || !target) {
        return;
    }
    const int ownId = _selfUnit->GetTransform().GetGameObject().InstanceId();
    const int targetId = target->GetTransform().GetGameObject().InstanceId();
    // Sorting the ids makes the key the same from either side: 7 against 3 and 3 against 7 both
    // give (3, 7).
    const PairId id = std::minmax(ownId, targetId);
    if (!GlobalActiveSkirmishes().insert(id).second) {
        return;
    }
    // Tested before the new entry goes in, so the sound starts with the first fight and not again
    // for a second one beside it.
    if (_activeVfx.IsEmpty() && _audio) {
        _audio->StartSkirmishSound(_selfUnit->GetTransform().Position());
    }
    // The entry is kept even if the pool gave no effect, because it holds the id that End must
    // free.
    _activeVfx[target] = {id, PlayEffect(*target)};
}

void CrewSkirmishVisualizer::HandleSkirmishStopped(ShipRef target) {
    if (!_selfUnit) {
        return;
    }
    if (const Fight* const fight = _activeVfx.Find(target)) {
        End(*fight);
        _activeVfx.Remove(target);
    }
    if (_activeVfx.IsEmpty() && _audio) {
        _audio->StopSkirmishSound();
    }
}

Ref<VFX::PoolableVFX> CrewSkirmishVisualizer::PlayEffect(const Interfaces::IShipUnit& target) const {
    const auto effect = vfxPool != nullptr ? vfxPool->GetFromPool<VFX::PoolableVFX>(skirmishVfxType) : nullptr;
    if (!effect) {
        return nullptr;
    }
    const float shorterHull = std::min(_selfUnit->GetShipLength(), target.GetShipLength());
    // Hulls of 15 and 40 give 15 / 5 = 3. A shorter hull under 2.5 stays at 0.5, and one over 25
    // stays at 5.
    const float scale = Math::Clamp(shorterHull / HullLengthAtScaleOne, MinScale, MaxScale);
    const Vector3 middle = (_selfUnit->GetTransform().Position() + target.GetTransform().Position()) * 0.5f;
    effect->GetTransform().SetParent(target.GetTransform());
    effect->GetTransform().SetLocalScale(Vector3::One * (skirmishBaseScale * scale));
    effect->Play(middle + Vector3::Up * (scale * skirmishHeightOffset), 1.0f);
    return effect;
}

void CrewSkirmishVisualizer::End(const Fight& fight) {
    if (fight.effect) {
        fight.effect->Stop();
    }
    GlobalActiveSkirmishes().erase(fight.id);
}

} // namespace Corvane::Crew::Visuals
