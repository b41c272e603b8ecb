#pragma once

#include "Engine/Render/Material.h"
#include "Scripts/Ship/Components/Aim/Aim.h"

#include <optional>
#include <vector>

namespace Engine {
class SpriteRenderer;
}

namespace Corvane::Weapon {
class Mortar;
}

namespace Corvane::Ship::Components {

/// The circle on the water where the salvo of one side's mortars would land. Without a target it rests, faint, off that
/// side.
class MortarAim final : public Aim {
public:
    Engine::Ref<Engine::SpriteRenderer> circle; ///< On a child.
    Engine::Ref<Engine::GameObject> particle;   ///< Below the circle; shown while a mortar is ready.

    void AddMortar(Weapon::Mortar& mortar);
    bool Release(Weapon::Cannon& cannon) override;

private:
    void OnAwake() override;
    void OnDestroyAim() override;

    void SetAim(Weapon::Cannon& cannon) override;
    void UpdateAim() override;
    void Show() override;
    void Hide() override;

    /// Empty while all of them reload.
    Engine::Ref<Weapon::Mortar> FindReadyMortar() const;
    std::optional<Engine::Vector3> FindLandingPosition(const Weapon::Mortar& mortar) const;
    Engine::Vector3 DefaultPoint(const Weapon::Mortar& mortar) const;
    void SlideTowards(Engine::Vector3 point);
    void ShowNoTarget();
    void OnMortarReloaded();
    void OnMortarStartReload(float cooldown);

    Engine::MaterialPtr _circleMaterial;
    std::vector<Engine::Ref<Weapon::Mortar>> _mortars;
};

} // namespace Corvane::Ship::Components
