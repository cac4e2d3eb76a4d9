#include "pose.glsl"

uniform mat4 worldToCascade;

void main()
{
    gl_Position = worldToCascade * vec4(vec4(position, 1.0) * Pose(), 1.0);
}
