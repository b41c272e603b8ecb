#pragma once

#include "Scripts/Markers/WorldMarker.h"

namespace Corvane::Markers {

/// The pulsing arrow that leads the player through the tutorials.
class DirectionalMarker final : public WorldMarker {
public:
    float radiusFromPlayer = 2.0f;
    float yOffset = 0.25f;

    void Show(const Engine::Callback<>& callback = {}) override;
    void Hide() override;
    void PointTo(Engine::Vector3 playerWorldPos, Engine::Vector3 targetWorldPos) override;
};

} // namespace Corvane::Markers
