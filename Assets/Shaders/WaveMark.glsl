// What a wake or a splash leaves on the water, drawn only into the wave camera's picture, which Sea.glsl reads back:
// red is fresh froth, green water that is still stirred. Marks cover one another as foam does, so crossing wakes
// churn the water more, but never past white.
#include "Include/Unlit.glsl"
#pragma blend Premultiplied

#ifdef VERTEX
void main() { UnlitVertex(); }
#else
void main() {
    float cover = texture(_MainTex, vUv).a * vColor.a;
    fragColor = vec4(vColor.rgb * cover, cover);
}
#endif
