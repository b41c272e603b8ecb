// The edge of the chart: a dashed line at _Radius from the origin, beyond which the water darkens.
#include "Include/Fog.glsl"
#pragma blend Alpha
#pragma cull None
#pragma queue 2850

uniform float _Radius = 600;
uniform vec4 _Color = 1 0.42 0.34 0.9;

varying vec3 vLine; // Dashes along the line, world units beyond it, and what the fog leaves.

const float Width = 60.0;

#ifdef VERTEX
const float DashLength = 9.0;

void main() {
    float angle = aUv.x * radians(360.0);
    float beyond = aUv.y * Width;
    vec3 position = vec3(sin(angle), 0.0, cos(angle)) * (_Radius + beyond) + vec3(0.0, 0.05, 0.0);
    vLine = vec3(aUv.x * floor(radians(360.0) * _Radius / DashLength), beyond, 1.0 - FogAmount(position));
    gl_Position = WorldToClip(position);
}
#else
void main() {
    vec2 fromDash = vec2(max(abs(fract(vLine.x) - 0.5) - 0.22, 0.0) * 9.0, vLine.y - 0.9);
    float dash = saturate((0.7 - length(fromDash)) * 8.0);
    float gloom = saturate(vLine.y - 0.9) * (1.0 - vLine.y / Width) * 0.4;
    fragColor = mix(vec4(0.03, 0.05, 0.18, gloom), _Color, dash) * vec4(1.0, 1.0, 1.0, vLine.z);
}
#endif
