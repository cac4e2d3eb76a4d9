#include "content/models/city/structure.h"

namespace vorrel {
namespace {

Vec3 CentreAbove(const Vec3& base, const Vec3& size)
{
    return base + axis::up * (size.y * 0.5f);
}

} // namespace

StructureBuilder& StructureBuilder::Slab(const Paint& paint, const Vec3& base, const Vec3& size, float bevel)
{
    Use(paint).Box(CentreAbove(base, size), size, bevel);
    return *this;
}

StructureBuilder& StructureBuilder::Collide(const Vec3& base, const Vec3& size)
{
    boxes.push_back(Bounds::Around(CentreAbove(base, size), size));
    return *this;
}

StructureBuilder& StructureBuilder::Solid(const Paint& paint, const Vec3& base, const Vec3& size, float bevel)
{
    return Slab(paint, base, size, bevel).Collide(base, size);
}

StructureBuilder& StructureBuilder::Hull(const Paint& paint, const std::function<void(ModelBuilder&)>& shape)
{
    ModelBuilder part;
    shape(part.Use(paint));
    Include(*hulls.emplace_back(part.Finish()));
    return *this;
}

StructureBuilder& StructureBuilder::Turned(const Paint& paint, const Vec3& base, const std::vector<Vec2>& profile,
                                           int sides)
{
    Use(paint).At(base, [&] { Lathe(profile, sides); });
    return *this;
}

StructureBuilder& StructureBuilder::Bar(const Paint& paint, const Vec3& from, const Vec3& to, float radius, int sides)
{
    Use(paint).Rod(from, to, radius, radius, sides);
    return *this;
}

Structure StructureBuilder::Done(std::string name, const StructureTraits& traits)
{
    return {std::move(name), traits, Finish(), boxes, hulls};
}

} // namespace vorrel
