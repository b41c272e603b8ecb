// On a level square of the sea: a slowly turning dashed ring around water that a ship is meant to sail into.
#include "Include/Fog.glsl"
#pragma blend Alpha
#pragma queue 2860

instanced vec4 _Color = 1 1 1 1;

varying vec2 vPlace; // From the centre; 1 at the rim.
varying vec4 vColor;

#ifdef VERTEX
void main() {
    vec3 position = ObjectToWorld(aPosition);
    position.y = 0.05;
    vPlace = aUv * 2.0 - 1.0;
    vColor = vec4(_Color.rgb, _Color.a * (1.0 - FogAmount(position)));
    gl_Position = WorldToClip(position);
}
#else
const float Dashes = 24.0;
const float RingRadius = 0.96;

void main() {
    float radius = length(vPlace);
    float along = fract((atan(vPlace.y, vPlace.x) / radians(360.0) + fract(_Time * 0.01)) * Dashes) - 0.5;
    vec2 fromDash = vec2(max(abs(along) - 0.24, 0.0) * radians(360.0) / Dashes, radius - RingRadius);
    float dash = 1.0 - smoothstep(0.016, 0.024, length(fromDash));
    float glow = smoothstep(0.5, RingRadius, radius) * (1.0 - smoothstep(RingRadius, RingRadius + 0.01, radius));
    fragColor = vec4(vColor.rgb, vColor.a * max(dash, glow * (0.2 + 0.06 * sin(_Time * 2.5))));
}
#endif
