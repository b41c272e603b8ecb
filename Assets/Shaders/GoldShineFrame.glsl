// A gold edge around a rectangle of the interface, with a gleam that runs along it.
#include "Include/Unlit.glsl"

varying vec4 vPlace;

#ifdef VERTEX
void main() {
    UnlitVertex();
    vPlace = aExtra;
}
#else
const float Thickness = 7.0;

void main() {
    vec2 inset = min(vPlace.xy, vPlace.zw - vPlace.xy);
    float onEdge = saturate((Thickness - min(inset.x, inset.y)) / fwidth(vPlace.x) + 0.5);
    float sweep = fract(_Time * 0.6) * 2.0 - 0.5;
    float gleam = smoothstep(0.18, 0.0, abs((vPlace.x + vPlace.y) / vPlace.z - sweep));
    fragColor = vec4(mix(vec3(1.0, 0.76, 0.16), vec3(1.0, 1.0, 0.9), gleam), onEdge * vColor.a);
}
#endif
