// Softens the stair steps along the edges of a finished picture that has one sample to each pixel. Where a pixel
// contrasts with its neighbours it finds which way the edge runs, walks along it to both of its ends, and reads the
// picture moved across the edge by how near the pixel lies to the nearer end: the middle of a long step keeps its
// colour and its ends blend into the other side, as an edge drawn with coverage would. A pixel that stands out
// alone, such as a thin line, is blended with its surroundings by how much it differs from them.
uniform sampler2D _Picture;

#ifdef VERTEX
void main() {
    // One triangle that covers the whole target.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
#else
const float LeastContrast = 0.05;     // Darker steps than this are left alone...
const float RelativeContrast = 0.125; // ...and so are those fainter than this part of the brightest neighbour.
const float LoneBlend = 0.75;         // How far a lone pixel moves towards its surroundings, at most.
const int SearchSteps = 6;

float Luma(vec4 color) {
    return dot(color.rgb, vec3(0.299, 0.587, 0.114));
}

float LumaAt(ivec2 pixel, ivec2 offset) {
    return Luma(texelFetch(_Picture, pixel + offset, 0));
}

float LumaAt(vec2 uv) {
    return Luma(textureLod(_Picture, uv, 0.0));
}

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(_Picture, 0) - 1;
    vec4 centre = texelFetch(_Picture, pixel, 0);
    if (any(equal(pixel, ivec2(0))) || any(equal(pixel, last))) {
        fragColor = centre;
        return;
    }

    float m = Luma(centre);
    float n = LumaAt(pixel, ivec2(0, 1));
    float s = LumaAt(pixel, ivec2(0, -1));
    float e = LumaAt(pixel, ivec2(1, 0));
    float w = LumaAt(pixel, ivec2(-1, 0));
    float brightest = max(max(max(n, s), max(e, w)), m);
    float range = brightest - min(min(min(n, s), min(e, w)), m);
    if (range < max(LeastContrast, brightest * RelativeContrast)) {
        fragColor = centre;
        return;
    }

    float ne = LumaAt(pixel, ivec2(1, 1));
    float nw = LumaAt(pixel, ivec2(-1, 1));
    float se = LumaAt(pixel, ivec2(1, -1));
    float sw = LumaAt(pixel, ivec2(-1, -1));

    // An edge that runs along x changes most from row to row.
    float acrossRows = 2.0 * abs(n + s - 2.0 * m) + abs(ne + se - 2.0 * e) + abs(nw + sw - 2.0 * w);
    float acrossColumns = 2.0 * abs(e + w - 2.0 * m) + abs(ne + nw - 2.0 * n) + abs(se + sw - 2.0 * s);
    bool runsAlongX = acrossRows >= acrossColumns;
    vec2 texel = 1.0 / vec2(textureSize(_Picture, 0));
    vec2 across = runsAlongX ? vec2(0.0, texel.y) : vec2(texel.x, 0.0);
    vec2 along = runsAlongX ? vec2(texel.x, 0.0) : vec2(0.0, texel.y);

    // The edge lies between this pixel and whichever neighbour across it differs more.
    float ahead = runsAlongX ? n : e;
    float behind = runsAlongX ? s : w;
    bool isBehind = abs(behind - m) > abs(ahead - m);
    float other = isBehind ? behind : ahead;
    across = isBehind ? -across : across;
    float edgeLuma = 0.5 * (m + other);
    float enough = 0.25 * abs(other - m);

    // Half way across, a filtered read sees both sides at once, until the edge ends.
    vec2 start = (vec2(pixel) + 0.5) * texel + 0.5 * across;
    vec2 forward = start;
    vec2 backward = start;
    float forwardLuma = 0.0;
    float backwardLuma = 0.0;
    bool forwardEnds = false;
    bool backwardEnds = false;
    float stride = 1.0;
    for (int step = 0; step < SearchSteps && !(forwardEnds && backwardEnds); ++step) {
        if (!forwardEnds) {
            forward += along * stride;
            forwardLuma = LumaAt(forward) - edgeLuma;
            forwardEnds = abs(forwardLuma) >= enough;
        }
        if (!backwardEnds) {
            backward -= along * stride;
            backwardLuma = LumaAt(backward) - edgeLuma;
            backwardEnds = abs(backwardLuma) >= enough;
        }
        stride = step < 2 ? 1.0 : stride * 2.0;
    }

    vec2 toForward = (forward - start) / texel;
    vec2 toBackward = (start - backward) / texel;
    float forwardDistance = runsAlongX ? toForward.x : toForward.y;
    float backwardDistance = runsAlongX ? toBackward.x : toBackward.y;
    bool isForwardNearer = forwardDistance < backwardDistance;
    float nearest = min(forwardDistance, backwardDistance);
    float endLuma = isForwardNearer ? forwardLuma : backwardLuma;
    // Only the end towards which this pixel's side grows is where the step turns.
    bool turnsHere = (m - edgeLuma < 0.0) != (endLuma < 0.0);
    float alongEdge = turnsHere ? 0.5 - nearest / (forwardDistance + backwardDistance) : 0.0;

    float surroundings = (2.0 * (n + s + e + w) + ne + nw + se + sw) / 12.0;
    float lone = smoothstep(0.0, 1.0, saturate(abs(surroundings - m) / range));
    float shift = max(alongEdge, lone * lone * LoneBlend);

    fragColor = textureLod(_Picture, (vec2(pixel) + 0.5) * texel + across * shift, 0.0);
}
#endif
