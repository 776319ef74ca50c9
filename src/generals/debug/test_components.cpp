/*
 * Turns engine events into log lines, so that a scene or a test can judge the engine by what is
 * logged. Most lines go through Say at Info level, with figures formatted by Number. The
 * components work alone, except that TestDestroy1 watches the TestDestroy2 on its own object. Some
 * set global state, such as the time scale, shader keywords and lightmaps, which stays set after
 * the component is gone.
 */
#include "generals/debug/test_components.h"

#include "core/crypto/base64.h"
#include "core/debuger.h"
#include "core/math/xs_random.h"
#include "core/util/utils.h"
#include "engine/assets/packaged_assets.h"
#include "engine/base/quaternion.h"
#include "engine/render/lightmap_settings.h"
#include "engine/render/shader.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "protocol/codec.h"
#include "protocol/messages/envelope.h"
#include "protocol/messages/horses.h"
#include "ui/controls/button_list.h"

#include <charconv>
#include <cstdint>
#include <vector>

namespace zev
{
namespace
{
void Say(const std::string& line)
{
    Debuger::Log(FormatArg(line), LogLevel::Info);
}

// Gives the shortest text that reads back to the same double, whatever the locale. A float is
// widened first, so 0.1f prints as 0.10000000149011612.
std::string Number(double value)
{
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}
} // namespace

// An envelope of our own: obj {status 1}, finishTask false, teamFightSum 0.
const char* const testAwake::Envelope = "CgIIARgALQAAAAA=";

void testAwake::Awake()
{
    auto bytes = Base64Decode(Envelope);
    ZevObjPackage<ZevEquipHorseResp> package;
    // The order counts: bytes is dereferenced only after the decode succeeded, and obj is tested
    // after the parse because an envelope may parse without it.
    if (!bytes || !ParseInto(package, *bytes) || !package.obj)
    {
        Debuger::Log(FormatArg(std::string("testAwake: the built-in envelope does not read")), LogLevel::Error);
        return;
    }
    Say("resp = " + package.obj->ToString());
}

void TestCollider::OnTriggerEnter(Collider& other)
{
    Say("collide with " + other.gameObject().name);
}

void TestCorePlay::Start()
{
    if (Engine* engine = Engine::Current())
        engine->targetFrameRate = 60;
    Time::SetTimeScale(0.5f);
}

void testCoroutine::Update()
{
    Say("Update");
}

void testCoroutine::LateUpdate()
{
    Say("LateUpdate");
}

// Awaits CoroutineB as a child, so B's line comes after both of A's.
Routine testCoroutine::CoroutineA()
{
    Say("I'm CoroutineA. 1");
    co_await NextFrame();
    Say("I'm CoroutineA. 2");
    co_await Child(*this, CoroutineB());
}

Routine testCoroutine::CoroutineB()
{
    Say("I'm CoroutineB.");
    co_await NextFrame();
}

Routine testCoroutine::CoroutineC()
{
    Say("I'm CoroutineC. 1");
    co_await NextFrame();
    Say("I'm CoroutineC. 2");
    co_await NextFrame();
    Say("I'm CoroutineC. 3");
}

// The child is awaited first, so E's line precedes D's.
Routine testCoroutine::CoroutineD()
{
    co_await Child(*this, CoroutineE());
    Say("I'm CoroutineD");
}

Routine testCoroutine::CoroutineE()
{
    Say("I'm CoroutineE");
    co_await NextFrame();
}

// Reads the flag once per frame and ends without a line when info is null. The caller keeps
// ownership and must keep info alive until the routine ends.
Routine testCoroutine::CoroutineX(const Info* info)
{
    while (info && info->running)
    {
        Say("runningX");
        co_await NextFrame();
    }
}

Routine testCoroutine::Forever()
{
    for (;;)
    {
        Say("Forever");
        // Hands the frame back; without it the loop would never return.
        co_await NextFrame();
    }
}

void TestQuaternion::Start()
{
    // The rightmost factor acts first: (1, 0, 0) turns about y into (0, 0, -1), then about x into
    // (0, 1, 0).
    const Vector3 v = Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 90, 0) * Vector3{1, 0, 0};
    Say("(" + Number(v.x) + ", " + Number(v.y) + ", " + Number(v.z) + ")");
}

void TestRand::Start()
{
    Random& global = Random::Global();
    int32_t seed = 0;
    // Draws again on zero, so the seed is never 0; the cast can make it negative.
    while (seed == 0)
        seed = static_cast<int32_t>(global.NextUInt());
    Say("seed " + std::to_string(seed));
    LocalUtils::AdditionalMath::XSRandom random(seed);
    std::vector<float> values;
    double sum = 0, sum1 = 0;
    for (int i = 0; i < Draws; ++i)
    {
        values.push_back(random.Randf());
        sum += values.back();
    }
    for (int i = 0; i < Draws; ++i)
        sum1 += global.value();
    // Compares the seeded generator's mean with that of as many global draws.
    Say("mean = " + Number(sum / Draws) + ",mean1 = " + Number(sum1 / Draws));
    for (float v : values)
        Say(Number(v));
}

