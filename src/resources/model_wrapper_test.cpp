/*
 * Checks asset listing, model assembly, material binders and the object pool against the tables,
 * cache and unit hooks that the ModelTest base supplies. Four characters cover the material cases:
 * guanyu has a whole-body material, zhangfei a head and a body, liubei a head alone, and caocao no
 * row. Tests that build a model first list its names, then cache them, then create it. The quality
 * level and the UnitDelegate hooks are global and some tests change them midway, so the order of
 * steps within a test matters.
 */
#include "core/layer_manager.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "gamedata/prefs/local_prefs.h"
#include "protocol/messages/battle_units.h"
#include "resources/mat_binder.h"
#include "resources/model_testing.h"
#include "resources/model_wrapper.h"
#include "resources/quality_manager.h"
#include "resources/zev_decorated_cache.h"

#include <algorithm>
#include <string>

namespace zev
{
namespace
{
using testing::ModelTest;
using testing::StandInAnimation;
using testing::StandInWeaponBinder;
using Names = std::vector<std::string>;

class ModelWrapperTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // Written after the base set-up, so that nothing there can replace the level the tests
        // start from.
        LocalPrefs::SetInt(QualityManager::QualityLevelKey, 2); // every effect on
    }

    // Each call starts from an empty list, so a result can be compared whole, order included.
    static Names Model(const char* actor, bool withDefaultState = false, bool ui = false)
    {
        Names list;
        ModelWrapper::PrepareResOfModel(Text(actor), list, withDefaultState, ui);
        return list;
    }

    GameObject* Create(const char* actor, int32_t camp = 0, bool ui = false)
    {
        Names list = Model(actor, false, ui);
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a pointer.
        EXPECT_TRUE(Cache(list));
        return ModelWrapper::CreateModel3D(Text(actor), camp, ui);
    }

    // Null can mean a missing node, a missing renderer or a renderer without a material, so a test
    // expecting null should also check that the node exists.
    static const Material* SharedOf(GameObject& model, std::string_view node)
    {
        Transform* found = model.transform().Find(std::string(node));
        // The root is tried by its own name when the search finds nothing.
        if (!found && model.name == node)
            found = &model.transform();
        Renderer* renderer = found ? found->gameObject().GetComponent<Renderer>() : nullptr;
        return renderer ? renderer->sharedMaterial().get() : nullptr;
    }
};

TEST_F(ModelWrapperTest, MaterialRowsGiveTheWholeBodyOrBothPartsOrNothing)
{
    EXPECT_EQ(Model("wujiang_guanyu"),
              (Names{"mod_job1_guanyu", "mat_guanyu_all", "snd_hit", "dub_guanyu"})); // "note" is no FullName
    // Index 1 is the first name after the model, here the material taken from the UI table.
    EXPECT_EQ(Model("wujiang_guanyu", false, true)[1], "mat_guanyu_ui");
    EXPECT_EQ(Model("wujiang_zhangfei"), (Names{"mod_job1_zhangfei", "mat_zf_head", "mat_zf_body"}));
    EXPECT_EQ(Model("wujiang_liubei"), Names{"mod_job1_liubei"}); // a head alone is not bound
    EXPECT_EQ(Model("wujiang_caocao"), Names{"mod_job1_caocao"});
}

TEST_F(ModelWrapperTest, DefaultStatesComeFromTheStateTableWithActorOverrides)
{
    const Names guanyu = Model("wujiang_guanyu", true);
    EXPECT_NE(std::find(guanyu.begin(), guanyu.end(), "act_job1_0"), guanyu.end());
    EXPECT_NE(std::find(guanyu.begin(), guanyu.end(), "fx_job1_16"), guanyu.end());
    // Column 1 and 3 of "actor_res" hold values: the effects of state columns 1 and 16 stay out.
    const Names zhangfei = Model("wujiang_zhangfei", true);
    // "res_extra" stands beyond the four replacing columns and is listed all the same.
    // "fx_job1_15", right beside the dropped 16, would catch a skip that is off by one.
    for (const char* kept : {"res_a1", "res_a3", "res_extra", "fx_job1_0", "fx_job1_2", "fx_job1_15"})
        EXPECT_NE(std::find(zhangfei.begin(), zhangfei.end(), kept), zhangfei.end()) << kept;
    for (const char* left : {"fx_job1_1", "fx_job1_16"})
        EXPECT_EQ(std::find(zhangfei.begin(), zhangfei.end(), left), zhangfei.end()) << left;
    // The comparison is exact, so a name from the state table or a sound row would fail it too.
    EXPECT_EQ(Model("soldier_60", true),
              (Names{"mod_job60_s60", "job60_hit1", "job60_hit3", "job60_die1", "job60_hit1_a", "job60_hit2_a",
                     "job60_hit3_a", "fx_scene_zc_new_shashi_hit"}));
    EXPECT_EQ(Model("soldier_61", true)[1], "job61_hit1");
}

