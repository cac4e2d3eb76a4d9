#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace vorrel {

class Othello;

/// What stands on a square of the board.
enum class Stone { Black, White, Empty };

/// One square of the board, the cow figure that stands on it and its two marks: where Black and where White may move.
class OthelloCell : public Component {
public:
    Ref<Othello> othello;
    int x = 0;
    int y = 0;
    Stone stone = Stone::Empty;
    Ref<SceneObject> npc;        ///< The figure on the square, if any.
    Ref<MeshRenderer> blackMark; ///< The square's own mark; off until a highlight turns it on.
    Ref<MeshRenderer> whiteMark; ///< Its first child's.

    /// Replaces the figure by one of the new side, or takes it away for Empty.
    void Set(Stone newStone);

    void ShowMarks(bool black, bool white);

protected:
    void OnCreated() override;
};

} // namespace vorrel
