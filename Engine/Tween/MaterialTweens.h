#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Tween/Tweens.h"

namespace Engine::Tweens {

/// Tweens one float of a material, which is the tween's target and is not kept alive by it.
inline Tween MaterialFloat(Material& material, ShaderProperty property, float to, float seconds) {
    return Value(
        material, [&material, property] { return material.GetFloat(property); },
        [&material, property](float value) { material.SetFloat(property, value); }, to, seconds);
}

} // namespace Engine::Tweens
