// The AI sandbox's air defence in a headless run: the enemy network tracks the friendly aircraft and
// hands them to its tied guns, and flak bursts go off near them.
#include <set>

#include "GroundTestSupport.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"
#include "forces/radar/RadarReceiver.h"
#include "forces/radar/RadarSystem.h"
#include "missions/Mission.h"

using namespace eng;

TEST_F(GroundTest, SandboxAirDefenceTracksAndShootsAtTheFriendlyAircraft) {
    LogCapture log;
    SceneManager::LoadScene("ai_sandbox");
    std::set<Hull*> tracked;
    int handedOut = 0, bursts = 0;
    float lastFlak = CannonAI::lastFlakTime;
    for (int frame = 0; frame < 40 * 60; ++frame) {
        Frame();
        RadarSystem* net = RadarSystem::Get(eParty::enemy);
        ASSERT_NE(net, nullptr);
        for (const auto& t : net->targets)
            if (Hull* h = t.get()) {
                EXPECT_EQ(h->party, eParty::friend_);
                tracked.insert(h);
            }
        for (const auto& r : net->receivers)
            if (r && r->cannonAI && r->cannonAI->target) ++handedOut;
        if (CannonAI::lastFlakTime != lastFlak) ++bursts, lastFlak = CannonAI::lastFlakTime;
    }
    RadarSystem* net = RadarSystem::Get(eParty::enemy);
    EXPECT_EQ(net->TotalListeners(), 1);
    EXPECT_EQ(net->TotalReceivers(), 3);
    EXPECT_TRUE(RadarSystem::HasEnemyReceivers());
    EXPECT_FALSE(RadarSystem::HasReceivers(eParty::friend_));
    EXPECT_FALSE(tracked.empty());
    EXPECT_GT(handedOut, 0);
    EXPECT_GT(bursts, 0);
    EXPECT_EQ(log.ErrorCount(), 0);
    Mission::on = false;
}
