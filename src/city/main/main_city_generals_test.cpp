/*
 * Stands the generals of a formation on the main city screen and checks their places, clips,
 * speech bubbles, tap volumes and reuse across hides. The fixture feeds the screen from both ends:
 * table rows and owned generals on one side, a freshly written pack of tiny models and clips on
 * the other, tied together by matching names. A test sets a formation, opens the screen or places
 * again, steps frames at 30 to the second, then reads the screen's map of shown models and the
 * HUD's bubble lists. Random draws come from a fixed source, so who speaks is known in advance.
 */
#include "battle/units/animation_behaviour.h"
#include "battle/view/hud/zev_say_dialoghud_text.h"
#include "city/main/main_city_summary.h"
#include "city/main/main_city_testing.h"
#include "city/scene/zev_main_dialog_manager.h"
#include "core/anim/time_source.h"
#include "engine/assets/asset.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/physics/collider.h"
#include "engine/platform/paths.h"
#include "engine/render/camera.h"
#include "engine/type_registry.h"
#include "resources/audio_manager.h"
#include "resources/memory_hooks.h"
#include "ui/hud/hud_text_manager.h"
#include "ui/hud/zev_hud_text.h"
#include "ui/hud/zev_hud_text_item_base.h"
#include "ui/picking/zev_object_picker.h"
#include "ui/ui3d/ui3d_manager.h"

#include <nlohmann/json.hpp>
#include <set>

namespace zev::testing
{
namespace
{
// Draws what it is told: `next` for every draw, kept within the range.
class FixedRandom final : public GeneralRandom
{
public:
    // Must not be negative: the remainder would then be negative too and the draw would fall below
    // min. With next = 1 a draw from 0 up to 3 gives 0 + 1 % 3 = 1; max itself is not reached.
    int32_t next = 0;
    int32_t Range(int32_t min, int32_t max) override { return max <= min ? min : min + next % (max - min); }
    // Ignores `next`, so a test cannot steer float draws; they give the lower end.
    float Range(float min, float) override { return min; }
};

// Short names from which the table keys, model names, mesh names and clip names are all built, so
// one letter links a general's rows to its assets. The order is also the slot order that
// FirstGenerals hands out.
const char* const Generals[] = {"a", "b", "c", "d", "e", "f"};

// Builds a model's node tree as JSON. The name joins the "job" and "modName" columns of the actor
// table, so the row with job1 and a leads to mod_job1_a. The tap volume test relies on three
// details: the mesh name's ending, the bone path Bip/Spine, and the bounds, whose two triples come
// back as the box's center and size.
nlohmann::json ModelOf(const std::string& mod, const std::string& meshName)
{
    // The doubled braces matter: nlohmann::json reads a list of pairs that start with a string as
    // an object, so one more level is needed to make "components" and "children" arrays of
    // objects.
    return {{"name", "mod_job1_" + mod},
            {"components", {{{"type", "Animation"}}}},
            {"children",
             {{{"name", meshName},
               {"components",
                {{{"type", "SkinnedMeshRenderer"},
                  {"rootBone", "@Bip/Spine"},
                  {"localBounds", {{0, 1, 0.1}, {0.8, 2, 0.6}}}}}}},
              {{"name", "equip_shield"}, {"components", {{{"type", "BoxCollider"}}}}},
              {{"name", "Bip"}, {"children", {{{"name", "Spine"}}}}}}}};
}
} // namespace

// Extends the city fixture with generals that can really be loaded and placed. It opens nothing by
// itself, because several tests need their formation, random value or hooks in force before the
// first placement, which happens on opening.
class MainCityGeneralsTest : public MainCityTest
{
protected:
    // Fills moreTables in the constructor because the base SetUp copies them into the table root;
    // rows added later would not get there.
    MainCityGeneralsTest()
    {
        // One vector per column, and row i is made of the i-th entry of each, so whatever is added
        // to one column of a table has to be added to its others.
        std::vector<std::string> keys, jobs, mods, titles, stand, visit, empty;
        for (const char* g : Generals)
        {
            keys.push_back(std::string("wujiang_") + g);
            jobs.emplace_back("job1");
            mods.emplace_back(g);
            titles.push_back(std::string("Title ") + g);
            stand.push_back(std::string("stand_") + g);
            visit.push_back(std::string("visit_") + g);
            empty.emplace_back("");
        }
        // This general gets an actor row but no mainAni row: the last key is cut off below, which
        // also keeps that key column at six entries like the stand and visit columns.
        keys.emplace_back("wujiang_nomesh");
        jobs.emplace_back("job1");
        mods.emplace_back("nomesh");
        titles.emplace_back("Title nomesh");
        // The dialog rows name a speaker by the actor's title, not by its key. Only a and b have a
        // line, one each, so the text of a random bubble tells who spoke.
        moreTables = {
            {"actor", {{"key", keys}, {"job", jobs}, {"modName", mods}, {"title", titles}}},
            {"mainAni",
             {{"key", {keys.begin(), keys.end() - 1}},
              {"mainuiStand", stand},
              {"standsound", empty},
              {"mainuiVisit", visit},
              {"visitsound", empty}}},
            {"dialog",
             {{"id", {"1", "2"}},
              {"wujiang", {"Title a", "Title b"}},
              {"content", {"Line of a", "Line of b"}},
              {"dubbing", {"voice_a", ""}}}},
        };
    }

