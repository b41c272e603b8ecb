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
const float LongestReach = 4.0;      // Pixels along the edge, each way; it is read a third of the way out.
const float Sharpness = 8.0;         // How short a weak change's line is against a strong one's.

float Luma(vec4 color) {
    return dot(color.rgb, vec3(0.299, 0.587, 0.114));
}

void main() {
    vec2 texel = 1.0 / vec2(textureSize(_Picture, 0));
    vec2 uv = gl_FragCoord.xy * texel;
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(_Picture, 0) - 1;
    vec4 centre = texelFetch(_Picture, pixel, 0);

    // The four pixels beside this one, read without filtering, tell how much and which way the brightness changes.
    float m = Luma(centre);
    float n = Luma(texelFetch(_Picture, ivec2(pixel.x, min(pixel.y + 1, last.y)), 0));
    float s = Luma(texelFetch(_Picture, ivec2(pixel.x, max(pixel.y - 1, 0)), 0));
    float e = Luma(texelFetch(_Picture, ivec2(min(pixel.x + 1, last.x), pixel.y), 0));
    float w = Luma(texelFetch(_Picture, ivec2(max(pixel.x - 1, 0), pixel.y), 0));
    float brightest = max(max(max(n, s), max(e, w)), m);
    float darkest = min(min(min(n, s), min(e, w)), m);
    if (brightest - darkest < max(LeastContrast, brightest * RelativeContrast)) {
        fragColor = centre;
        return;
    }

    // Across the gradient: the way the edge runs. The weaker of its parts sets the scale, so that a nearly straight
    // edge reaches far along itself and a corner does not.
    vec2 direction = vec2(s - n, w - e);
    float scale = 1.0 / (min(abs(direction.x), abs(direction.y)) + (n + s + e + w) / Sharpness + 1e-4);
    direction = clamp(direction * scale, -LongestReach, LongestReach) * texel;

    // Two filtered reads along the edge, each the blend of the pixels about it. Where the line runs into something
    // else, the pixel keeps half its own.
    vec4 along = 0.5 * (textureLod(_Picture, uv - direction / 3.0, 0.0) + textureLod(_Picture, uv + direction / 3.0, 0.0));
    float alongLuma = Luma(along);
    fragColor = alongLuma < darkest || alongLuma > brightest ? mix(centre, along, 0.5) : along;
}
#endif
