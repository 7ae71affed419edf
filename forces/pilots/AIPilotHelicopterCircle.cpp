/*
 * Keeps a helicopter circling the world origin by moving flyTargetPos ahead of it and leaving the
 * flying to FlyToTargetPos. Awake and OnEnable both select the circling state after the base call,
 * because the base OnEnable enters the cruise that searches for targets.
 */
#include "forces/pilots/AIPilotHelicopterCircle.h"

#include <cmath>

#include "engine/base/TestReset.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "forces/pilots/AIPilotAirplaneCircle.h"

using namespace eng;

ZEL_REGISTER(AIPilotHelicopterCircle) {
    r.Field("range", &AIPilotHelicopterCircle::range);
    r.Field("height", &AIPilotHelicopterCircle::height);
}

namespace {
const bool registered = TestReset::Register(100, [] { AIPilotHelicopterCircle::ResetRangeSpread(); });
}

void AIPilotHelicopterCircle::Awake() {
    AIPilotHelicopter::Awake();
    if (rangeSpreadMission.Changed()) rangeSpread = 0;
    // The first helicopter gets 1, which turns a range of 3150 into 3030.
    rangeSpread = (rangeSpread + 1) % rangeSpreadSize;
    range += rangeSpread * 30 - 150;
    SetState(ZEL_AI_STATE(AIPilotHelicopterCircle, State_FlyAround));
    SetAdditionalState({});
}

void AIPilotHelicopterCircle::OnEnable() {
    AIPilotHelicopter::OnEnable();
    SetState(ZEL_AI_STATE(AIPilotHelicopterCircle, State_FlyAround));
}

void AIPilotHelicopterCircle::TeleportToStartPos() {
    AIPilotAirplaneCircle::PlaceOnCircle(*this, static_cast<float>(range), static_cast<float>(height));
}

void AIPilotHelicopterCircle::State_FlyAround(float dt) {
    const Vector3 pos = transform()->position();
    const float c15 = std::cos(15 * Mathf::Deg2Rad), s15 = std::sin(15 * Mathf::Deg2Rad);
    // The point keeps the present distance from the origin, so range only decides the starting
    // place. Using its own height as the goal means that it climbs when safeH is above it.
    flyTargetPos = Vector3(pos.x * c15 - pos.z * s15, pos.y, pos.x * s15 + pos.z * c15);
    FlyToTargetPos(dt);
}
