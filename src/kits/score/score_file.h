#pragma once

#include "engine/audio/score.h"

namespace vorrel {

/// Reads the format that assets/music/README.md describes. A mistake throws a FatalError that names `file` and the
/// line.
Score ParseScore(std::string_view file, std::string_view text);

/// The piece in assets/music/<name>.score, as a clip of that name.
AudioClipPtr LoadMusic(const std::string& name);

} // namespace vorrel