TEST_F(ModelWrapperTest, ListsAreIdempotentAndWeaponEffectsFollowTheLevel)
{
    Names list;
    auto skill = MakeRef<SkillData>();
    skill->name = Text("slash");
    skill->rightWeaponName = Text("wep_sword");
    // This skill has no row in "skill_res", to provoke the error looked for in each pass.
    auto missing = MakeRef<SkillData>();
    missing->name = Text("none");
    const List<Ref<SkillData>> skills{skill, missing};
    // The second pass repeats every call on the filled list and must add nothing.
    for (int pass = 0; pass < 2; ++pass)
    {
        // A new capture for each pass makes the second one log the error itself and not pass on
        // the first one's message.
        LogCapture log;
        ModelWrapper::PrepareResOfModel(Text("wujiang_guanyu"), list, true, false);
        ModelWrapper::PrepareResOfSkill(Text("wujiang_guanyu"), skills, list);
        ModelWrapper::PrepareResOfBuff(list);
        ModelWrapper::PrepareResOfFxOfModel(Text("wujiang_guanyu"), 5, list);
        EXPECT_TRUE(log.Contains(LogType::Error, "no row find with key name skill_job1_none in skill_res tbl"));
    }
    // Sorting brings equal names side by side, which adjacent_find needs. It is done on a copy
    // because the order of the original is checked further down.
    Names again = list;
    std::sort(again.begin(), again.end());
    EXPECT_EQ(std::adjacent_find(again.begin(), again.end()), again.end());
    // The sword's names arrive through the skill's right-hand weapon. "fx_buff_51" is the last
    // buff row read, and "fx_buff_52" below is the first one left out.
    for (const char* name :
         {"act_slash", "fx_slash", "mat_sword", "mod_wep_sword", "fx_wep_glow", "fx_buff_0", "fx_buff_51", "fx_zd_2"})
        EXPECT_NE(std::find(list.begin(), list.end(), name), list.end()) << name;
    for (const char* name : {"not_added", "fx_buff_52"})
        EXPECT_EQ(std::find(list.begin(), list.end(), name), list.end()) << name;
    // Star effects from the last column to the first; equipment columns likewise.
    EXPECT_LT(std::find(list.begin(), list.end(), "fx_zd_2"), std::find(list.begin(), list.end(), "fx_zd_1"));
    Names equip;
    ModelWrapper::PrepareResOfEquip(Text("wep_sword"), equip);
    EXPECT_EQ(equip, (Names{"fx_wep_glow", "mat_sword", "mod_wep_sword"}));
    // At level 1 weapon effects are off, so only "fx_wep_glow" disappears from the weapon's list.
    QualityManager::ReloadQualityVars(1);
    // The Prepare methods only append, so without clearing, the effect from the first call would
    // still be there.
    equip.clear();
    ModelWrapper::PrepareResOfEquip(Text("wep_sword"), equip);
    EXPECT_EQ(equip, (Names{"mat_sword", "mod_wep_sword"}));
    Names special{"sh_aim"};
    ModelWrapper::PrepareSpecialRes(special);
    // One name given beforehand, six markers and one special effect make 8; with a duplicate check
    // it would be 7.
    EXPECT_EQ(special.size(), 8u); // no duplicate check for the markers
    EXPECT_EQ(special.back(), "fx_special");
}

TEST_F(ModelWrapperTest, TheSpecialResourcesLeaveOutEffectsWithoutAName)
{
    // The hook gives an empty and a null name around a real one, so both kinds must be skipped
    // without ending the loop.
    UnitDelegate::addSpecialFxNames = [](List<Text>& names)
    {
        names.Add(Text(""));
        names.Add(Text("fx_special"));
        names.Add(Text());
    };
    Names special;
    ModelWrapper::PrepareSpecialRes(special);
    EXPECT_EQ(special,
              (Names{"sh_aim", "sh_banyuan", "sh_juxing", "sh_sanxing90", "sh_yuan", "sh_zhixian", "fx_special"}));
}

