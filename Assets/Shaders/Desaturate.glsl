// A picture in the interface that _Desatur turns grey.
#include "Include/Unlit.glsl"

uniform float _Desatur = 0;

#ifdef VERTEX
void main() { UnlitVertex(); }
#else
void main() {
    vec4 color = UnlitColor();
    vec3 grey = dot(color.rgb, vec3(0.3, 0.59, 0.11)) * vec3(0.7, 0.73, 0.8);
    fragColor = vec4(mix(color.rgb, grey, _Desatur), color.a);
}
#endif
