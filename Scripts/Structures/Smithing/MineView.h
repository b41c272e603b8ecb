#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Corvane::Structures::Smithing {

/// What is seen of a mine: a ruin or a working gallery, the cart that brings the ore out, and the boxes it fills.
class MineView final : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> destroyedState;
    Engine::Ref<Engine::GameObject> repairedState;
    Engine::Ref<Engine::Transform> cartTransform;
    Engine::Ref<Engine::Transform> oreTarget;             ///< Where the cart's ore lands, and a ship's sets out from.
    std::vector<Engine::Ref<Engine::Transform>> oreParts; ///< The lumps that the cart can carry, one at a time.
    std::vector<Engine::Ref<Engine::GameObject>> boxes;   ///< Authored inactive.

    /// From the start of a round to its delivery. A round that is started again sooner delivers nothing.
    static constexpr float DeliverySeconds = 2.0f;

    Engine::Vector3 OrePosition() const;
    void SetOwned(bool owned, bool immediately);
    void UpdateBoxes(int accumulated, int max);
    void PlayCartAnimation(const Engine::Callback<>& onDelivered);

private:
    void Awake() override;

    void TipCart(Engine::Ref<Engine::Transform> lump);
    void ReturnCart();

    int _activeBoxes = 0;
    Engine::Vector3 _cartStart;
    Engine::Callback<> _onDelivered;
};

} // namespace Corvane::Structures::Smithing
