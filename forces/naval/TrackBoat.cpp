/*
 * Turns the scene's point markers into a list of nodes once, in Awake, and answers nearest and
 * next queries from that list. Callers get copies of nodes, so a later reversal does not reach a
 * node they already hold.
 */
#include "forces/naval/TrackBoat.h"

#include <cmath>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(TrackBoat) {
    r.Field("commonSpawnpointEnemy", &TrackBoat::commonSpawnpointEnemy);
    r.Field("commonSpawnpointFriend", &TrackBoat::commonSpawnpointFriend);
    r.Field("ourShip", &TrackBoat::ourShip);
    r.Field("enemyShip", &TrackBoat::enemyShip);
    r.Field("point", &TrackBoat::point);
    r.Field("clonedReverseTrack", &TrackBoat::clonedReverseTrack);
}

void TrackBoat::Awake() {
    nodes.clear();
    for (size_t i = 0; i < point.size(); ++i) {
        // An empty point still gets a node, marked invalid, so that a node's index always equals
        // its place in the list.
        Node n;
        n.index = static_cast<int>(i);
        if (eng::Transform* t = point[i].get()) {
            n.position = t->position();
            n.valid = true;
            t->gameObject()->SetActive(false);
        }
        nodes.push_back(n);
    }
}

TrackBoat::Node TrackBoat::FindNearestNode(const eng::Transform* t) const {
    // This is 9000 squared, since squared distances are compared.
    float best = 81000000.0f;
    Node found;
    const eng::Vector3 at = t->position();
    for (const Node& n : nodes) {
        if (!n.valid) continue;
        const float d = (n.position - at).sqrMagnitude();
        if (d < best) {
            best = std::trunc(d);
            found = n;
        }
    }
    return found;
}

TrackBoat::Node TrackBoat::GetNextNode(const Node& n) const {
    if (!n.valid || nodes.empty() || n.index < 0 || n.index >= static_cast<int>(nodes.size())) return Node{};
    // With 5 nodes, index 4 leads to 0. The result can itself be invalid if its point was empty.
    return nodes[(n.index + 1) % nodes.size()];
}

void TrackBoat::InitClonedReverseTrack() {
    clonedReverseTrack = true;
    const size_t n = nodes.size();
    for (size_t i = 0; i < n / 2; ++i) {
        // With 5 nodes, 0 swaps with 4 and 1 with 3, while 2 stays.
        const size_t j = n - 1 - i;
        if (j < point.size()) std::swap(point[i], point[j]);
        std::swap(nodes[i].position, nodes[j].position);
        std::swap(nodes[i].valid, nodes[j].valid);
    }
}