void TestSlide::OnClick()
{
    if (ButtonList* bar = list.Get())
        slideOut ? bar->SlideOut(nullptr) : bar->SlideIn(nullptr);
    // Flips even when the bar is gone, so the direction follows the clicks.
    slideOut = !slideOut;
}

void TestDestroy2::Start()
{
    GameObject* instance = PackagedAssets::InstantiateTemplate(gameObject().world(), Effect);
    if (!instance)
        return;
    instance->SetActive(true);
    fx = Handle<GameObject>(instance);
    fx1 = fx;
    // Destroyed in the frame it was made, with both handles still pointing at it.
    gameObject().world().Destroy(*instance);
}

void TestDestroy2::Update()
{
    // A handle may still resolve while its object awaits destruction, so that state counts as gone
    // too.
    const auto text = [](const Handle<GameObject>& h)
    { return h && !h->IsPendingDestroy() ? h->name : std::string("null"); };
    Say(text(fx1) + "," + text(fx));
}

void TestDestroy1::Start()
{
    if (TestDestroy2* partner = gameObject().GetComponent<TestDestroy2>())
        other = Handle<TestDestroy2>(*partner);
}

void TestDestroy1::Update()
{
    const TestDestroy2* partner = other.Get();
    // Logs the object's name, or "null" when the partner component or its object is gone.
    Say(partner && !partner->gameObject().IsPendingDestroy() ? partner->gameObject().name : std::string("null"));
}

void TestLM::Start()
{
    for (const char* on : {"LM_ON", "OVEREXPOSE_OFF", "HIGHLIGHT_OFF", "SHOW_MODE_OFF"})
        Shader::EnableKeyword(on);
    // The opposites of the keywords above, so no pair has both halves on.
    for (const char* off : {"LM_OFF", "OVEREXPOSE_ON", "HIGHLIGHT_ON", "SHOW_MODE_ON"})
        Shader::DisableKeyword(off);
    GameObject* scene = PackagedAssets::InstantiateTemplate(gameObject().world(), Scene);
    std::vector<LightmapData> maps;
    for (const char* texture : Lightmaps)
        if (PackagedAssets::HasTexture(texture))
            maps.push_back(LightmapData{texture, ""});
    // Set before the scene check, so the keywords and lightmaps apply even if the scene template
    // is missing.
    LightmapSettings::SetLightmaps(std::move(maps));
    if (!scene)
        return;
    scene->SetActive(true);
    if (Transform* combine = LocalUtils::Utils::Find(Handle<Transform>(scene->transform()), "combine"))
        LocalUtils::Utils::Combine(Handle<GameObject>(combine->gameObject()));
}

void testTimeScale::Line(const char* label, float& last)
{
    // A negative last marks the first call, which logs 0. Later calls log the scaled time since
    // the previous one: last 2 and now 2.5 give "0.5sec". Each caller passes its own last, so the
    // intervals do not mix.
    const float now = Time::time();
    Say(std::string(label) + (last < 0 ? Number(0) : Number(now - last)) + "sec");
    last = now;
}

void testTimeScale::Start()
{
    Time::SetTimeScale(0);
    StartRoutine(CoroutineA());
}

void testTimeScale::Update()
{
    Line("Update ", lastUpdate);
}

void testTimeScale::FixedUpdate()
{
    Line("FixedUpdate ", lastFixed);
}

void testTimeScale::LateUpdate()
{
    Line("LateUpdate ", lastLate);
}

Routine testTimeScale::CoroutineA()
{
    for (;;)
    {
        Line("CoroutineA ", lastRoutine);
        co_await NextFrame();
    }
}

ZEV_REGISTER_TYPE(test);
ZEV_REGISTER_TYPE(testAwake);
ZEV_REGISTER_TYPE(TestCollider);
ZEV_REGISTER_TYPE(TestCorePlay);
ZEV_REGISTER_TYPE(testCoroutine);
ZEV_REGISTER_TYPE(TestQuaternion);
ZEV_REGISTER_TYPE(TestRand);
// Exposes the starting direction as a registered property.
ZEV_REGISTER_TYPE(TestSlide).Property("slideOut", &TestSlide::slideOut);
ZEV_REGISTER_TYPE(testTimeScale);
ZEV_REGISTER_TYPE(TestDestroy1);
ZEV_REGISTER_TYPE(TestDestroy2);
ZEV_REGISTER_TYPE(TestLM);
} // namespace zev