    // The base comes first since it creates the engine and builds mainMapping, to which WritePack
    // appends. The HUD and 3D root objects must exist before a test opens the screen and models
    // are placed under that root.
    void SetUp() override
    {
        MainCityTest::SetUp();
        WritePack();
        root3D = &engine.CreateObject("UI3DRoot");
        root3D->AddComponent<UI3DManager>();
        hud = &engine.CreateObject("HudText").AddComponent<HUDTextManager>();
        engine.CreateObject("AudioManager").AddComponent<AudioManager>();
        // From here on draws go to `random`; with next left at 0 an integer draw gives its lower
        // bound.
        scope = std::make_unique<TimingScope>(nullptr, &random);
        // Drops the two generals the base fixture owns, wujiang_0 and wujiang_1, so the list holds
        // just those with a model in the pack.
        facade->State().wuJCache->wuJiangs = List<Ref<WuJiangBase>>::New();
        for (const char* g : Generals)
            Own(std::string("wujiang_") + g);
        Own("wujiang_nomesh");
    }

    // The timing scope ends before the base takes the city down, the reverse of the order in which
    // they were set up.
    void TearDown() override
    {
        scope.reset();
        MainCityTest::TearDown();
    }

    // Puts one and the same object into the list and the dictionary, so a lookup by name and a
    // walk over the list see the same general.
    void Own(const std::string& name)
    {
        auto general = MakeRef<WuJiangBase>();
        general->name = Text(name);
        general->isWuJiang = true;
        general->height = 2.5f;
        facade->State().wuJCache->wuJiangs.Add(general);
        facade->State().wuJCache->wuJiangDict.TryAdd(general->name, general);
    }

    // Writes seven models and twelve clips into one pack file and collects a "name,path" line for
    // each, since assets are asked for by name. It must run after the base SetUp and before a test
    // opens the screen.
    void WritePack()
    {
        ResourcePackWriter writer("Sources/Product/CityTest");
        std::string mapping;
        const auto add = [&](const nlohmann::json& node)
        {
            const std::string name = node["name"];
            const std::string path = "Sources/Product/CityTest/" + name + ".prefab";
            const std::string json = node.dump();
            // A failed assertion leaves only this lambda: the asset gets no mapping line, the loop
            // outside goes on, and the test is already marked as failed.
            ASSERT_TRUE(
                writer.AddAsset(path, AssetKind::Template, std::vector<uint8_t>(json.begin(), json.end())).ok());
            mapping += name + "," + path + "\r\n";
        };
        for (const char* g : Generals)
        {
            add(ModelOf(g, std::string(g) + "_body"));
            // The greeting is given half the length of the standing clip and plays once, while the
            // standing clip loops. A greeting can therefore end by itself and be followed by
            // standing, which the greeting test waits for.
            for (const auto& [clip, length] :
                 {std::pair{std::string("stand_") + g, 1.0f}, std::pair{std::string("visit_") + g, 0.5f}})
            {
                AnimationClip description;
                description.name = clip;
                description.length = length;
                description.wrapMode = clip.starts_with("stand") ? WrapMode::Loop : WrapMode::Once;
                const std::string path = "Sources/Product/CityTest/" + clip + ".anim";
                ASSERT_TRUE(writer.AddAsset(path, description).ok());
                mapping += clip + "," + path + "\r\n";
            }
        }
        // Its mesh ends in _head instead of _body and it gets no clips, which makes it the
        // counterpart for the tap volume test.
        add(ModelOf("nomesh", "nomesh_head"));
        // The speech bubbles are the shipped ones.
        for (const char* bubble : {"ui_item_maindialogleft", "ui_item_maindialogright"})
            mapping += std::string(bubble) + ",Sources/Product/UI/MainCity/" + bubble + ".prefab\r\n";
        ASSERT_TRUE(writer.WriteFile(Paths::Persistent() / "sources/product/citytest").ok());
        // Loading replaces the whole mapping, so the screen's and test windows' lines have to be
        // passed again in front of the new ones.
        manager->LoadAssetMapping(mainMapping + mapping +
                                  "ui_item_hudtext,Sources/Product/UI/Hud/ui_item_hudtext.prefab\r\n");
    }

