#pragma once

namespace vorrel {

class Scene;

/// Adds the SoundManager and the BGMManager with their sources. No music plays until something asks for it.
void AddAudioServices(Scene& scene);

} // namespace vorrel