TEST_F(ModelWrapperTest, CreatedModelsBindSharedMaterialsOnTheCampsBodyLayer)
{
    GameObject* guanyu = Create("wujiang_guanyu", 1);
    ASSERT_NE(guanyu, nullptr);
    GameObject& all = guanyu->transform().Find("guanyu_all")->gameObject();
    // Camp 1 belongs to Body1, and camp 0 below to Body.
    EXPECT_EQ(all.layer(), LayerManager::Body1());
    // Pointers are compared, which proves that the renderer holds the cached material and not an
    // equal copy.
    EXPECT_EQ(SharedOf(*guanyu, "guanyu_all"), cache->SharedMaterial("mat_guanyu_all").get());

    GameObject* zhangfei = Create("wujiang_zhangfei", 0);
    EXPECT_EQ(SharedOf(*zhangfei, "zf_head"), cache->SharedMaterial("mat_zf_head").get());
    EXPECT_EQ(SharedOf(*zhangfei, "zf_body"), cache->SharedMaterial("mat_zf_body").get());
    EXPECT_EQ(zhangfei->transform().Find("zf_body")->gameObject().layer(), LayerManager::Body());

    GameObject* liubei = Create("wujiang_liubei");
    EXPECT_EQ(SharedOf(*liubei, "lb_head"), nullptr);
    // The missing binder shows that the head was not touched at all, which a null material alone
    // would not prove.
    EXPECT_EQ(liubei->transform().Find("lb_head")->gameObject().GetComponent<MatBinder>(), nullptr);
    // The capture has to start before the model is created, since the warning is written during
    // creation.
    LogCapture log;
    EXPECT_NE(Create("wujiang_caocao"), nullptr); // no row: logged, returned as created
    EXPECT_TRUE(log.Contains(LogType::Warning, "no material row for mod_job1_caocao"));
}

TEST_F(ModelWrapperTest, AnimationsStatesAndWeaponsGoThroughTheUnitComponents)
{
    GameObject* model = Create("wujiang_guanyu");
    ASSERT_NE(model, nullptr);
    Component* animation = ModelWrapper::BindAni(*model, 4, Text("act_x"), 0.2f);
    ASSERT_NE(animation, nullptr);
    // Binding a second time must reuse the component that is already on the model.
    EXPECT_EQ(ModelWrapper::BindState(*model, 1, Text("wujiang_guanyu"), Text("stand"), 0.1f), animation);
    // The two spaces after "act_x" enclose the empty effect name: BindAni passes none, while
    // BindState fills that place from the state table.
    EXPECT_EQ(dynamic_cast<StandInAnimation*>(animation)->calls,
              (Names{"bind 4 act_x  0.200000", "bind 1 act_job1_0 fx_job1_0 0.100000"}));

    // Weapons follow the same rule as models: their assets are cached before they are equipped.
    ASSERT_TRUE(Cache({"mod_wep_sword", "mod_wep_shield", "mat_sword"}));
    Component* left = ModelWrapper::EquipWeapon(*model, Text("wep_shield"), false);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->transform().parent()->gameObject().name, "PropL");
    WeaponData sword;
    sword.weaponName = Text("wep_sword");
    Component* right = ModelWrapper::EquipWeapon(*model, sword, true, 1, false);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->transform().parent()->gameObject().name, "PropR");
    EXPECT_EQ(right->transform().localScale(), (Vector3{2, 1, 1})); // "x" and "" read 1
    // The whole list is compared, so the shield equipped earlier must not have started an effect.
    // The ASSERT stops the test before halts[0] is read if nothing was played.
    ASSERT_EQ(localFx, Names{"fx_wep_glow on mod_wep_sword"});
    EXPECT_FALSE(halts[0]());
    QualityManager::ReloadQualityVars(1);
    // It is the same stored function as two lines above, so the change of answer comes from the
    // new level alone.
    EXPECT_TRUE(halts[0]()); // stops once weapon effects are off
}

TEST_F(ModelWrapperTest, WithoutTheBattlesComponentsBindingAndEquippingLogAndGiveNone)
{
    GameObject* model = Create("wujiang_guanyu");
    ASSERT_NE(model, nullptr);
    // An empty hook must lead to a warning and a null result, not to a failed call.
    UnitDelegate::decorateAnimation = {};
    UnitDelegate::bindAniAndFx = {};
    UnitDelegate::decorateWeapon = {};
    LogCapture log;
    EXPECT_EQ(ModelWrapper::BindAni(*model, 1, Text("act"), 0.1f), nullptr);
    EXPECT_EQ(ModelWrapper::EquipWeapon(*model, Text("wep_sword"), true), nullptr);
    for (const char* hook : {"decorateAnimation", "bindAniAndFx", "decorateWeapon"})
        EXPECT_TRUE(log.Contains(LogType::Warning, std::string("empty hook UnitDelegate.") + hook)) << hook;
    // The hooks are filled again so that the next null can only come from the missing hand node.
    FillStandIns();
    GameObject& bare = engine.CreateObject("bare");
    EXPECT_EQ(ModelWrapper::EquipWeapon(bare, Text("wep_sword"), true), nullptr); // no hand node
    EXPECT_TRUE(log.Contains(LogType::Warning, "bare has no PropR hand"));
}

