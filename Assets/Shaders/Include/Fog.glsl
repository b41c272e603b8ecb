// Haze that begins at a distance from the camera and thickens evenly beyond it.
uniform vec4 _FogColor = 0.844 0.921 1 1;
uniform float _FogMinDistance = 150;
uniform float _FogScale = 0;

// Smooth enough to be worked out for each vertex of a small triangle.
float FogAmount(vec3 worldPosition) {
    return saturate((distance(worldPosition, _CameraPosition) - _FogMinDistance) * _FogScale);
}

vec3 ApplyFog(vec3 color, float amount) { return mix(color, _FogColor.rgb, amount); }
vec3 ApplyFog(vec3 color, vec3 worldPosition) { return ApplyFog(color, FogAmount(worldPosition)); }
