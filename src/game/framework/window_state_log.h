#pragma once

#include "engine/base/log.h"

namespace vorrel::com::pelidor::tolvane {

/// The line that the framework's listeners write for each pause or focus notification of the window.
inline void LogWindowState(std::string_view notification, bool isPause, bool isFocus)
{
    const auto flag = [](bool value) { return value ? "True" : "False"; };
    Log("[{}]isPause {} isFocus {}", notification, flag(isPause), flag(isFocus));
}

} // namespace vorrel::com::pelidor::tolvane
