#pragma once

#include "game/mechanisms/missiles/kestro_missile.h"

namespace vorrel::kestro {

/// Finds the target by tag or name, holds back following for a while, searches again at intervals and says whether
/// the target is in sight. Sight is measured against world axes.
class SearchTarget : public KestroMissileBase {
public:
    float m_nowSearchInterval = 0;
    float m_activeInterval = 0;

    /// The nearest object that the settings name; on a tie the one found first.
    void Search();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Turns the missile toward its follow target and moves it along its travel axis at every physics step, and records
/// that step's movement for the fuse and the sweep.
class Movement : public KestroMissileBase {
public:
    Ref<Rigidbody> m_rb;
    float m_speed = 0;
    float m_power = 0;
    Vec3 m_forwardDirection;

    void FixedUpdateMe() override;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
};

/// Rolls a random offset around the target at random intervals.
class Offset : public KestroMissileBase {
public:
    float m_initDistance = 0;
    float m_timeCount = 0;

    void SetNewRandomOffset();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Checks the sight line to the target at intervals; when something blocks it, lays route nodes around the obstacle
/// and has the missile follow one of them. Nodes live under one shared holder and only their maker removes them.
class CreateAvoidanceNode : public KestroMissileBase {
public:
    static constexpr const char* holderName = "AllAvoidNode";

    std::vector<Vec3> m_nodePoints;
    std::vector<Ref<SceneObject>> m_nodes;
    bool m_isCreate = false;
    float m_interval = 0;
    Ref<SceneObject> m_parentNode;
    std::vector<Ref<SceneObject>> m_routeList;

    /// Forgets the candidate points and removes this missile's nodes.
    void Initialize();

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void CreateNodes(const Collider& obstacle);
    void ChooseRoute();
    void DestroyNodes();
};

} // namespace vorrel::kestro
