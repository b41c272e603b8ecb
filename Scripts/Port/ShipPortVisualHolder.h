#pragma once

#include "Engine/Scene/Component.h"

#include <memory>

namespace Engine {
class Material;
class MeshRenderer;
} // namespace Engine

namespace Corvane {

/// Some of a ship's renderers, with the shared materials of its owned and its not-owned look.
struct RendererMaterialAvialable {
    std::vector<Engine::Ref<Engine::MeshRenderer>> renderers;
    std::shared_ptr<Engine::Material> avaliableMat;
    std::shared_ptr<Engine::Material> notAvaliableMat;
};

/// Shows the ship in the shipyard as the player's or as a drawing, and turns the one into the other when it is bought.
class ShipPortVisualHolder final : public Engine::Component {
public:
    RendererMaterialAvialable parts;
    RendererMaterialAvialable sails;
    /// Markers that outline the ship for the camera: its lower and its upper corner.
    std::vector<Engine::Ref<Engine::Transform>> bounds;

    void SetAvailable(bool available);
    void BuyShip();

private:
    void Awake() override { SetBuyProgress(0.0f); }

    void SetBuyProgress(float progress);
};

} // namespace Corvane
