#pragma once

#include "engine/render/mesh.h"

/// The board game's pieces, to the scale of a board whose squares are 1 m wide.
namespace vorrel::models {

/// A toy cow on a round stand in its side's colour, facing -X, where the players sit. Black is a dark cow on blue,
/// White a pale one on red.
MeshPtr CowFigure(bool isBlack);

/// The board on its table, centred on the origin with its top at `top`.
MeshPtr GameBoard(int squares, float top);

/// A flat ring that marks a square where a side may move.
MeshPtr SquareMark(const Color& color);

/// A frame round one square.
MeshPtr BoardCursor();

} // namespace vorrel::models
