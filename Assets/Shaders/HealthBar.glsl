// The fill of a health bar, with a tick line for every so many points.
#include "Include/Unlit.glsl"

uniform float _LinesCount = 0;
uniform vec4 _Color0 = 0 0 0 0.3; // The shade towards its lower edge.
uniform vec4 _Color1 = 0 0 0 0.5; // The lines.

varying vec4 vPlace;

#ifdef VERTEX
void main() {
    UnlitVertex();
    vPlace = aExtra;
}
#else
void main() {
    vec2 share = vPlace.xy / vPlace.zw;
    vec3 color = mix(vColor.rgb, _Color0.rgb, _Color0.a * smoothstep(0.55, 0.0, share.y));
    color += 0.16 * smoothstep(0.6, 0.75, share.y);

    float lines = share.x * _LinesCount;
    float distance = abs(lines - round(lines)) * vPlace.z / max(_LinesCount, 0.001);
    float onLine = saturate((1.5 - distance) / fwidth(vPlace.x) + 0.5) * step(0.5, lines);
    fragColor = vec4(mix(color, _Color1.rgb, _Color1.a * onLine), vColor.a);
}
#endif
