/*
 * Hands its position to the forest, which must happen before the forest bakes its meshes, and then
 * destroys its own object whether or not the tree was taken.
 */
#include "world/forest/TownTree.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "world/forest/ForestGenerator.h"

ZEL_REGISTER(TownTree) {}

void TownTree::Start() {
    ForestGenerator::AddTreeTown(transform()->position());
    eng::Object::Destroy(gameObject());
}
