/*
 * Puts down the streets, the shore and the sea, then paves each of `blocks` without any
 * decoration.
 */
#include "content/city/districts.h"
#include "content/city/island_ground.h"

namespace vorrel::city {

Layout IslandLayout()
{
    Layout layout;
    layout.PutOnly(StreetGround());
    layout.PutOnly(Shore());
    layout.PutOnly(Sea());
    for (const Block& block : blocks)
        layout.Pave(block);
    return layout;
}

} // namespace vorrel::city
