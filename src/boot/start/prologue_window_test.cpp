#include "boot/start/prologue_hooks.h"
#include "boot/start/prologue_zev_ui_manager.h"
#include "boot/start/role_creation_testing.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"

#include <map>
#include <memory>
#include <vector>

namespace zev::testing
{
namespace
{
/// The road of a new role when the first connect enables the prologue, with the battle's side played by
/// stand-ins: units are texts that the stand-in describes, and the cards' calls are recorded.
class PrologueWindowTest : public RoleCreationTest
{
protected:
    // The order is binding: the base set-up passes `prologue` to the server options, and
    // beforeEnter has to be in place before EnterNewZone, which runs it after the login and before
    // the enter click. Binding there puts the hooks under the engine that the login booted, ready
    // before the window opens.
    void SetUp() override
    {
        prologue = true;
        RoleCreationTest::SetUp();
        beforeEnter = [this] { BindStandIns(); };
        EnterNewZone("cao-cao");
        ASSERT_TRUE(RunUntil([this] { return Prologue() && Idle(); })) << Joined();
        ASSERT_EQ(UIController::instance()->currentWindow.str(), "ui_win_prologue");
    }

    void BindStandIns()
    {
        PrologueHooks::startPrologueLevel = [this] { calls.push_back("start level"); };
        PrologueHooks::stopLevelRoutines = [this] { calls.push_back("stop level"); };
        PrologueHooks::openBattleCamera = [this](bool wait)
        { calls.push_back(wait ? "open camera, waiting" : "open camera"); };
        PrologueHooks::closeBattleCamera = [this] { calls.push_back("close camera"); };
        // A payload that is no string, or names no entry in `units`, is described as nothing, so
        // the window must ignore it.
        PrologueHooks::describeSoldier = [this](const Variant& v) -> std::optional<PrologueSoldier>
        {
            const auto it = units.find(v.kind() == Variant::Kind::String ? v.AsString() : std::string());
            return it == units.end() ? std::nullopt : std::optional<PrologueSoldier>(it->second);
        };
        // The handle and the text stay paired here, since CardName later finds a card's text by
        // its object.
        PrologueHooks::bindCard = [this](GameObject& card, const Variant& soldier, const Text& id) {
            bound.push_back({Handle<GameObject>(card), soldier.AsString() + " as " + id.str()});
        };
        PrologueHooks::stopCard = [this](GameObject& card) { calls.push_back("stop " + CardName(card)); };
        PrologueHooks::decreaseBlood = [this](GameObject& card, int32_t lost)
        { calls.push_back(CardName(card) + " loses " + std::to_string(lost)); };
        PrologueHooks::guideChangeWindow = [this](const Text& w) { calls.push_back("guide in " + w.str()); };
        auto* bus = MsgCenter::instance();
        // Records the recycle broadcast in the same list as the hook calls, so a test can check
        // its order against the camera's closing.
        bus->Subscribe(SysMsgDef::Notify_Battle_Recyle,
                       MsgAction::Bind(owner, &calls, [this](const Variant&) { calls.push_back("message 3"); }));
    }

    // An object marked for destruction counts as gone, so tests can wait for the window's end
    // without depending on the frame that frees it.
    prologueZevUIManager* Prologue()
    {
        GameObject* o = engine->world().Find("ui_win_prologue");
        return o && !o->IsPendingDestroy() ? o->GetComponent<prologueZevUIManager>() : nullptr;
    }
    // Compares addresses of live objects; a card that bindCard never saw reads as "?", which makes
    // a wrong target show up in the expected calls.
    std::string CardName(GameObject& card) const
    {
        for (const auto& b : bound)
            if (b.first.Get() == &card)
                return b.second;
        return "?";
    }
    // The three frames let work started by a listener, such as caching the card template, move on;
    // callers that time something have to count them.
    void Broadcast(int32_t id, const Variant& payload = {})
    {
        MsgCenter::instance()->Broadcast(id, payload);
        Steps(3);
    }
    void Steps(int n)
    {
        for (int i = 0; i < n; ++i)
            engine->Step(Engine::DefaultStep);
    }

