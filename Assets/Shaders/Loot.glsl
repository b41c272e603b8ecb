// Floating loot, all of which takes on the global _LootColor, by its alpha, while the hold is too full for more.
uniform vec4 _LootColor;

#define PAINT(albedo) vec4(mix((albedo).rgb, _LootColor.rgb, _LootColor.a * 0.75), 1.0)
#include "Solid.glsl"
