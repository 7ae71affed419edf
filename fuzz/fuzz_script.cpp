// Input scripts for scripted runs (frame stamps, waits, keys, mouse, touch, pads, actions).
#include "FuzzSupport.h"
#include "engine/input/ActionMap.h"
#include "engine/input/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        zelfuzz::Init();
        eng::ActionMap::SetPersistBindings(false);
        return true;
    }();
    (void)ready;
    eng::EngineOptions o;
    o.headless = true;
    eng::Engine::Init(o);
    eng::ActionMap::Load("INPUT/ControllerInput");
    {
        // The block ends the runner's life before the action map is cleared and the engine shut
        // down, so it cannot outlive what it was started in.
        eng::ScriptRunner runner;
        runner.SetQuitWhenDone(false);
        runner.LoadText(std::string(zelfuzz::Text(data, size)), "fuzz");
        runner.Start();
        // Runs at most eight frames, fewer if the script ends sooner, so a long wait cannot stall
        // the run.
        for (int i = 0; i < 8 && !runner.done(); ++i) eng::Engine::RunFrame();
    }
    eng::ActionMap::Clear();
    eng::Engine::Shutdown();
    return 0;
}
