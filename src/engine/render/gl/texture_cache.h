#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/texture.h"

#include <unordered_map>

namespace vorrel::gl {

/// The pictures that are on the graphics card.
class TextureCache {
public:
    /// Binds it to the picture unit, after uploading it if it is new or has changed.
    void Bind(const TexturePtr& texture);

    /// Frees the copies of pictures that are gone.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<const Texture> source;
        std::uint32_t revision = 0;
        TextureName name;
    };

    std::unordered_map<const Texture*, Entry> entries;
};

} // namespace vorrel::gl
