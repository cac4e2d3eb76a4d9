#pragma once

namespace vorrel {

enum class HapticType { LightImpact, MediumImpact };

/// One short knock through the motors of the pad that was used last.
void PlayHaptic(HapticType type);

} // namespace vorrel
