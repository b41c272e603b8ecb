// The dark line around a baked icon: the inside of a shell that is pushed out along the normals.
#pragma cull Front

uniform float _Width = 0.03;

#ifdef VERTEX
void main() {
    gl_Position = WorldToClip(ObjectToWorld(aPosition) + ObjectToWorldNormal(aNormal) * _Width);
}
#else
void main() { fragColor = vec4(0.106, 0.102, 0.18, 1.0); }
#endif
