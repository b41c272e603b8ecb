#pragma once

#include "Scripts/Attachments/ShipSideAttachments.h"

#include <optional>

namespace PoolingSystem {
class WeaponsPool;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::Data {
struct ItemData;
}

namespace Corvane::Attachments {

/// The mounts of the ship on show in port, on which the player's weapons are put by spot id.
class AttachmentsController final : public Engine::Component {
public:
    PoolingSystem::WeaponsPool* weaponsPool = nullptr;
    Engine::OrderedMap<Ship::ShipSideType, Engine::Ref<ShipSideAttachments>> attachments;

    void Construct(UISystem::Screens::ScreenManager& screenManager) { _screenManager = &screenManager; }

    /// Replaces whatever stands there, unless that is this very item.
    void Attach(const std::string& id, const Corvane::Data::ItemData& item);
    void Detach(const std::string& id);
    void DetachAll();

    /// For an id split at its underscores; null when the ship has no such spot.
    const AttachmentSpot* GetSpotByID(const std::vector<std::string>& split) const;
    Engine::Ref<ShipSideAttachments> GetSide(std::string_view side) const;
    static std::optional<Ship::ShipSideType> TryGetSideType(std::string_view side);
    std::optional<DeckType> GetSpotDeck(std::string_view id) const;
    /// Where the spot's slot belongs on the canvas.
    std::optional<Engine::Vector2> GetCanvasPosition(std::string_view id) const;

private:
    void Awake() override;

    void HandleWeaponUpgraded(const std::string& guid);
    void ReturnToPool(Engine::Ref<IAttachable> attachable);

    UISystem::Screens::ScreenManager* _screenManager = nullptr;
};

} // namespace Corvane::Attachments
