#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/world.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
// Counts what the frame loop did, so the program reports it truthfully.
class Heartbeat final : public zev::Behaviour
{
public:
    int updates = 0;
    int beats = 0;
    void Start() override { StartRoutine("beat", Beat(this)); }
    void Update() override { ++updates; }

private:
    static zev::Routine Beat(Heartbeat* self)
    {
        for (;;)
        {
            co_await zev::WaitSeconds(1.0f);
            ++self->beats;
        }
    }
};

void Usage()
{
    std::printf("usage: zev [--frames N] [--real]\n"
                "  runs the engine's frame loop for N frames (default 90) on the virtual clock,\n"
                "  or with --real on the real clock at 30 frames per second\n");
}
} // namespace

int main(int argc, char** argv)
{
    int frames = 90;
    bool real = false;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc)
        {
            frames = std::atoi(argv[++i]);
            if (frames < 0 || frames > 1000000)
            {
                std::fprintf(stderr, "zev: --frames must be 0..1000000\n");
                return 2;
            }
        }
        else if (std::strcmp(argv[i], "--real") == 0)
            real = true;
        else
        {
            Usage();
            return std::strcmp(argv[i], "--help") == 0 ? 0 : 2;
        }
    }

    zev::Engine engine(real ? zev::ClockMode::Real : zev::ClockMode::Virtual);
    std::printf("zev: engine started on the %s clock\n", real ? "real (30 fps)" : "virtual (1/30 s steps)");
    zev::GameObject& root = engine.CreateObject("zev");
    engine.world().KeepAcrossScenes(root);
    Heartbeat& heartbeat = root.AddComponent<Heartbeat>();
    zev::GameObject& temporary = engine.CreateObject("temporary");
    engine.world().Destroy(temporary, 0.5f);

    engine.RunFrames(frames);

    std::printf("zev: ran %d frames: %.3f s game time, %.3f s real time, %d updates, %d one-second beats\n",
                zev::Time::frameCount(), zev::Time::timeAsDouble(), zev::Time::realTimeAsDouble(), heartbeat.updates,
                heartbeat.beats);
    std::printf("zev: live objects: %d (the object destroyed with a 0.5 s delay is gone: %s)\n",
                engine.world().ObjectCount(), engine.world().Find("temporary") ? "no" : "yes");
    engine.RequestQuit();
    engine.Step(zev::Engine::DefaultStep);
    std::printf("zev: stopped cleanly; nothing else is built yet (no server, no windows)\n");
    return 0;
}