    // Stores the names in slot order as if the server had answered. An open screen keeps its own
    // reply, so the new formation is handed to that as well; before opening, Main() is null and
    // the cache alone is set. Names are not checked against the owned generals, which lets a test
    // use an unknown one.
    void Formation(std::vector<std::string> names)
    {
        testing::FoldFormationReply(*facade,
                                    [&](ZevFormation& formation)
                                    {
                                        formation.wuJiangs = List<Text>::New();
                                        for (const auto& name : names)
                                            formation.wuJiangs.Add(Text(name));
                                    });
        if (mainZevUIManager* main = Main(); main && main->resp)
            main->resp->formation = facade->State().wuJCache->formation;
    }

    // n may be at most 6, the length of Generals; a larger one would read past its end.
    static std::vector<std::string> FirstGenerals(std::size_t n)
    {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < n; ++i)
            names.push_back(std::string("wujiang_") + Generals[i]);
        return names;
    }

    /// Places the formation again and lets the caching finish.
    void Place()
    {
        Main()->ZevShowWuJiangs();
        StepFrames(3);
    }

    // Looks a model up by the general's key, such as wujiang_a, and gives null if that general is
    // not placed. The screen must exist, as Main() is not checked.
    GameObject* Shown(const std::string& name)
    {
        const auto at = Main()->showWuJiangs.find(name);
        return at == Main()->showWuJiangs.end() ? nullptr : at->second.Get();
    }

    /// The lines of the speech bubbles shown or queued over the model.
    std::vector<std::string> Bubbles(GameObject* model)
    {
        std::vector<std::string> said;
        ZevHUDText* holder = hud->HolderOf(model);
        if (!holder)
            return said;
        // Bubbles on display carry their text in a label; other HUD items in the same list are
        // passed over.
        for (const auto& entry : holder->mList)
            if (auto* bubble = dynamic_cast<ZevSayDialoghudText*>(entry.script.Get()); bubble && bubble->text)
                said.push_back(bubble->text->text());
        // A queued bubble has no label yet, so its line is taken from the parameters it was queued
        // with.
        for (const auto& entry : holder->waitQueue)
            said.push_back(entry.pars[1].AsString());
        return said;
    }

    GameObject* root3D = nullptr;
    HUDTextManager* hud = nullptr;
    // Declared before `scope`, which holds its address, so that it is also destroyed after it.
    FixedRandom random;
    std::unique_ptr<TimingScope> scope;
};

