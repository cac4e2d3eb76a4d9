#include "engine/render/gl/texture_cache.h"

namespace vorrel::gl {

void TextureCache::Bind(const TexturePtr& texture)
{
    Entry& entry = entries[texture.get()];
    BindTexture(Unit::Picture, entry.name);
    if (!entry.source.expired() && entry.revision == texture->revision)
        return;

    entry.source = texture;
    entry.revision = texture->revision;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width, texture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->pixels.data());
    // A picture that repeats runs off into the distance, where it would glitter without smaller copies.
    if (texture->repeats) {
        glGenerateMipmap(GL_TEXTURE_2D);
        SetSampling(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, GL_REPEAT);
    } else {
        SetSampling(GL_LINEAR, GL_LINEAR);
    }
}

void TextureCache::Sweep()
{
    std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
}

} // namespace vorrel::gl
