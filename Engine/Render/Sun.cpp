/*
 * Keeps the enabled suns in order of enabling, so disabling the current one brings back the one
 * enabled before it.
 */
#include "Engine/Render/Sun.h"

#include "Engine/Scene/PerRun.h"

namespace Engine {

namespace {

struct EnabledSuns {
    std::vector<Sun*> all;
};

} // namespace

Ref<Sun> Sun::Current() {
    const std::vector<Sun*>& suns = PerRun<EnabledSuns>().all;
    return suns.empty() ? nullptr : suns.back();
}

void Sun::OnEnable() {
    PerRun<EnabledSuns>().all.push_back(this);
}
void Sun::OnDisable() {
    std::erase(PerRun<EnabledSuns>().all, this);
}

} // namespace Engine