// Opens the screen once and runs the counts 0 to 6 through it. Counts 0 and 6 list no places and
// so expect an empty map of shown models.
TEST_F(MainCityGeneralsTest, EachCountStandsItsGeneralsAtTheirPlacesAndSixOrNoneShowNobody)
{
    struct Case
    {
        std::size_t count;
        std::vector<Vector3> at;
        // Angles are listed from 0 to 360, so a turn of -5 degrees stands as 355.
        std::vector<float> rotateY;
        std::vector<float> scale;
    };
    // Slots do not always run from left to right: with four generals, slots 0 and 1 take the outer
    // places at z = 0, and slots 2 and 3 the inner ones at z = -1.85 with a scale of 1.1. With
    // five, x does rise from slot to slot.
    const Case cases[] = {
        {0, {}, {}, {}},
        {1, {{0, 0, 0}}, {0}, {1}},
        {2, {{-1, 0, 0}, {1, 0, 0}}, {5, 355}, {1, 1}},
        {3, {{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}}, {15, 0, 345}, {1, 1, 1}},
        {4, {{-2, 0, 0}, {2, 0, 0}, {-0.8f, 0, -1.85f}, {0.8f, 0, -1.85f}}, {15, 345, 5, 355}, {1, 1, 1.1f, 1.1f}},
        {5,
         {{-2, 0, 0}, {-1.4f, 0, -2.5f}, {0, 0, -1}, {1.2f, 0, -2.5f}, {2, 0, 0}},
         {20, 10, 0, 350, 340},
         {1, 1, 1, 1, 1}},
        {6, {}, {}, {}},
    };
    OpenMain();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.count);
        Formation(FirstGenerals(c.count));
        // Both are set opposite to what is expected after placing, so the checks below show that
        // Place changed them, also in the rounds where nobody is shown.
        mainZevUIManager::statics().showShadow = true;
        Main()->zhangfeiBtn->SetActive(true);
        Place();
        EXPECT_EQ(Main()->showWuJiangs.size(), c.at.size());
        for (std::size_t slot = 0; slot < c.at.size(); ++slot)
        {
            GameObject* model = Shown(FirstGenerals(c.count)[slot]);
            ASSERT_NE(model, nullptr) << slot;
            EXPECT_EQ(model->transform().parent(), &root3D->transform());
            EXPECT_EQ(model->transform().localPosition(), c.at[slot]) << slot;
            EXPECT_NEAR(model->transform().localEulerAngles().y, c.rotateY[slot], 1e-3) << slot;
            EXPECT_NEAR(model->transform().localScale().x, c.scale[slot], 1e-6) << slot;
        }
        EXPECT_FALSE(mainZevUIManager::statics().showShadow); // the cover ends whoever stands
        EXPECT_FALSE(Main()->zhangfeiBtn->activeSelf());
        // Clears the models so that the next count starts from an empty stage.
        Main()->ZevRecycle();
    }
}

TEST_F(MainCityGeneralsTest, OnlyTheFirstPlacementGreetsAndOnlyTheDrawnSlotSaysHello)
{
    // A draw among three slots now gives 1, the slot of wujiang_b. It has to be set before
    // opening, because opening makes the first placement.
    random.next = 1;
    Formation(FirstGenerals(3));
    OpenMain();
    for (const std::string& name : FirstGenerals(3))
    {
        GameObject* model = Shown(name);
        ASSERT_NE(model, nullptr) << name;
        EXPECT_TRUE(model->GetComponent<AnimationBehaviour>()->IsPlaying(mainZevUIManager::Visit)) << name;
        // The flag stays true while the greeting clip runs; a tap is refused during that time.
        EXPECT_TRUE(Main()->aniMap[model->InstanceId()]) << name;
    }
    EXPECT_TRUE(Bubbles(Shown("wujiang_a")).empty());
    EXPECT_EQ(Bubbles(Shown("wujiang_b")), std::vector<std::string>({"SayHello"}));
    EXPECT_TRUE(Bubbles(Shown("wujiang_c")).empty());
    // The greeting clip (0.5 s at half speed) ends and the standing loop takes over.
    StepFrames(40);
    GameObject* b = Shown("wujiang_b");
    EXPECT_TRUE(b->GetComponent<AnimationBehaviour>()->IsPlaying(mainZevUIManager::Stand));
    EXPECT_FALSE(Main()->aniMap[b->InstanceId()]);

    // Together with the 40 frames above that makes 100, past the 90 that a three-second bubble
    // lasts.
    StepFrames(30 * 2); // the greeting's bubble has had its three seconds
    EXPECT_TRUE(Bubbles(b).empty());
    // Second placement: after recycling, the generals come back already standing and nobody says
    // hello.
    Main()->ZevRecycle();
    Place();
    for (const std::string& name : FirstGenerals(3))
    {
        EXPECT_TRUE(Shown(name)->GetComponent<AnimationBehaviour>()->IsPlaying(mainZevUIManager::Stand)) << name;
        EXPECT_TRUE(Bubbles(Shown(name)).empty()) << name;
    }
}

