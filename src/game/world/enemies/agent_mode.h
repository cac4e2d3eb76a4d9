#pragma once

namespace vorrel {

/// What an enemy or a civilian has been told to do.
enum class AgentMode { Idle, Escape, Attack, Follow, Greet, Dance };

} // namespace vorrel
