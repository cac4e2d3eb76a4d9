// The view from below the water: the picture sways on slow noise, and a blue-green murk swallows what lies farther
// than _DepthStart, wholly beyond _DepthStart + _DepthDistance (metres along the view).
uniform sampler2D picture;
uniform sampler2D sceneDepth;
uniform vec4 depthRange; // x: near plane; y: far plane; z: 1 when orthographic
uniform vec4 screenSize; // xy: window pixels
uniform float _NoiseFrequency; // Waves across the height of the screen.
uniform float _NoiseSpeed;     // How fast they drift, per second.
uniform float _NoiseScale;     // How strongly they bend the picture, 0 to 1.
uniform float _PixelOffset;    // The farthest that a pixel is moved, in window pixels.
uniform float _DepthStart;
uniform float _DepthDistance;
in vec2 uv;
out vec4 pixel;

const vec3 deepWater = vec3(0.02, 0.16, 0.22);
const vec3 shallowWater = vec3(0.10, 0.42, 0.44);
const vec3 tint = vec3(0.72, 0.94, 0.96);

float Hash(vec2 cell)
{
    return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453);
}

// Smooth value noise from 0 to 1.
float Noise(vec2 at)
{
    vec2 cell = floor(at);
    vec2 f = fract(at);
    vec2 s = f * f * (3.0 - 2.0 * f);
    float bottom = mix(Hash(cell), Hash(cell + vec2(1.0, 0.0)), s.x);
    float top = mix(Hash(cell + vec2(0.0, 1.0)), Hash(cell + vec2(1.0, 1.0)), s.x);
    return mix(bottom, top, s.y);
}

float Metres(float depth)
{
    float near = depthRange.x;
    float far = depthRange.y;
    if (depthRange.z > 0.5)
        return near + depth * (far - near);
    float z = depth * 2.0 - 1.0;
    return 2.0 * near * far / (far + near - z * (far - near));
}

void main()
{
    float t = eye.w * _NoiseSpeed;
    vec2 at = vec2(uv.x * screenSize.x / screenSize.y, uv.y) * _NoiseFrequency;
    vec2 sway = vec2(Noise(at + vec2(t, 0.0)), Noise(at + vec2(13.7, t * 0.8))) * 2.0 - 1.0;
    vec2 moved = clamp(uv + sway * _NoiseScale * _PixelOffset / screenSize.xy, 0.0, 1.0);

    vec3 scene = texture(picture, moved).rgb * tint;
    float metres = Metres(texture(sceneDepth, moved).r);
    float murk = _DepthDistance > 0.0 ? clamp((metres - _DepthStart) / _DepthDistance, 0.0, 1.0)
                                      : step(_DepthStart, metres);
    vec3 water = mix(deepWater, shallowWater, uv.y) * mix(1.0, 0.25, towardsSun.w);
    pixel = vec4(mix(scene, water, murk), 1.0);
}