TEST_F(MainCityGeneralsTest, KeptModelsAreReusedByNameLeaversDestroyedAndARefreshedOneRebuilt)
{
    Formation(FirstGenerals(3));
    OpenMain();
    GameObject* a = Shown("wujiang_a");
    GameObject* b = Shown("wujiang_b");
    GameObject* c = Shown("wujiang_c");
    // Hiding moves the three models into a static store, switched off and without a parent, from
    // which the next show can take them by name.
    Main()->ZevdoHide();
    EXPECT_EQ(mainZevUIManager::statics().wuJiangObjs.size(), 3u);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform().parent(), nullptr);

    // The formation changes while the screen is hidden: b leaves, and c stays but is marked for a
    // rebuild. With two names left, a moves from x = -2 to x = -1.
    Formation({"wujiang_a", "wujiang_c"});
    mainZevUIManager::refreshWuJiang("wujiang_c");
    Main()->ZevdoUnhide();
    StepFrames(3);
    EXPECT_EQ(Shown("wujiang_a"), a); // kept and reused
    EXPECT_NE(Shown("wujiang_c"), nullptr);
    EXPECT_NE(Shown("wujiang_c"), c); // rebuilt
    EXPECT_EQ(Shown("wujiang_a")->transform().localPosition(), Vector3(-1, 0, 0));
    EXPECT_TRUE(Shown("wujiang_a")->activeSelf());
    // One more frame, so that objects destroyed during the placement are gone from the world
    // before it is searched.
    StepFrames(1);
    const auto alive = engine.world().FindAllOfType<AnimationBehaviour>(true);
    // b may no longer exist, so its address is only compared and never followed.
    for (AnimationBehaviour* each : alive)
        EXPECT_NE(&each->gameObject(), b) << "the general who left is destroyed";
}

TEST_F(MainCityGeneralsTest, OnAMemorySavingDeviceNothingIsKept)
{
    MemoryHooks::NeedSaveMem = [] { return true; };
    Formation(FirstGenerals(2));
    OpenMain();
    Main()->ZevdoHide();
    EXPECT_TRUE(mainZevUIManager::statics().wuJiangObjs.empty());
    // The hook is shared by the whole process; left set, later tests would run as if on a
    // memory-saving device.
    MemoryHooks::NeedSaveMem = {};
}

TEST_F(MainCityGeneralsTest, TheBodyMeshGivesATriggerBoxOnItsRootBoneAndTheWeaponsBoxesGoOff)
{
    Formation({"wujiang_a", "wujiang_nomesh"});
    OpenMain();
    GameObject* a = Shown("wujiang_a");
    ASSERT_NE(a, nullptr);
    // The box sits on the bone that the mesh names as its root, not on the model's top object, and
    // takes its center and size from the mesh's local bounds.
    Transform* spine = a->transform().Find("Bip/Spine");
    auto* box = spine->gameObject().GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(box->center, Vector3(0, 1, 0.1f));
    EXPECT_EQ(box->size, Vector3(0.8f, 2, 0.6f));
    EXPECT_FALSE(a->transform().Find("equip_shield")->gameObject().GetComponent<BoxCollider>()->enabled());

    GameObject* other = Shown("wujiang_nomesh");
    ASSERT_NE(other, nullptr); // it stands, without clips and without a tap volume
    EXPECT_EQ(other->transform().Find("Bip/Spine")->gameObject().GetComponent<BoxCollider>(), nullptr);
    ASSERT_NE(Main()->objPicker, nullptr);
    EXPECT_TRUE(Main()->objPicker->listener.contains(a->InstanceId()));
}

