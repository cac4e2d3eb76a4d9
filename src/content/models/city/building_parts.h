#pragma once

#include "content/models/city/wall.h"

/// What buildings are put together from. Each stands on `base`, and a `plan` is a size in X and Z.
namespace vorrel::models {

/// A solid box with decorated walls. Returns the middle of its top.
Vec3 Storeys(StructureBuilder& b, const Color& color, const Vec3& base, const Vec3& size, const WallPart& decorate);

/// A Lathe with four sides, in which radius 1 spans the plan: hipped roofs, pyramids, plinths.
void Squared(ModelBuilder& b, const Vec3& base, const Vec2& plan, const std::vector<Vec2>& profile);

/// A cornice round a deck that can be stood on. Returns the middle of the deck.
Vec3 FlatRoof(StructureBuilder& b, const Color& trim, const Vec3& base, const Vec2& plan);

enum class Ridge { FrontToBack, SideToSide };

/// Two slopes with eaves, over gables in the colour of the wall.
void GableRoof(StructureBuilder& b, const Color& tiles, const Color& wall, const Vec3& base, const Vec2& plan,
               float rise, Ridge ridge);

/// Slopes on all four sides, up to a flat top that is `topShare` of the plan.
void HippedRoof(StructureBuilder& b, const Color& tiles, const Vec3& base, const Vec2& plan, float rise,
                float topShare);

void Chimney(StructureBuilder& b, const Vec3& base, float height);
void AirConditioner(StructureBuilder& b, const Vec3& base);
void WaterTank(StructureBuilder& b, const Vec3& base);
void StairHead(StructureBuilder& b, const Color& color, const Vec3& base);
void Aerial(StructureBuilder& b, const Vec3& base, float height);
void Flag(StructureBuilder& b, const Color& color, const Vec3& base, float height);

/// A lit board on legs that reads from the front and the back.
void Billboard(StructureBuilder& b, std::string_view text, const Color& color, const Vec3& base, const Vec2& size);

} // namespace vorrel::models
