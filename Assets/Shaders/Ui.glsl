// The interface's pictures and letters, from one atlas.
//
// An image with a material of its own does not use this shader; Sprite.glsl is the one to copy for that. It gets its
// sprite as _MainTex with aUv in 0..1, and aExtra = (x, y, width, height): its place in its rectangle, in canvas units.
#pragma blend Alpha
#pragma cull None

uniform sampler2D _MainTex;

varying vec4 vColor;
varying vec2 vUv;
varying vec3 vLook; // A letter's edge (0 for a picture), screen pixels per unit of its distance field, saturation.

#ifdef VERTEX
void main() {
    vColor = aColor;
    vUv = aUv;
    vLook = aExtra.xyz;
    gl_Position = WorldToClip(aPosition);
}
#else
void main() {
    vec4 texel = texture(_MainTex, vUv);
    float cover = vLook.x > 0.0 ? saturate((texel.a - vLook.x) * vLook.y + 0.5) : texel.a;
    vec3 color = texel.rgb * vColor.rgb;
    vec3 grey = dot(color, vec3(0.3, 0.59, 0.11)) * vec3(0.84, 0.87, 0.92);
    fragColor = vec4(mix(grey, color, vLook.z), cover * vColor.a);
}
#endif
