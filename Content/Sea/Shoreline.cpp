/*
 * Enabling a shoreline adds it to a list kept per run and disabling erases it; both raise the
 * version, so readers can spot a change.
 */
#include "Content/Sea/Shoreline.h"

#include "Engine/Scene/PerRun.h"

namespace Content {

using namespace Engine;

const Shoreline::Registry& Shoreline::Active() {
    return PerRun<Registry>();
}

void Shoreline::OnEnable() {
    auto& registry = PerRun<Registry>();
    registry.shorelines.push_back(this);
    ++registry.version;
}

void Shoreline::OnDisable() {
    auto& registry = PerRun<Registry>();
    std::erase(registry.shorelines, this);
    ++registry.version;
}

} // namespace Content
