// A cannon's line of fire: a pointed band that fills from the muzzle as the gun reloads.
#include "Include/Unlit.glsl"

uniform float _Progress = 1;

#ifdef VERTEX
void main() { UnlitVertex(); }
#else
void main() {
    float along = vUv.x;
    float across = abs(vUv.y * 2.0 - 1.0);
    float halfWidth = min(1.0, (1.0 - along) * 9.0);
    float body = 1.0 - smoothstep(halfWidth - 0.25, halfWidth, across);
    float filled = 1.0 - smoothstep(_Progress - 0.01, _Progress + 0.01, along);
    float strength = mix(0.22, 0.8, filled) * smoothstep(0.0, 0.2, along);
    fragColor = vec4(mix(vec3(1.0), vColor.rgb, filled), vColor.a * body * strength);
}
#endif
