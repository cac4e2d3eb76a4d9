layout(location = 0) in vec3 position;
layout(location = 6) in vec4 poseRow0;

// Pose() gives the rows of the matrix into the world: multiply from the left.
#ifdef SKINNED
layout(location = 4) in vec2 bones;
layout(location = 5) in vec2 weights;
uniform highp sampler2D boneRows;

mat3x4 Bone(float number)
{
    int bone = int(poseRow0.x + number);
    ivec2 texel = ivec2((bone & 255) * 3, bone >> 8);
    return mat3x4(texelFetch(boneRows, texel, 0), texelFetch(boneRows, texel + ivec2(1, 0), 0),
                  texelFetch(boneRows, texel + ivec2(2, 0), 0));
}

mat3x4 Pose()
{
    return Bone(bones.x) * weights.x + Bone(bones.y) * weights.y;
}
#else
layout(location = 7) in vec4 poseRow1;
layout(location = 8) in vec4 poseRow2;

mat3x4 Pose()
{
    return mat3x4(poseRow0, poseRow1, poseRow2);
}
#endif
