#pragma once

namespace vorrel {

/// How bad things have got. Saved by number.
enum class DisasterLevel { E, D, C, B, A, S };

} // namespace vorrel
