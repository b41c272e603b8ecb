// Canvas in a faction's colour. It is modelled full of wind; Tools/Art/Ships/Sail.h tells how each vertex carries
// the depth of its belly and its way to the furled roll.
#pragma cull None
#include "Include/Fog.glsl"
#include "Include/Lighting.glsl"
#include "Include/Shadow.glsl"
#include "Include/ShipWear.glsl"

instanced vec4 _Color = 1 1 1 1;
instanced float _UpSail = 0;   // 1 is furled.
instanced float _WindDisp = 1; // 0 hangs slack and shivers.

varying vec4 vAmbient; // With the fog's amount.
varying vec3 vSunlit;
varying vec3 vShadowCoord;
varying vec3 vAlbedo;
varying vec3 vWorld;
varying float vFurl;

#ifdef VERTEX
vec3 FurlOffset() {
    float x = floor(aUv.y / 1024.0);
    return vec3((x - 512.0) / 32.0, aUv.x, (aUv.y - x * 1024.0 - 512.0) / 32.0);
}

void main() {
    float belly = aColor.a * 2.0;
    float slack = 1.0 - saturate(_WindDisp);
    float ripple = sin(_Time * 4.5 + dot(aPosition, vec3(1.3, 1.1, 0.9)));
    vec3 set = aPosition + aNormal * belly * (ripple * (0.05 + 0.12 * slack) - 0.5 * slack);
    vec3 position = ObjectToWorld(mix(set, aPosition + FurlOffset(), _UpSail));

    // Sunlight comes through the cloth, so its shaded side is nearly as bright as the other.
    vec3 normal = ObjectToWorldNormal(aNormal);
    normal *= dot(normal, _CameraPosition - position) < 0.0 ? -1.0 : 1.0;
    vec3 albedo = aColor.rgb * _Color.rgb;
    vec3 sunlight = SunLight(normal) + SunLight(-normal) * 0.7;
    vec3 scattered = SunLight(_SunDirection) * 0.38;
    vAmbient = vec4(albedo * (AmbientLight(vec3(0.0, 0.6, 0.0)) + scattered), FogAmount(position));
    vSunlit = albedo * sunlight * 0.42;
    vShadowCoord = ShadowCoord(position, normal);
    vAlbedo = albedo;
    vWorld = position;
    vFurl = saturate(_UpSail);
    PassWear(aPosition);
    gl_Position = WorldToClip(position);
}
#else
void main() {
    float blotches = Blotches(vPlace * 1.5);
    if (Soundness(blotches) < 0.0) {
        discard;
    }
    float shadow = SoftSunShadow(vShadowCoord);
    vec3 color = vAmbient.rgb + vSunlit * shadow;
    if (vFurl > 0.0) {
        // Rolled up, the cloth is a bundle that no light shines through: each of its folds is lit as a solid, so the
        // roll shows a bright top and a shaded underside rather than one flat white band.
        vec3 fold = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
        fold *= dot(fold, _CameraPosition - vWorld) < 0.0 ? -1.0 : 1.0;
        color = mix(color, Shade(vAlbedo, fold, shadow) * 0.92, vFurl);
    }
    fragColor = vec4(ApplyFog(ApplyWear(color, blotches), vAmbient.a), 1.0);
}
#endif
