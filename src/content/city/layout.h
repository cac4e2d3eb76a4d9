#pragma once

#include "content/city/city_places.h"
#include "content/city/ground_painter.h"

#include <list>

namespace vorrel::city {

struct Placement {
    const Structure* structure;
    Place place;
    Color tint;
    float scale = 1.0f;
};

/// What stands in one part of the city. It is plain data, made once; `BuildLayout` turns it into objects.
class Layout {
public:
    Layout() = default;
    Layout(Layout&&) = default;

    /// The structure must outlive the layout: see `Shared`.
    void Put(const Structure& structure, const Place& place, const Color& tint = {}, float scale = 1.0f);

    /// Stands it on the street or block.
    void Put(const Structure& structure, const Vec2& at, float heading = north, const Color& tint = {});

    /// For a structure of which there is only this one.
    void PutOnly(Structure structure, const Place& place = {});

    /// Lines copies up end to end, each with its X axis along the way.
    void PutRun(const Structure& structure, const Vec2& from, const Vec2& to);

    /// Puts it only where it would keep clear of everything put or reserved so far, and says whether it did.
    bool PutIfFree(const Structure& structure, const Vec2& at, float heading = north, const Color& tint = {},
                   float scale = 1.0f);

    /// Tries to strew that many over an area, in varied sizes, turns and shades.
    void Scatter(const Structure& structure, const Area& area, int count);

    void Reserve(const Area& area) { taken.push_back(area); }

    /// Lays the block's kerb, pavement and surface, and lets `decorate` paint on them.
    void Pave(const Block& block, const std::function<void(GroundPainter&)>& decorate = {});

    const std::vector<Placement>& Placements() const { return placements; }

private:
    std::vector<Placement> placements;
    std::list<Structure> ownStructures;
    std::vector<Area> taken;
    std::uint64_t scatterings = 0;
};

} // namespace vorrel::city
