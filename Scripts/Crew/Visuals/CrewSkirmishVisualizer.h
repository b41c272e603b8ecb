/*
 * Declares the component that shows crew fights, and what it remembers between the start and the
 * stop of each. Construct supplies the audio and Init the own ship; until Init has run, both
 * handlers return at once. Without a manager nothing is subscribed, and without a pool fights are
 * tracked but have no effect.
 */
#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Interfaces/IShipUnit.h"
#include "Scripts/VFX/VFXType.h"

#include <set>
#include <utility>

namespace Corvane::Crew {
class CrewSkirmishManager;
}

namespace Corvane::Units {
class UnitEntity;
}

namespace Corvane::VFX {
class PoolableVFX;
}

namespace PoolingSystem {
class VFXPool;
}

namespace Sounds {
class AudioManager;
}

namespace Corvane::Crew::Visuals {

/// Shows one cloud of fighting, and plays one clash of steel, for each pair of ships whose crews fight.
class CrewSkirmishVisualizer final : public Engine::Component {
public:
    Engine::Ref<CrewSkirmishManager> manager;
    PoolingSystem::VFXPool* vfxPool = nullptr;
    VFX::VFXType skirmishVfxType = VFX::VFXType::Skirmish;
    // Height above the middle of the two ships, multiplied by the size factor: 2 at a factor of 3
    // gives 6.
    float skirmishHeightOffset = 2.0f;
    float skirmishBaseScale = 1.0f;

    void Construct(Sounds::AudioManager* audio);
    void Init(Units::UnitEntity& self);

private:
    using ShipRef = Engine::Ref<Interfaces::IShipUnit>;
    using PairId = std::pair<int, int>;

    // What End needs to undo one fight.
    struct Fight {
        PairId id;
        Engine::Ref<VFX::PoolableVFX> effect;
    };

    /// The pairs that any visualizer shows.
    static std::set<PairId>& GlobalActiveSkirmishes();

    void Start() override;
    void OnDestroy() override;

    void HandleSkirmishStarted(ShipRef target);
    void HandleSkirmishStopped(ShipRef target);
    Engine::Ref<VFX::PoolableVFX> PlayEffect(const Interfaces::IShipUnit& target) const;
    static void End(const Fight& fight);

    Engine::Ref<Sounds::AudioManager> _audio;
    // Only the fights that this visualizer claimed; a pair shown from the other ship has no entry.
    Engine::OrderedMap<ShipRef, Fight> _activeVfx;
    ShipRef _selfUnit;
};

} // namespace Corvane::Crew::Visuals
