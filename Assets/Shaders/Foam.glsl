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
    vLace = position.xz / 6.0; // Fine lace: at the sea's own scale a broad wake reads as cobbles.
    gl_Position = WorldToClip(position);
}
#else
const vec3 Churned = vec3(0.5, 0.88, 0.95); // Water full of bubbles, between the foam.

void main() {
    vec4 pattern = texture(_Waves, vLace);
    float density = texture(_MainTex, vUv).a * vColor.a;
    float foam = FoamCover(density * (0.45 + pattern.a * 1.4), pattern.b * 0.85);
    float churn = density * 0.18 * (1.0 - foam);
    fragColor = vec4(vColor.rgb * mix(Churned, vec3(1.0), foam / (foam + churn + 0.001)), foam + churn);
}
#endif
