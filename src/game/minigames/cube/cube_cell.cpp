/*
 * Keeps a piece's half flags in step with turns: a half turn flips the two flags other than
 * `index`, a quarter turn swaps them and flips one.
 */
#include "game/minigames/cube/cube_cell.h"

namespace vorrel {

void CubeCell::Rotate180(int index)
{
    for (int k = 0; k < 3; ++k)
        if (k != index)
            XYZ[std::size_t(k)] = !XYZ[std::size_t(k)];
}

void CubeCell::Rotate90(int index)
{
    // Both assignments need the flags from before the turn.
    const std::array<bool, 3> Temp = XYZ;
    switch (index) {
    case 0:
        XYZ[1] = !Temp[2];
        XYZ[2] = Temp[1];
        break;
    case 1:
        XYZ[0] = !Temp[2];
        XYZ[2] = Temp[0];
        break;
    case 2:
        XYZ[0] = !Temp[1];
        XYZ[1] = Temp[0];
        break;
    default:
        break;
    }
}

} // namespace vorrel