    // Only "lead" and "second" meet all three conditions for a card: "black" is not red, "other"
    // has no "zhaoyun" in its object name and "minion" is no boss. The id of "second" differs from
    // its object name, which shows that the card is bound with the id.
    std::map<std::string, PrologueSoldier> units = {
        {"lead", {true, true, "wujiang_zhaoyun", Text("wujiang_zhaoyun")}},
        {"second", {true, true, "wujiang_zhaoyun_2", Text("wj_zhaoyun2")}},
        {"black", {false, true, "wujiang_zhaoyun", Text("wj_enemy")}},
        {"other", {true, true, "wujiang_guanyu", Text("wujiang_guanyu")}},
        {"minion", {true, false, "soldier_zhaoyun", Text("wj_minion")}},
    };
    std::vector<std::string> calls;
    std::vector<std::pair<Handle<GameObject>, std::string>> bound;
};

TEST_F(PrologueWindowTest, RedBossesOfTheLeadGetCardsLinedUpLeftwardAndFollowTheirUnits)
{
    // "second" comes last, after three refused units, so its place proves that refused units use
    // up no slot.
    for (const char* unit : {"lead", "black", "other", "minion", "second"})
        Broadcast(MsgDef::Notify_SoldierCreate, Variant(std::string(unit)));
    ASSERT_TRUE(RunUntil([this] { return bound.size() >= 2; }));
    // Five more frames give a wrongly accepted unit time to appear before the count is checked.
    Steps(5);
    ASSERT_EQ(bound.size(), 2u);
    EXPECT_EQ(bound[0].second, "lead as wujiang_zhaoyun");
    EXPECT_EQ(bound[1].second, "second as wj_zhaoyun2");
    prologueZevUIManager* window = Prologue();
    EXPECT_EQ(window->cnt, 2);
    // The template's startX is -400 and the spacing -120: -400 + 0 * -120 = -400, then -400 + 1 *
    // -120 = -520.
    EXPECT_FLOAT_EQ(bound[0].first->transform().localPosition().x, -400);
    EXPECT_FLOAT_EQ(bound[1].first->transform().localPosition().x, -520);
    EXPECT_EQ(bound[0].first->transform().parent(), &window->wuJiangParent->transform());

    calls.clear();
    // The payload lists the unit, a value the window doesn't read, and the blood lost. "second"
    // loses 35; the 9 for "other" must leave no trace, since that unit has no card.
    Broadcast(MsgDef::Notify_DecreaseBlood,
              Variant(VariantList{Variant(std::string("second")), Variant(int32_t(0)), Variant(int32_t(35))}));
    Broadcast(MsgDef::Notify_DecreaseBlood,
              Variant(VariantList{Variant(std::string("other")), Variant(int32_t(0)), Variant(int32_t(9))}));
    Broadcast(MsgDef::Notify_SoldierVanish, Variant(std::string("lead")));
    EXPECT_EQ(calls, (std::vector<std::string>{"second as wj_zhaoyun2 loses 35", "stop lead as wujiang_zhaoyun"}));

    calls.clear();
    bool started = false;
    auto start = std::make_shared<std::function<void()>>([&] { started = true; });
    // The battle's start callback travels as the second element, a shared std::function that the
    // window has to call.
    Broadcast(MsgDef::Notify_LevelLoaded, Variant(VariantList{Variant(), Variant::Shared(start), Variant()}));
    EXPECT_TRUE(started);
    // "open camera" without "waiting" shows that the hook got false.
    EXPECT_EQ(calls, (std::vector<std::string>{"open camera", "guide in ui_win_prologue"}));
    EXPECT_TRUE(window->battleWindow->activeSelf());
    Broadcast(MsgDef::Notify_PrologueSkillReady);
    EXPECT_TRUE(window->hintObj->activeSelf());
    Broadcast(MsgDef::Notify_PrologueSkillReleased);
    EXPECT_FALSE(window->hintObj->activeSelf());
}

// The window shows in front of the 3D layer, on that camera's layer; a card made on the template's own layers would
// sit under no camera that takes its taps.
TEST_F(PrologueWindowTest, ACardTakesTheWindowsLayerSoAFingerOnItsTapTargetReachesIt)
{
    Broadcast(MsgDef::Notify_SoldierCreate, Variant(std::string("lead")));
    ASSERT_TRUE(RunUntil([this] { return !bound.empty(); }));
    Steps(2);
    GameObject& card = *bound[0].first;
    const int32_t layer = Prologue()->gameObject().layer();
    // Walks the card's whole transform tree with an explicit stack, so a child left on another
    // layer fails by name, and picks out the object called "tap" on the way.
    std::vector<Transform*> open{&card.transform()};
    GameObject* tap = nullptr;
    while (!open.empty())
    {
        Transform* at = open.back();
        open.pop_back();
        EXPECT_EQ(at->gameObject().layer(), layer) << at->gameObject().name;
        if (at->gameObject().name == "tap")
            tap = &at->gameObject();
        open.insert(open.end(), at->children().begin(), at->children().end());
    }
    ASSERT_NE(tap, nullptr);
    EXPECT_TRUE(ui::UiSystem::For(*engine).events().IsOnTop(*tap));
}

TEST_F(PrologueWindowTest, TheEndScreenScrollsTheStoryOverTenSecondsAndItsClickOpensTheNamingWindow)
{
    Broadcast(MsgDef::Notify_SoldierCreate, Variant(std::string("lead")));
    ASSERT_TRUE(RunUntil([this] { return !bound.empty(); }));
    calls.clear();
    prologueZevUIManager* window = Prologue();
    Broadcast(MsgDef::Notify_PrologueEnd);
    EXPECT_EQ(calls, (std::vector<std::string>{"stop lead as wujiang_zhaoyun"}));
    Steps(24); // 0.9 s after the end, with the broadcast's frames
    EXPECT_FALSE(window->endWindow->activeSelf());
    // 3 + 24 + 4 = 31 frames of a thirtieth of a second, just past ShowEnd's one-second wait.
    Steps(4);
    ASSERT_TRUE(window->endWindow->activeSelf());
    EXPECT_TRUE(window->back->activeSelf());
    Transform& story = window->content->gameObject().transform();
    EXPECT_TRUE(window->content->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(story.localPosition().y, 0); // waiting its 0.2 s
    int waited = 0;
    // The text stays at 0 for 0.2 s, about six frames, then jumps to 15; the limit of 30 ends the
    // loop if it never moves.
    for (; story.localPosition().y == 0 && waited < 30; ++waited)
        Steps(1);
    EXPECT_GE(waited, 5);
    // One frame scrolls 29.1 / 30 = 0.97, so a tolerance of 1 allows for a frame's difference.
    EXPECT_NEAR(story.localPosition().y, 15, 1.0f);
    // 29.1 a second, on real time.
    const float from = story.localPosition().y;
    // Ninety frames are three seconds: 291 * 3 / 10 = 87.3 units.
    Steps(90);
    EXPECT_NEAR(story.localPosition().y - from, 291 * 3 / 10.0f, 0.2f);
    EXPECT_FALSE(window->continueLabel->gameObject().activeSelf());
    int more = 0;
    for (; !window->continueLabel->gameObject().activeSelf() && more < 400; ++more)
        Steps(1);
    // The 90 frames already stepped belong to the same scroll: ten seconds are 300 frames, give or
    // take two for where the routine starts and stops.
    EXPECT_NEAR(90 + more, 10 / Engine::DefaultStep, 2);
    // The last position is set in a frame before the ten seconds are up, so it may end up to 0.97
    // short of 306.
    EXPECT_NEAR(story.localPosition().y, 306, 1.0f);

    calls.clear();
    window->Invoke(Variant(), Text("Onbackground1ZevClick"));
    // The naming window counts as ready only once its label holds a proposed name, not merely when
    // its object exists.
    ASSERT_TRUE(RunUntil([this] { return Naming() && Idle() && !Naming()->label->text().empty(); })) << Joined();
    EXPECT_FALSE(Prologue());
    EXPECT_EQ(Naming()->zone.str(), "3-test");
    EXPECT_EQ(Naming()->channel.str(), GenSDKHelper::instance()->Channel().str());
    EXPECT_EQ(UIController::instance()->currentWindow.str(), "ui_win_nickname");
    // Leaving closed the battle camera and recycled the battle.
    EXPECT_EQ(calls, (std::vector<std::string>{"close camera", "message 3"}));
}

TEST_F(PrologueWindowTest, SkippingStopsTheLevelRemovesTheLeadAndOpensTheNamingWindow)
{
    // Stands for the general in the scene, which the skip handler looks up by this name.
    engine->world().CreateObject("wujiang_zhaoyun");
    calls.clear();
    Prologue()->Invoke(Variant(), Text("OnSkipBtnZevClick"));
    ASSERT_TRUE(RunUntil([this] { return Naming() && Idle() && !Naming()->label->text().empty(); })) << Joined();
    ASSERT_FALSE(calls.empty());
    // Only the first call is fixed, because leaving the window adds its own calls after it.
    EXPECT_EQ(calls.front(), "stop level");
    EXPECT_EQ(engine->world().Find("wujiang_zhaoyun"), nullptr);
    // The request shows that the zone and channel survived the way through the prologue's
    // parameters.
    auto enter = Last<ZevEnterCreateRoleReq>("EnterCreateRole");
    ASSERT_TRUE(enter);
    EXPECT_EQ(enter->zone.str(), "3-test");
    EXPECT_EQ(enter->channel.str(), GenSDKHelper::instance()->Channel().str());
}
} // namespace
} // namespace zev::testing
