// Models that give their own light: lanterns, embers, lava.
#include "Include/Fog.glsl"

instanced vec4 _Color = 1 1 1 1;

varying vec4 vColor;

#ifdef VERTEX
void main() {
    vec3 position = ObjectToWorld(aPosition);
    vColor = aColor * _Color;
    // Lights shine through a thin haze, yet fade with what carries them where the haze is thick.
    float fog = FogAmount(position);
    vColor.rgb = ApplyFog(vColor.rgb, fog * fog * (3.0 - 2.0 * fog));
    gl_Position = WorldToClip(position);
}
#else
void main() {
    fragColor = vColor;
}
#endif