// Raises one guard at a time, taps, and lowers it again, so a refusal can be put down to that
// guard alone. The closing tap, with all of them lowered, shows that nothing else was holding the
// window back.
TEST_F(MainCityGeneralsTest, ATapOpensTheDetailWithTheModelNameUnlessAnyGuardHolds)
{
    Formation({"wujiang_a"});
    OpenMain();
    StepFrames(40); // the greeting has ended
    GameObject* a = Shown("wujiang_a");
    ASSERT_NE(a, nullptr);
    bool hinting = false, chatOpen = false;
    CityHooks::guideIsHinting = [&hinting] { return hinting; };
    CityHooks::chatWindowOverCity = [&chatOpen] { return chatOpen; };
    struct Guard
    {
        const char* name;
        // True means the tap is to be blocked, so setters for flags that allow something, such as
        // enableListen, store the opposite.
        std::function<void(bool)> set;
    };
    mainZevUIManager* main = Main();
    const Guard guards[] = {
        {"greeting plays", [&](bool on) { main->aniMap[a->InstanceId()] = on; }},
        {"cannot select", [&](bool on) { main->canSelectWuJiang = !on; }},
        {"guide hints", [&](bool on) { hinting = on; }},
        {"not listening", [&](bool on) { main->enableListen = !on; }},
        {"screen disabled", [&](bool on) { main->SetEnabled(!on); }},
        {"window change runs", [&](bool on) { controller->isShowingWindow = on; }},
        {"chat over the city", [&](bool on) { chatOpen = on; }},
    };
    for (const Guard& guard : guards)
    {
        SCOPED_TRACE(guard.name);
        guard.set(true);
        // Empties the record of requested windows, so what is read after the tap was caused by the
        // tap.
        TakeRequested();
        main->ZevListen(a);
        EXPECT_TRUE(TakeRequested().empty());
        guard.set(false);
    }
    TakeRequested();
    main->ZevListen(a);
    EXPECT_EQ(TakeRequested(), std::vector<std::string>({"ui_win_wujiangdetail"}));
}

TEST_F(MainCityGeneralsTest, RandomLinesComeTenSecondsApartAndNeverWhileTheChatIsOpen)
{
    random.next = 0;
    Formation({"wujiang_a", "wujiang_b"});
    mainZevUIManager::statics().showShadow = false;
    ZevMainDialogManager::instance()->SayHello(); // no greeting in the way
    OpenMain();
    bool chatOpen = false;
    CityHooks::chatWindowOverCity = [&chatOpen] { return chatOpen; };
    // Restarts the wait, so the frames spent on opening do not count towards the first ten
    // seconds.
    Main()->StartRandomSay(); // from a known time
    // Every bubble that came up, counted as it appears: each stays for three seconds only.
    std::size_t said = 0;
    std::set<const ZevHudTextItemBase*> up;
    // Steps one frame at a time and counts a bubble when it was not there the frame before. It
    // looks at displayed items only, not at queued ones, and compares by address.
    const auto listen = [&](int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            StepFrames(1);
            std::set<const ZevHudTextItemBase*> now;
            for (const char* name : {"wujiang_a", "wujiang_b"})
                if (ZevHUDText* holder = hud->HolderOf(Shown(name)))
                    for (const auto& entry : holder->mList)
                        now.insert(entry.script.Get());
            for (const ZevHudTextItemBase* bubble : now)
                said += up.count(bubble) == 0 ? 1 : 0;
            // Replaced, not merged: a bubble that has gone and later turns up at the same address
            // counts as new.
            up = std::move(now);
        }
    };
    listen(30 * 9);
    EXPECT_EQ(said, 0u);
    // This ends at 12 seconds. The line came at about 10 and lasts 3, so it can still be read
    // below.
    listen(30 * 3);
    EXPECT_EQ(said, 1u);
    EXPECT_EQ(Bubbles(Shown("wujiang_a")), std::vector<std::string>({"Line of a"}));
    chatOpen = true;
    // The next line would fall due at about 20 seconds, inside this span, and is held back by the
    // open chat. After closing, it appears within 60 frames.
    listen(30 * 12);
    EXPECT_EQ(said, 1u);
    chatOpen = false;
    listen(30 * 2);
    // The draw still gives 0, yet b speaks, so the same general is not chosen twice running here.
    EXPECT_EQ(said, 2u); // the other general speaks next
    EXPECT_EQ(Bubbles(Shown("wujiang_b")), std::vector<std::string>({"Line of b"}));
}

TEST_F(MainCityGeneralsTest, TheSummaryListsWhereEachGeneralStands)
{
    // wujiang_x has neither a table row nor a model. It still takes up the middle slot: a and b
    // stand at x = -2 and 2 as in a row of three, not at -1 and 1.
    Formation({"wujiang_a", "wujiang_x", "wujiang_b"});
    OpenMain();
    const std::string text = DescribeMainCity(*Main());
    EXPECT_NE(text.find("generals: wujiang_a at (-2, 0, 0); wujiang_x not placed; wujiang_b at (2, 0, 0)\n"),
              std::string::npos)
        << text;
}
} // namespace zev::testing
