// A scripted pilot for end-to-end runs: flies the player's plane through the same fly, aim and fire
// actions a player's controller drives. It shoots down the enemy aircraft first, the one easiest to
// bring under its guns, then attacks the enemy ground targets and ships, objectives first: bombs from
// a level run (led by where a moving target goes while they fall), rockets and guns from a shallow
// dive, climbing away to turn in again. A chase that lands nothing for half a minute is left for the
// objectives below, as a player sent after a ship would leave a jet circling out of reach. Scripts turn it on
// with "pilot attack" and off with "pilot off"; "pilot watch" only logs what hits the player's plane.
// Either way it logs what struck its plane (shooter and projectile), a crash, each bomb it drops, and
// each step the guided tutorial reaches.
#pragma once
#include <string>

#include "engine/math/Vector3.h"

class TestPilot {
public:
    /// Damages the flown plane by a share of its hit points ("pilot hit PERCENT"); an error text, or "".
    static std::string HitOwnPlane(const std::string& percent);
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
        eng::Vector3 velocity{0, 0, 150};  // metres per second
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

    /// A pass at a target on the ground or at sea.
    enum class Pass { approach, dive, bombRun, climbOut };
    struct GroundPlan {
        Pass pass = Pass::approach;
        Controls controls;
        bool rocket = false;  // launch a rocket this frame
        bool bomb = false;    // bomb mode on, and drop while `controls.fire`
    };
    /// One frame of a pass at a ground target: approach high, then dive with guns and rockets (or fly
    /// a level bomb run and drop where the bomb will fall onto it), and climb away once past it or low,
    /// far enough out to turn in again.
    static GroundPlan SteerGround(Pass pass, const Own& own, const Target& target, bool hasBombs, bool hasRockets);

    /// Where a bomb released now lands, from the plane's position and velocity (level release).
    static eng::Vector3 BombImpact(const eng::Vector3& position, const eng::Vector3& velocity, float groundY);

    /// Adds "pilot attack|watch|off" to the script runner; "watch" leaves the controls alone and only
    /// logs each hit on the player's plane.
    static void AddScriptCommand();
    static void Start(bool watchOnly = false);
    static void Stop();
    static bool on();
    /// One frame: reads the player's plane and its target and sets the actions.
    static void Step();

    // The aim assist takes a target up to 1000 m from the view, which trails the plane; bullets carry 800 m.
    static constexpr float kFireRange = 700;
    static constexpr float kAimRange = 850;
    static constexpr float kSafeHeight = 200;
    // A pass at a ground target: the height it comes in at, where the dive starts, where it pulls out.
    static constexpr float kRunHeight = 450;
    static constexpr float kDiveStart = 1500;
    static constexpr float kPullOutHeight = 240;
    static constexpr float kTurnInDistance = 2400;
    static constexpr float kRocketRange = 1000;
    // How near the target a released bomb must be predicted to land, along the plane's track and
    // across it (the bomb's blast reaches 25 m).
    static constexpr float kBombRelease = 10;
    static constexpr float kBombAcross = 18;
};
