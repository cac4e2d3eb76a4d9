#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

/// A coin. The player's pick-up trigger collects it once, however many of the player's volumes touch it.
class Money : public UpdateFromEx {
public:
    int price = 1; ///< At most 100.

    /// Adds the price to the counter, plays the coin's sparkle and takes the coin away.
    void GetMoney();
};

} // namespace vorrel
