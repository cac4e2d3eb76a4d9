#pragma once

namespace vorrel::strida {

class StridaStepper5;

/// Captures what a walker's parts must know of how they were posed: the engine's offsets from its body and hip, each
/// leg's comfortable foot place and base, and each limb part's pose in its bone's frame. A template calls it once
/// its walker is built and posed, before any hook runs.
void BakeWalker(StridaStepper5& walker);

} // namespace vorrel::strida
