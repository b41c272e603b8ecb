#pragma once

#include "Engine/Render/Material.h"
#include "Scripts/Ship/Components/Aim/Aim.h"

namespace Engine {
class LineRenderer;
}

namespace Corvane::Ship::Components {

/// The line of fire of one cannon, along its object's x. It shows only while the cannon has a target that it could hit.
class LineAim final : public Aim {
public:
    bool Release(Weapon::Cannon& cannon) override;

private:
    void OnAwake() override;
    void OnDestroyAim() override;

    void SetAim(Weapon::Cannon& cannon) override;
    void UpdateAim() override;
    void Show() override;
    void Hide() override;

    void ShapeLine();
    void Place(Engine::Vector3 start, Engine::Vector3 direction);
    void OnCannonReloaded();
    void OnCannonStartReload(float cooldown);

    Engine::Ref<Weapon::Cannon> _cannon;
    Engine::Ref<Engine::LineRenderer> _aimLine;
    Engine::MaterialPtr _aimMaterial;
    double _lastValidTime = -999.0;
};

} // namespace Corvane::Ship::Components