TEST_F(ModelWrapperTest, ADoubleDecorationKeepsTheFirstMaterialAndCopiesLeaveTheCachedOneAlone)
{
    ASSERT_TRUE(Cache({"mat_zf_head", "mat_zf_body", "tex_other"}));
    GameObject& part = engine.CreateObject("part");
    part.AddComponent<Renderer>();
    MatBinder& first = MatBinder::Decorate(part, "mat_zf_head", true);
    // The second call returns the existing binder, and the renderer keeps the head material
    // although the body was asked for.
    EXPECT_EQ(&MatBinder::Decorate(part, "mat_zf_body", true), &first);
    EXPECT_EQ(part.GetComponent<Renderer>()->sharedMaterial(), cache->SharedMaterial("mat_zf_head"));
    // Shared binding makes no copy, so there is none to own.
    EXPECT_EQ(first.cloned(), nullptr);

    GameObject& other = engine.CreateObject("other");
    other.AddComponent<Renderer>();
    // A texture name in place of the flag gives the object its own copy with that texture; the
    // cached material must keep "tex_base".
    MatBinder& copy = MatBinder::Decorate(other, "mat_zf_body", "tex_other");
    ASSERT_NE(copy.cloned(), nullptr);
    EXPECT_EQ(copy.cloned()->mainTexture(), "tex_other");
    EXPECT_EQ(cache->SharedMaterial("mat_zf_body")->mainTexture(), "tex_base");
    LogCapture log;
    // A binder binds once: another attempt is logged, as is decorating the object again.
    copy.Bind("mat_zf_head");
    EXPECT_TRUE(log.Contains("material has been binded."));
    EXPECT_EQ(&MatBinder::Decorate(other, "mat_zf_head", "tex_other"), &copy);
    EXPECT_TRUE(log.Contains(LogType::Warning, "other already has a material binder"));

    GameObject& missing = engine.CreateObject("missing");
    missing.AddComponent<Renderer>();
    MatBinder::Decorate(missing, "mat_unknown", true);
    // A material that is not cached leaves the renderer without one.
    EXPECT_EQ(missing.GetComponent<Renderer>()->sharedMaterial(), nullptr);

    // A weak pointer watches the copy without keeping it alive, so it expires only if the binder
    // releases its own hold.
    std::weak_ptr<Material> weakCopy = copy.cloned();
    other.world().Destroy(other);
    // The check waits for a frame, so destruction need not be immediate. The cached material has
    // to outlive the copy.
    StepFrames(1);
    EXPECT_TRUE(weakCopy.expired());
    EXPECT_EQ(cache->SharedMaterial("mat_zf_body")->mainTexture(), "tex_base");
}

// Objects are pooled by name, and two of the same name show the order in which they come back.
TEST_F(ModelWrapperTest, TheDecoratedPoolGivesTheLaterObjectFirst)
{
    auto& pool = engine.CreateObject("pool").AddComponent<ZevDecoratedCache>();
    EXPECT_EQ(pool.ZevGet("bird"), nullptr);
    GameObject& parent = engine.CreateObject("parent");
    GameObject& a = engine.CreateObject("bird");
    GameObject& b = engine.CreateObject("bird");
    // The parent is set only to show that pooling detaches the object as well as deactivating it.
    b.transform().SetParent(&parent.transform());
    pool.ZevCache(a);
    pool.ZevCache(b);
    EXPECT_EQ(b.transform().parent(), nullptr);
    EXPECT_FALSE(b.activeSelf());
    EXPECT_EQ(pool.ZevGet("bird"), &b);
    EXPECT_EQ(pool.ZevGet("bird"), &a);
    // A pool that has given out everything answers like one that never held the name.
    EXPECT_EQ(pool.ZevGet("bird"), nullptr);
    pool.ZevCache(a);
    // The handle turns false once its object is destroyed, which shows that clearing destroys the
    // pooled objects and does not merely forget them.
    Handle<GameObject> pooled(a);
    pool.ZevClear();
    StepFrames(1);
    EXPECT_FALSE(pooled);
    EXPECT_TRUE(pool.cache.empty());
}
} // namespace
} // namespace zev
