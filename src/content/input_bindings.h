#pragma once

namespace vorrel {

/// Gives the named buttons their keys and mouse buttons.
void BindButtons();

} // namespace vorrel
