// Smoke, spray and splinters, which sink into the fog.
#include "Include/Fog.glsl"
#include "Include/Unlit.glsl"

#ifdef VERTEX
void main() {
    vec3 position = UnlitVertex();
    vColor.rgb = ApplyFog(vColor.rgb, position);
}
#else
void main() { fragColor = UnlitColor(); }
#endif
