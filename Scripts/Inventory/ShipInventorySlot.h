#pragma once

#include "Scripts/Inventory/InventorySlot.h"
#include "Scripts/Ship/ShipSideType.h"

namespace Corvane::Port {
class ShipsController;
}

namespace Corvane::Inventory {

class LineConnector;

/// The slot of one mount of the ship on show, tied to that mount by a line.
class ShipInventorySlot final : public InventorySlot {
public:
    Ship::ShipSideType sideType = Ship::ShipSideType::Left;
    Engine::Ref<LineConnector> line; ///< Its parent is the container of the lines.

    void Construct(const Saves::StatusEffectsSave* statusEffectsSave, const UpgradeShop* upgradeShop,
                   const EvolutionShop* evolutionShop, Port::ShipsController& shipsController);

    /// Gives it its place within its side.
    void Init(int index);
    /// Such as "Left_spot_0"; empty before Init.
    const std::string& SpotID() const { return _spotID; }

    InventorySlot& Clone(Engine::Transform& newParent) override;
    void Enable() override;
    void Disable() override;

private:
    void OnEnable() override { ShowLine(true); }
    void LateUpdate() override;
    void OnDisable() override { ShowLine(false); }
    void OnDestroy() override;

    void ShowLine(bool isShown);
    Engine::Routine MoveLineUnder(Engine::Ref<Engine::Transform> parent);

    Engine::Ref<Port::ShipsController> _shipsController;
    int _index = 0;
    bool _isFirstFrame = true;
    Engine::Ref<ShipInventorySlot> _clone;
    std::string _spotID;
};

} // namespace Corvane::Inventory
