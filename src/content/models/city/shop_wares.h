#pragma once

#include "content/models/city/wall.h"

/// Pictures of what shops sell. Each draws the `n`th of a row, about a metre across, standing on `foot` in a window.
namespace vorrel::models::wares {

using Ware = void (*)(Wall& wall, const Vec2& foot, int n);

void Loaf(Wall& wall, const Vec2& foot, int n);
void Books(Wall& wall, const Vec2& foot, int n);
void IceCream(Wall& wall, const Vec2& foot, int n);
void Fruit(Wall& wall, const Vec2& foot, int n);
void Toy(Wall& wall, const Vec2& foot, int n);
void Cup(Wall& wall, const Vec2& foot, int n);
void Pizza(Wall& wall, const Vec2& foot, int n);
void Fish(Wall& wall, const Vec2& foot, int n);
void Flower(Wall& wall, const Vec2& foot, int n);
void Doughnut(Wall& wall, const Vec2& foot, int n);
void Hat(Wall& wall, const Vec2& foot, int n);
void Note(Wall& wall, const Vec2& foot, int n);

} // namespace vorrel::models::wares
