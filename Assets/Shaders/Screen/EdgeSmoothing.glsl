// Softens the stair steps along the edges of a finished picture that has one sample to each pixel. Where a pixel
// contrasts with its surroundings, the way the brightness changes across it tells which way the edge runs, and the
// pixel takes the average of the picture along that line, so that a step blends into the edge's run. Flat colours
// and the middle of long straight edges keep their own.
uniform sampler2D _Picture;

#ifdef VERTEX
void main() {
    // One triangle that covers the whole target.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
#else
const float LeastContrast = 0.0625;  // Darker steps than this are left alone...
const float RelativeContrast = 0.125; // ...and so are those fainter than this part of the brightest neighbour.
const float LongestReach = 4.0;      // Pixels along the edge, each way.
const float Sharpness = 8.0;         // How short a weak change's line is against a strong one's.

float Luma(vec4 color) {
    return dot(color.rgb, vec3(0.299, 0.587, 0.114));
}

void main() {
    vec2 texel = 1.0 / vec2(textureSize(_Picture, 0));
    vec2 uv = gl_FragCoord.xy * texel;
    vec4 centre = texelFetch(_Picture, ivec2(gl_FragCoord.xy), 0);

    // Each corner read is the average of the four pixels about that corner.
    float m = Luma(centre);
    float nw = Luma(textureLod(_Picture, uv + vec2(-0.5, 0.5) * texel, 0.0));
    float ne = Luma(textureLod(_Picture, uv + vec2(0.5, 0.5) * texel, 0.0));
    float sw = Luma(textureLod(_Picture, uv + vec2(-0.5, -0.5) * texel, 0.0));
    float se = Luma(textureLod(_Picture, uv + vec2(0.5, -0.5) * texel, 0.0));
    float brightest = max(max(max(nw, ne), max(sw, se)), m);
    float darkest = min(min(min(nw, ne), min(sw, se)), m);
    if (brightest - darkest < max(LeastContrast, brightest * RelativeContrast)) {
        fragColor = centre;
        return;
    }

    // Across the gradient: the way the edge runs. The weaker of its parts sets the scale, so that a nearly straight
    // edge reaches far along itself and a corner does not.
    vec2 direction = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    float scale = 1.0 / (min(abs(direction.x), abs(direction.y)) + (nw + ne + sw + se) / Sharpness + 1e-4);
    direction = clamp(direction * scale, -LongestReach, LongestReach) * texel;

    vec4 near = 0.5 * (textureLod(_Picture, uv - direction / 6.0, 0.0) + textureLod(_Picture, uv + direction / 6.0, 0.0));
    vec4 far = 0.5 * near +
               0.25 * (textureLod(_Picture, uv - direction * 0.5, 0.0) + textureLod(_Picture, uv + direction * 0.5, 0.0));
    // The longer line may run into something else: then the shorter one answers.
    float farLuma = Luma(far);
    fragColor = farLuma < darkest || farLuma > brightest ? near : far;
}
#endif
