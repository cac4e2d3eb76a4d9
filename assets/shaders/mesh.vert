// Surfaces are faceted, so all lighting is done here. The pixel only chooses between sun and shade.
#include "pose.glsl"

layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 uvAndGlow;
layout(location = 9) in vec4 tint;

uniform vec4 materialColor;
uniform vec4 emission; // w: glow strength
uniform vec4 uvOffset;

out vec4 inShade;
out float haze;
#ifdef LIT
out vec3 sunGain;
out vec3 nearShadow;
out vec3 farShadow;
#endif
#ifdef TEXTURED
out vec2 uv;
#endif
#ifdef SPOTTED
out vec3 worldPosition;
#endif

const float sunBrightness = 1.08;
const float wallClearance = 0.05; // Windows and signs lie this close to a wall, and would cast a ragged hairline.
#ifdef FINE_SHADOWS
const float filterReach = 1.9; // In texels.
#else
const float filterReach = 1.6;
#endif

// Stays upright on the surface under uneven scale, and outside it under a mirror.
vec3 WorldNormal(mat3x4 pose)
{
    vec3 x = pose[0].xyz, y = pose[1].xyz, z = pose[2].xyz;
    vec3 turned = normal * mat3(cross(y, z), cross(z, x), cross(x, y)) * sign(dot(x, cross(y, z)));
    return turned * inversesqrt(max(dot(turned, turned), 1e-30));
}

vec3 Ambient(vec3 facing)
{
    // Leaning the light a little keeps two walls in shade from merging into one patch.
    float lean = dot(facing, towardsSun.xyz * (0.05 * sunlight.w) + vec3(0.05, 0.0, 0.02));
    return mix(groundlight.rgb, skylight.rgb, facing.y * 0.38 + 0.62) * (1.0 + lean);
}

// The lower the sun, the more a grazing light counts, so that the streets stay bright in the morning and the evening.
float Exposure(float towardsLight)
{
    float lit = max(towardsLight, 0.0);
    float knee = 0.1 + 1.2 * max(towardsSun.y, 0.0) * towardsSun.y;
    return lit * (1.0 + knee) / (lit + knee);
}

// The look-up is lifted off the surface by about the filter's width, or the surface would shade itself.
vec3 ShadowPoint(int cascade, vec3 world, vec3 facing, float towardsLight)
{
    float slant = sqrt(max(1.0 - towardsLight * towardsLight, 0.0));
    vec3 lift = facing * (0.2 + filterReach * slant) + towardsSun.xyz * 0.3;
    vec3 clearance = facing * (wallClearance * (1.0 - abs(facing.y)));
    return (worldToShadow[cascade] * vec4(world + clearance + lift * shadowTexel[cascade], 1.0)).xyz;
}

void main()
{
    mat3x4 pose = Pose();
    vec3 world = vec4(position, 1.0) * pose;
    gl_Position = worldToClip * vec4(world, 1.0);
    haze = gl_Position.w * fog.x + fog.y;

    vec4 paint = color * materialColor * tint;
    float glow = uvAndGlow.z * emission.w;
    float lamp = min(uvAndGlow.w * emission.w * min(towardsSun.w * 2.5, 1.0), 1.0);
    vec3 light = vec3(1.0);
#ifdef LIT
    vec3 facing = WorldNormal(pose);
    float towardsLight = dot(facing, towardsSun.xyz);
    vec3 ambient = Ambient(facing);
    vec3 sun = max(sunlight.rgb * sunBrightness - ambient, -0.1) * Exposure(towardsLight) * sunlight.w;
    float unlit = min(glow, 1.0);
    light = mix(ambient, vec3(max(glow, 1.0)), unlit);
    sunGain = paint.rgb * sun * (1.0 - unlit) * (1.0 - lamp);
    nearShadow = ShadowPoint(0, world, facing, towardsLight);
    farShadow = ShadowPoint(1, world, facing, towardsLight);
#endif
    inShade = vec4(mix(paint.rgb * light, lamplight.rgb, lamp) + emission.rgb, paint.a);

#ifdef TEXTURED
    uv = uvAndGlow.xy + uvOffset.xy;
#endif
#ifdef SPOTTED
    worldPosition = world;
#endif
}
