// Painted, sunlit models. Lowering the alpha of _Color fades one away, with no change of material.
#include "Include/Fog.glsl"
#include "Include/Lighting.glsl"
#include "Include/Shadow.glsl"
// Before the sea, which then leaves out what the land hides of it.
#pragma queue 1800

instanced vec4 _Color = 1 1 1 1;

#ifndef PAINT
#define PAINT(albedo) (albedo)
#endif

varying vec4 vAmbient; // With the alpha.
varying vec3 vSunlit;
varying vec3 vShadowCoord;

#ifdef VERTEX
void main() {
    vec3 position = ObjectToWorld(aPosition);
    vec3 normal = ObjectToWorldNormal(aNormal);
    vec4 albedo = PAINT(aColor * _Color);
    float fog = FogAmount(position);
    vAmbient = vec4(ApplyFog(albedo.rgb * AmbientLight(normal), fog), albedo.a);
    vSunlit = albedo.rgb * SunLight(normal) * (1.0 - fog);
    vShadowCoord = ShadowCoord(position, normal);
    gl_Position = WorldToClip(position);
}
#else
void main() {
    fragColor = vec4(vAmbient.rgb + vSunlit * SoftSunShadow(vShadowCoord), vAmbient.a);
}
#endif
