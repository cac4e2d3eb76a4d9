uniform vec4 fogShare; // 0 for added light, which fades to nothing instead of to the fog's colour

in vec4 inShade;
in float haze;
out vec4 pixel;

#ifdef TEXTURED
uniform sampler2D picture;
uniform vec4 emission;
in vec2 uv;
#endif

#ifdef SPOTTED
uniform vec4 spot; // w: radius
uniform vec4 spotColor;
in vec3 worldPosition;
#endif

#ifdef LIT
uniform highp sampler2DShadow shadowMap;
in vec3 sunGain;
in vec3 nearShadow;
in vec3 farShadow;

// 0 in the middle of a cascade, 1 at its edge.
float Outwardness(vec3 point)
{
    return max(abs(point.x), abs(point.y));
}

vec3 InMap(vec3 point, float middle)
{
    return point * vec3(0.25, 0.5, 0.5) + vec3(middle, 0.5, 0.5);
}

#ifdef FINE_SHADOWS
float Filtered(vec3 at)
{
    float sum = 0.0;
    for (float y = -1.0; y <= 1.0; y += 1.0) {
        for (float x = -1.0; x <= 1.0; x += 1.0)
            sum += textureLod(shadowMap, vec3(at.xy + vec2(x, y) * shadowTexel.zw, min(at.z, 1.0)), 0.0);
    }
    return sum / 9.0;
}

float Cascades()
{
    float towardsFar = smoothstep(0.8, 0.98, Outwardness(nearShadow));
    return mix(Filtered(InMap(nearShadow, 0.25)), Filtered(InMap(farShadow, 0.75)), towardsFar);
}
#else
float Cascades()
{
    // One filtered look-up: without a graphics card each is a tenth of the riot's drawing, and a second one across the
    // diagonal smooths the far cascade's steps by less than a player sees.
    vec3 at = Outwardness(nearShadow) < 0.99 ? InMap(nearShadow, 0.25) : InMap(farShadow, 0.75);
    at.z = min(at.z, 1.0);
    return texture(shadowMap, at);
}
#endif

float Sunshine()
{
    return max(Cascades(), clamp(Outwardness(farShadow) * 6.0 - 4.9, 0.0, 1.0));
}
#endif

void main()
{
    vec4 color = inShade;
#ifdef LIT
    color.rgb += sunGain * Sunshine();
#endif
#ifdef TEXTURED
    vec4 texel = texture(picture, uv);
    color = vec4(mix(emission.rgb, color.rgb, texel.rgb), color.a * texel.a);
#endif
#ifdef SPOTTED
    float nearness = 1.0 - smoothstep(0.0, spot.w, distance(worldPosition, spot.xyz));
    color = mix(color, spotColor, nearness);
#endif
    pixel = vec4(mix(color.rgb, horizon.rgb * fogShare.x, clamp(haze, 0.0, 1.0)), color.a);
}
