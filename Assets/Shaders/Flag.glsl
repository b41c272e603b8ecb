// A flag that streams along its object's +z, with u running from the staff to the fly.
#pragma cull None
#include "Include/Fog.glsl"
#include "Include/Lighting.glsl"

uniform sampler2D _MainTex;
instanced vec4 _Color = 1 1 1 1;

varying vec4 vLight; // With the fog's amount.
varying vec2 vUv;

#ifdef VERTEX
void main() {
    float phase = aUv.x * 7.0 + aUv.y * 1.5 - _Time * 7.0 + ObjectOrigin().y;
    vec3 position = ObjectToWorld(aPosition + aNormal * sin(phase) * aPosition.z * 0.11);

    // Lit by its folds alone, so that its colours can be read whichever way it points.
    vec3 light = AmbientLight(vec3(0.0, 1.0, 0.0)) + SunLight(_SunDirection) * (0.6 + 0.3 * cos(phase));
    vLight = vec4(aColor.rgb * _Color.rgb * light, FogAmount(position));
    vUv = aUv;
    gl_Position = WorldToClip(position);
}
#else
void main() {
    fragColor = vec4(ApplyFog(texture(_MainTex, vUv).rgb * vLight.rgb, vLight.a), 1.0);
}
#endif
