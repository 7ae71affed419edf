// One wagon of a train, the locomotive included: the locomotive drives along the centre line of a
// railway strip and drags the wagons behind it by the same distance each step.
#pragma once
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

class Road;

class Train : public eng::Component {
    ZEL_COMPONENT(Train, eng::Component)
public:
    /// 0 stopped, 1 toward higher rows, 2 toward lower rows.
    int state = 1;
    /// The wagon takes the train's side from the start (else only once the locomotive is gone).
    bool showOnRadar = false;
    bool locomotive = false;
    /// The next wagon behind this one.
    eng::Handle<Train> wagon;
    float speed = 10;
    float length = 14;
    eng::Handle<Road> road;
    int vIndex = 1;
    float dist = 0;
    std::vector<eng::Vector3> vertices;
    bool ready = false;
    int obstacle = 0;

    /// Receiver of "DestroyRoadVechicle".
    void DestroyRoadVechicle();
    /// Receiver of "SetWagon".
    void SetWagon(eng::GameObject* go);
    /// Places this wagon and, one behind the other, the wagons after it.
    void SetPosition(const eng::Vector3& p, int i, const eng::Quaternion& r);
    /// The centre line of the target row.
    eng::Vector3 FindPosition() const;
    float DistToNextPoint() const;
    void MoveIndex();
    void Rotate();
    /// One driving step of the locomotive; the distance moved.
    float FollowTheRoad(float dt);
    int GetObstacle() const;
    void MoveWagon(float d);
    int FindNearestVertice(const eng::Vector3& p) const;

    void Start() override;
    void Update() override;

private:
    eng::Routine StartYielded();
};
