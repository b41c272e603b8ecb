// A model as a baked icon shows it: bright and glossy, in a light of its own, to a camera that looks along +z.
uniform sampler2D _MainTex;

varying vec3 vColor;
varying vec3 vNormal;
varying vec2 vUv;

#ifdef VERTEX
void main() {
    vColor = aColor.rgb;
    vNormal = ObjectToWorldNormal(aNormal);
    vUv = aUv;
    gl_Position = WorldToClip(ObjectToWorld(aPosition));
}
#else
void main() {
    vec3 normal = normalize(vNormal);
    vec3 toLight = normalize(vec3(-0.4, 0.8, -0.5));
    float light = 0.72 + 0.62 * saturate(dot(normal, toLight));
    float gloss = pow(saturate(dot(normal, normalize(toLight + vec3(0.0, 0.0, -1.0)))), 36.0);
    fragColor = vec4(vColor * texture(_MainTex, vUv).rgb * light + gloss * 0.22, 1.0);
}
#endif
