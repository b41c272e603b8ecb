// The vertex stage of sprites, ribbons and particles, and the colour that it leads to.
#pragma blend Alpha
#pragma cull None

uniform vec4 _Color = 1 1 1 1;
uniform sampler2D _MainTex;

varying vec4 vColor;
varying vec2 vUv;

#ifdef VERTEX
// Answers the world position.
vec3 UnlitVertex() {
    vec3 position = ObjectToWorld(aPosition);
    vColor = aColor * _Color;
    vUv = aUv;
    gl_Position = WorldToClip(position);
    return position;
}
#else
vec4 UnlitColor() { return texture(_MainTex, vUv) * vColor; }
#endif
