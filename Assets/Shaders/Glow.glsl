// Models that give their own light: lanterns, embers, lava.
#include "Include/Fog.glsl"

instanced vec4 _Color = 1 1 1 1;

varying vec4 vColor;

#ifdef VERTEX
void main() {
    vec3 position = ObjectToWorld(aPosition);
    vColor = aColor * _Color;
    vColor.rgb = ApplyFog(vColor.rgb, FogAmount(position) * 0.5);
    gl_Position = WorldToClip(position);
}
#else
void main() {
    fragColor = vColor;
}
#endif
