// A whirlpool on a level square: arms of foam wind anticlockwise into a dark throat.
#include "Include/Fog.glsl"
#include "Include/Water.glsl"
#pragma blend Alpha
#pragma queue 2860

uniform sampler2D _Waves;

varying vec2 vPlace; // From the centre; 1 at the rim.
varying float vFog;

#ifdef VERTEX
void main() {
    vec3 position = ObjectToWorld(aPosition);
    position.y = 0.05;
    vPlace = aUv * 2.0 - 1.0;
    vFog = FogAmount(position);
    gl_Position = WorldToClip(position);
}
#else
const float Arms = 4.0;

void main() {
    float radius = length(vPlace);
    float inward = sqrt(radius);
    float turn = atan(vPlace.y, vPlace.x) / radians(360.0) + inward * 0.9 - fract(_Time * 0.22);
    vec4 pattern = texture(_Waves, vec2(inward * 1.1 + fract(_Time * 0.1), turn * 2.0));
    float arm = fract(turn * Arms + pattern.a * 0.35);
    float rim = saturate((1.0 - radius) * 3.5);
    float froth = min(arm * 12.0, (1.0 - arm) * (1.0 - arm)) * rim * saturate(radius * 5.0 - 0.3);
    float foam = FoamCover(froth * 1.1, pattern.b);
    float depth = saturate(1.12 - radius * 1.15 + (arm - 0.5) * 0.25 * rim) * rim;
    vec3 color = mix(vec3(0.01, 0.06, 0.17), WaterLight(1.0) * (0.55 + 0.45 * inward), foam / max(foam + depth * (1.0 - foam), 0.001));
    fragColor = vec4(ApplyFog(color, vFog), foam + depth * (1.0 - foam));
}
#endif
