// Letters in the world, from distance fields. aExtra.x is the field's value on the edge.
#include "Include/Unlit.glsl"

varying float vEdge;

#ifdef VERTEX
void main() {
    UnlitVertex();
    vEdge = aExtra.x;
}
#else
void main() {
    float field = texture(_MainTex, vUv).a;
    float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 0.001);
    fragColor = vec4(vColor.rgb, vColor.a * saturate((field - vEdge) / perPixel + 0.5));
}
#endif
