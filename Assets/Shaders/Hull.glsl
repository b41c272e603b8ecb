// A ship's timbers. Where v is above 1 it counts planks, and u is the distance along them. A vertex alpha of 0 marks
// lanterns and windows, which give their own light.
#include "Include/Fog.glsl"
#include "Include/Lighting.glsl"
#include "Include/Shadow.glsl"
#include "Include/ShipWear.glsl"

instanced vec4 _Color = 1 1 1 1;

varying vec4 vAmbient; // With the fog's amount.
varying vec3 vSunlit;
varying vec3 vShadowCoord;
varying vec2 vPlank;

#ifdef VERTEX
void main() {
    vec3 position = ObjectToWorld(aPosition);
    vec3 normal = ObjectToWorldNormal(aNormal);
    vec3 albedo = aColor.rgb * _Color.rgb;

    // Some sun is thrown back by canvas and water, which keeps a deck warm in the shadow of its sails.
    vec3 ambient = AmbientLight(normal) + SunLight(_SunDirection) * 0.27;
    vAmbient = vec4(albedo * mix(vec3(1.1), ambient, aColor.a), FogAmount(position));
    vSunlit = albedo * SunLight(normal) * 0.73 * aColor.a;
    vShadowCoord = ShadowCoord(position, normal);
    vPlank = aUv;
    PassWear(aPosition);
    gl_Position = WorldToClip(position);
}
#else
// Each board has its own tone. The seams fade before they grow too fine to draw.
float Planking() {
    float row = floor(vPlank.y);
    float board = floor(vPlank.x * 0.3 + row * 0.37);
    float tone = fract(row * 0.618 + board * 0.41) - 0.5;
    float pixel = fwidth(vPlank.y);
    float seam = saturate((abs(vPlank.y - row - 0.5) - 0.44) / max(pixel, 0.02) + 0.5) * saturate(1.3 - pixel * 2.6);
    return vPlank.y > 1.0 ? 1.0 + tone * 0.13 - seam * 0.24 : 1.0;
}

void main() {
    float blotches = Blotches(vPlace);
    vec3 color = (vAmbient.rgb + vSunlit * SoftSunShadow(vShadowCoord)) * Planking();
    color *= mix(0.3, 1.0, saturate(Soundness(blotches) * 60.0 + 3.0));
    fragColor = vec4(ApplyFog(ApplyWear(color, blotches), vAmbient.a), 1.0);
}
#endif
