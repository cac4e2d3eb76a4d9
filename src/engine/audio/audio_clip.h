#pragma once

#include <memory>
#include <string>

namespace vorrel {

/// A sound or a piece of music. Making one is free: its samples are produced when they are first needed.
class AudioClip {
public:
    const std::string& Name() const;
    float Length() const; ///< In seconds.
};

/// Clips are made once and shared, so two pointers to the same sound are equal.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace vorrel
