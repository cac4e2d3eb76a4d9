#pragma once

namespace vorrel {

/// Draws the scene smaller on the devices that are known not to keep up with the city.
void HuaweiSpeedhackSpecial();

} // namespace vorrel
