// A cannon's line of fire: a pointed band that fills from the muzzle as the gun reloads. Its edges are soft and its
// middle lighter, so that it lies on the water like a painted stroke, and the front of the fill glints as it moves.
#include "Include/Unlit.glsl"

uniform float _Progress = 1;

#ifdef VERTEX
void main() { UnlitVertex(); }
#else
void main() {
    float along = vUv.x;
    float across = abs(vUv.y * 2.0 - 1.0);
    float halfWidth = min(1.0, (1.0 - along) * 9.0);
    float body = 1.0 - smoothstep(halfWidth - 0.5, halfWidth, across);
    float filled = 1.0 - smoothstep(_Progress - 0.01, _Progress + 0.01, along);
    float strength = mix(0.2, 0.7, filled) * smoothstep(0.0, 0.2, along);
    vec3 fill = mix(vColor.rgb, vec3(1.0), 0.3 * (1.0 - across));
    float front = (1.0 - smoothstep(0.0, 0.05, abs(along - _Progress))) * (1.0 - step(0.999, _Progress));
    vec3 color = mix(mix(vec3(1.0), fill, filled), vec3(1.0), front);
    fragColor = vec4(color, vColor.a * body * min(1.0, strength + 0.3 * front));
}
#endif
