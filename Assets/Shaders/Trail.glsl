// A band that fades towards both of its edges.
#include "Include/Fog.glsl"
#include "Include/Unlit.glsl"

#ifdef VERTEX
void main() {
    vec3 position = UnlitVertex();
    vColor.rgb = ApplyFog(vColor.rgb, position);
}
#else
void main() {
    float across = vUv.y * 2.0 - 1.0;
    fragColor = UnlitColor() * vec4(1.0, 1.0, 1.0, 1.0 - across * across);
}
#endif
