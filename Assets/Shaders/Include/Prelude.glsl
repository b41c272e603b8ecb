// What the engine gives every shader.
precision highp sampler2DShadow;

layout(std140) uniform View {
    mat4 _ViewProjection;
    mat4 _WorldToShadow;   // To the shadow map's 0..1 cube.
    vec3 _CameraPosition;
    float _Time;           // Scaled seconds.
    vec3 _SunDirection;    // Towards the sun.
    float _ShadowStrength; // 0 when no shadows are drawn.
    vec3 _SunColor;
    float _ShadowTexel;    // The size of one texel of the shadow map, as a fraction of the map.
    vec3 _SkyColor;
    float _ShadowBias;     // The same in world units.
    vec3 _GroundColor;
    float _UnscaledTime;
    vec2 _ScreenSize;      // In pixels.
};

#define saturate(value) clamp(value, 0.0, 1.0)

#ifdef VERTEX
#define varying out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal; // Meshes only.
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aExtra;  // All but meshes.
layout(location = 5) in mat3x4 aObjectRows;

vec3 ObjectToWorld(vec3 position) { return vec4(position, 1.0) * aObjectRows; }
vec3 ObjectToWorldVector(vec3 vector) { return vec4(vector, 0.0) * aObjectRows; }
vec3 ObjectToWorldNormal(vec3 normal) { return normalize(ObjectToWorldVector(normal)); }
vec3 ObjectOrigin() { return ObjectToWorld(vec3(0.0)); }
vec4 WorldToClip(vec3 position) { return _ViewProjection * vec4(position, 1.0); }
#else
#define varying in

out vec4 fragColor;
#endif
