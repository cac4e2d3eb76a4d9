// Precedes every shader. Colours are sRGB throughout: light is chosen by eye, not measured.
precision highp float;
precision highp int;

// In the order of the block in frame_uniforms.cpp.
layout(std140) uniform Frame {
    mat4 worldToClip;
    mat4 worldToShadow[2];
    vec4 shadowTexel; // xy: metres in each cascade; zw: part of the map
    vec4 eye;         // w: game time
    vec4 towardsSun;  // w: night
    vec4 sunlight;    // w: strength
    vec4 skylight;
    vec4 groundlight;
    vec4 lamplight;
    vec4 zenith;
    vec4 horizon;
    vec4 fog; // x: gain per metre; y: value at the eye
};

vec3 SkyGradient(float height)
{
    float low = 1.0 - clamp(height, 0.0, 1.0);
    return mix(zenith.rgb, horizon.rgb, low * low * low * low);
}
