#include "world/town/TownGenerator.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(TownGenerator) {}

bool TownGenerator::InsideTown(const eng::Vector3& p, float m) {
    return !(p.x + m < area.x || p.x - m > area.z || p.z + m < area.y || p.z - m > area.w);
}
