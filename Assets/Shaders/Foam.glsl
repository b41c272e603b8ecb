// Wakes and rings. A particle's alpha is how much froth it brings; the lace lies still on the sea, so particles that
// overlap make one sheet of foam.
#include "Include/Fog.glsl"
#include "Include/Unlit.glsl"
#include "Include/Water.glsl"
#pragma queue 2900

uniform sampler2D _Waves;

varying vec2 vLace;

#ifdef VERTEX
const float Lift = 0.06; // Clear of the sea in the depth buffer, however the emitter pitches.

void main() {
    vec3 position = UnlitVertex();
    position.y = Lift;
    vColor.rgb = ApplyFog(vColor.rgb * WaterLight(1.0), position);
    vLace = position.xz / 13.0;
    gl_Position = WorldToClip(position);
}
#else
void main() {
    vec4 pattern = texture(_Waves, vLace);
    float froth = texture(_MainTex, vUv).a * vColor.a * (0.75 + pattern.a);
    fragColor = vec4(vColor.rgb, FoamCover(froth, pattern.b));
}
#endif
