/*
 * Switches the grid's children on and off. Awake sets the height and the first state, then Update
 * polls the enemy's receivers at intervals.
 */
#include "flight/RadarGrid.h"

#include "core/devtools/TestingHelper.h"
#include "core/platform/Platform.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "forces/radar/RadarSystem.h"
#include "missions/MissionGenerator.h"

using namespace eng;

ZEL_REGISTER(RadarGrid) {}

void RadarGrid::Show(bool b) {
    for (Transform* c : transform()->children()) c->gameObject()->SetActive(b);
}

void RadarGrid::Awake() {
    // Awake's choice stands for at least five seconds before the first poll can replace it.
    time = Time::time() + 5;
    Vector3 p = transform()->position();
    p.y = 300;
    transform()->SetPosition(p);
    Hide();
    // A mission against air defences shows the grid from the start.
    for (const Task& t : MissionGenerator::tasks)
        if ((t.type == eTask::ignoreEnemy || t.type == eTask::destroyEnemy) &&
            (t.eType == eqType::static_aa || t.eType == eqType::vehicle_aa)) {
            Show(true);
            break;
        }
}

void RadarGrid::Update() {
    if (Time::time() < time) return;
    time = Time::time() + (Platform::test_build() ? 0.1f : 3.0f);
    TestingHelper* dev = TestingHelper::instance.get();
    // A developer tool that hides the interface hides the grid too, receivers or not.
    Show(RadarSystem::HasEnemyReceivers() && !(dev && dev->uiHidden));
}
