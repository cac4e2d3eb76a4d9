layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;

uniform vec4 cloudiness;
out vec3 color;

const float driftPerSecond = 0.003; // Radians round the sky.

void main()
{
    float angle = eye.w * driftPerSecond;
    mat3 drift = mat3(cos(angle), 0.0, -sin(angle), 0.0, 1.0, 0.0, sin(angle), 0.0, cos(angle));
    vec3 direction = drift * position;
    vec3 facing = drift * normal;

    float lit = smoothstep(-0.9, 0.6, facing.y * 0.8 + dot(facing, towardsSun.xyz) * 0.45 * sunlight.w);
    vec3 bright = mix(sunlight.rgb * 0.75 + 0.33, skylight.rgb * 0.85, towardsSun.w);
    vec3 cloud = mix(mix(horizon.rgb, skylight.rgb, 0.3), bright, lit);
    color = mix(SkyGradient(direction.y), cloud, cloudiness.x * min(0.45 + direction.y * 3.0, 1.0));

    // As a direction it is infinitely far off; just inside the far plane it is behind everything and is not clipped.
    vec4 clip = worldToClip * vec4(direction, 0.0);
    gl_Position = vec4(clip.xy, clip.w * 0.9999995, clip.w);
}
