/*
 * Answers the "CreateTangent" message by having the given mesh recompute its tangents.
 */
#include "world/terrain/Tangent.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(Tangent) { r.Message("CreateTangent", &Tangent::CreateTangent); }

void Tangent::CreateTangent(eng::Mesh& theMesh) { theMesh.RecalculateTangents(); }
