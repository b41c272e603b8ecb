// The gates, walls and towers of a fort: pocked by shot, charred by fire, and dented for a moment by a blow.

#include "Include/Fog.glsl"
#include "Include/Lighting.glsl"
#include "Include/Shadow.glsl"
#include "Include/ShipWear.glsl"

instanced float _HitProgress = 0; // The depth of the dent: above 0 from the front (+z), below 0 from behind.

varying vec4 vAmbient; // With the fog's amount.
varying vec3 vSunlit;
varying vec3 vShadowCoord;

#ifdef VERTEX
const float DentDepth = 4.0;
const float DentHalfWidth = 9.0; // The doors give most where they meet, and not at all at their hinges.
const float WearScale = 0.55;    // Masonry scars in larger patches than a hull.
const float Charring = 0.75;

void main() {
    float give = saturate(1.0 - abs(aPosition.x) / DentHalfWidth);
    vec3 position = ObjectToWorld(aPosition - vec3(0.0, 0.0, _HitProgress * DentDepth * give));
    vec3 normal = ObjectToWorldNormal(aNormal);
    vAmbient = vec4(aColor.rgb * AmbientLight(normal), FogAmount(position));
    vSunlit = aColor.rgb * SunLight(normal);
    vShadowCoord = ShadowCoord(position, normal);
    PassWear((aPosition + ObjectOrigin()) * WearScale);
    vWear.y *= Charring;
    gl_Position = WorldToClip(position);
}
#else
void main() {
    float blotches = Blotches(vPlace);
    vec3 color = vAmbient.rgb + vSunlit * SoftSunShadow(vShadowCoord);
    fragColor = vec4(ApplyFog(ApplyWear(color, blotches), vAmbient.a), 1.0);
}
#endif
