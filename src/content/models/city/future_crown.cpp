/*
 * Stacks a setback block, light bands, cornice, cap, mast and beacon into one structure. Widths
 * are shares of the roof and heights are metres, so it is meant to be stretched in X and Z only.
 */
#include "content/models/city/future_crown.h"

#include "content/models/palette.h"

namespace vorrel::models {

Structure FutureCrown(int accent)
{
    constexpr float share = 0.62f; ///< Of the roof's width: the rest is a terrace round it.
    constexpr float height = 9.0f;
    constexpr float storey = 3.0f;
    constexpr float band = 0.9f;
    const Color lights[] = {palette::cyan, palette::magenta};
    const Paint wall(Lerp(palette::indigo, palette::ink, 0.4f));
    // Accents alternate by parity, and the cornice and beacon take the other colour. The accent
    // must not be negative, as it picks an array element.
    const Paint light(lights[accent % 2], 1.0f);
    const Paint other(lights[(accent + 1) % 2], 1.0f);

    StructureBuilder b;
    b.Solid(wall, {}, {share, height, share});
    // Gives bands at 1.5, 4.5 and 7.5. They are slightly wider than the block, so they stand out
    // from its walls.
    for (float y = storey - band - 0.6f; y < height - band; y += storey)
        b.Slab(light, axis::up * y, {share + 0.02f, band, share + 0.02f});
    b.Slab(other, axis::up * height, {share + 0.06f, 0.3f, share + 0.06f});
    b.Slab(wall, axis::up * (height + 0.3f), {share * 0.5f, 1.2f, share * 0.5f});
    b.Bar(Paint(palette::steel), axis::up * (height + 1.5f), axis::up * (height + 5.5f), 0.01f);
    b.Slab(other, axis::up * (height + 5.5f), {0.04f, 0.5f, 0.04f});
    return b.Done("Future Crown", traits::fixture);
}

} // namespace vorrel::models
