// A scripted pilot for end-to-end runs: flies the player's plane at the enemy aircraft easiest to
// bring under its guns and shoots it down, through the same fly, aim and fire actions a player's controller drives. Scripts
// turn it on with "pilot attack" and off with "pilot off".
#pragma once
#include "engine/math/Vector3.h"

class TestPilot {
public:
    /// What the pilot holds on the controller in one frame.
    struct Controls {
        float horizontal = 0;  // FlyHorizontal: positive turns right
        float vertical = 0;    // FlyVertical: positive climbs
        bool aim = false;
        bool fire = false;
    };
    /// The plane as the pilot sees it.
    struct Own {
        eng::Vector3 position;
        float heading = 0;           // degrees, 0 along +z, growing to the right
        float pitch = 0;             // degrees, positive nose down
        float climbAngle = 30;       // steepest climb, degrees
        float height = 1000;         // above ground or buildings
        float bulletSpeed = 1300;
        float areaRadius = 4500;     // the mission area around the origin
    };
    struct Target {
        eng::Vector3 position;
        eng::Vector3 velocity;
    };

    /// The controls that turn the plane toward where the target will be when its bullets arrive,
    /// keep it off the ground, and aim and fire once the target is in front and in range.
    static Controls Steer(const Own& own, const Target& target);

    /// Adds "pilot attack|off" to the script runner.
    static void AddScriptCommand();
    static void Start();
    static void Stop();
    static bool on();
    /// One frame: reads the player's plane and its target and sets the actions.
    static void Step();

    // The aim assist takes a target up to 1000 m from the view, which trails the plane; bullets carry 800 m.
    static constexpr float kFireRange = 700;
    static constexpr float kAimRange = 850;
    static constexpr float kSafeHeight = 200;
};
