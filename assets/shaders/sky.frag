in vec3 ray;
out vec4 pixel;

const float discRadius = 0.045;

float Disc(float away, float radius)
{
    return clamp((radius - away) * 400.0, 0.0, 1.0);
}

#ifdef NIGHT
// Space is cut into cells, and a few of those that the sky passes through hold a star.
float Stars(vec3 direction)
{
    vec3 scaled = direction * 55.0;
    vec3 cell = floor(scaled);
    vec3 mixed = fract(cell * vec3(0.1373, 0.3119, 0.2291));
    float chance = fract(dot(mixed, mixed.yzx + 17.7) * (mixed.x + mixed.z + 7.3));
    float radius = (chance - 0.86) * 1.5;
    return clamp((radius - distance(scaled, cell + 0.5)) * 12.0, 0.0, 1.0);
}
#endif

void main()
{
    vec3 direction = normalize(ray);
    float away = distance(direction, towardsSun.xyz);
    float aboveHaze = clamp(direction.y * 12.0, 0.0, 1.0);
    float halo = max(1.0 - away * 1.3, 0.0);
    halo *= halo;
    vec3 color = mix(SkyGradient(direction.y), sunlight.rgb, halo * halo * 0.7 * aboveHaze * sunlight.w);
    float disc = Disc(away, discRadius);
    vec3 discColor = sunlight.rgb * 0.5 + 0.6;
#ifdef NIGHT
    // The light passes from the sun to the moon at half night, when neither is to be seen.
    float moon = clamp(towardsSun.w * 2.0 - 1.0, 0.0, 1.0);
    float bite = Disc(distance(direction, normalize(towardsSun.xyz + vec3(0.016, 0.016, 0.016))), discRadius * 0.9);
    color += Stars(direction) * moon * aboveHaze * (1.0 - disc);
    disc *= abs(towardsSun.w * 2.0 - 1.0) * (1.0 - bite * step(0.5, towardsSun.w) * 0.92);
    discColor = mix(discColor, vec3(1.0, 0.98, 0.88), moon);
#endif
    pixel = vec4(mix(color, discColor, disc * aboveHaze), 1.0);
}
