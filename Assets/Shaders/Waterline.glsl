// The froth that laps at a moored hull, and the ripples that leave it, on a level rectangle twice the hull's size.
#include "Include/Fog.glsl"
#include "Include/Water.glsl"
#pragma blend Alpha
#pragma queue 2860

uniform sampler2D _Waves;

varying vec2 vPlace; // From the centre; 1 at the hull's side and ends.
varying vec2 vLace;

#ifdef VERTEX
void main() {
    vec3 position = ObjectToWorld(aPosition);
    position.y = 0.05;
    vPlace = aUv * 4.0 - 2.0;
    vLace = position.xz / 7.0 + fract(_Time * 0.015);
    gl_Position = WorldToClip(position);
}
#else
void main() {
    vec4 pattern = texture(_Waves, vLace);
    // The ends reach out less far than the sides, since the rectangle is so much longer than it is wide.
    float outside = length(vec2(vPlace.x, pow(abs(vPlace.y) + 0.08, 2.2))) - 0.95 + (pattern.a - 0.5) * 0.5;
    float near = saturate(1.0 - outside * 1.25);
    float ripple = fract(outside * 1.7 - _Time * 0.22);
    float froth = max(1.0 - outside * 2.4, ripple * ripple * ripple * near * 1.3);
    fragColor = vec4(WaterLight(1.0), FoamCover(froth, pattern.b) * 0.9);
}
#endif
