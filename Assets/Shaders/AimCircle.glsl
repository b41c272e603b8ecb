// Where a salvo of shells would land: a rim that fills clockwise as the mortars reload, around a cross.
#include "Include/Unlit.glsl"

uniform float _Progress = 1;

#ifdef VERTEX
void main() {
    // Clear of the sea's surface, which it lies on.
    gl_Position = WorldToClip(UnlitVertex() + vec3(0.0, 0.2, 0.0));
}
#else
float Band(float value, float from, float to) {
    const float soft = 0.012;
    return smoothstep(from - soft, from + soft, value) - smoothstep(to - soft, to + soft, value);
}

void main() {
    vec2 point = vUv * 2.0 - 1.0;
    float radius = length(point);
    float turn = atan(-point.x, -point.y) / 6.2831853 + 0.5;
    float filled = step(turn, _Progress);
    float rim = Band(radius, 0.88, 0.97) * mix(0.3, 0.9, filled);
    float hairs = Band(min(abs(point.x), abs(point.y)), -1.0, 0.022) * Band(radius, 0.66, 0.88) * 0.8;
    float disc = Band(radius, -1.0, 0.88) * mix(0.05, 0.18, filled);
    fragColor = vec4(vColor.rgb, vColor.a * max(rim, max(hairs, disc)));
}
#endif
