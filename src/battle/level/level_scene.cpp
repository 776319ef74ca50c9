/*
 * Gathers the names of the assets a level has to cache, and builds the level's scene from a
 * template. PrepareLevelAssets fills the name list and, when no scene is loaded, a SceneInfo;
 * LoadScene takes such a SceneInfo and returns a root object holding one tile, or two for the
 * endless road. MoveEndlessRoad then carries on from the road offset that LoadScene left in the
 * level. Mode, scene handle and offset live in the level driver, not here. The patch functions
 * stand apart and replace zero fields of warrior data with defaults.
 */
#include "battle/level/level_scene.h"

#include "battle/level/level_behaviour.h"
#include "battle/stage/i_water.h"
#include "battle/stage/level_surroundings.h"
#include "battle/stage/render_switches.h"
#include "battle/stage/stage_assets.h"
#include "core/util/utils.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/quality_settings.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/battle.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace zev
{
namespace
{
// A missing table and a null or empty cell all come back as an empty string, so callers have one
// case to test for.
std::string Cell(const Ref<IResTable>& table, const std::string& row, const char* column)
{
    if (!table)
        return {};
    const Text cell = table->Get(Text(row), Text(column));
    return cell.IsNullOrEmpty() ? std::string() : cell.str();
}

using LocalUtils::Utils;

void ResetToOrigin(GameObject& obj)
{
    Utils::Zero(Handle<Transform>(obj.transform()));
}

// The scripted animations and effects of the prologue, in the order they are cached.
constexpr std::array<const char*, 54> PrologueAssets = {
    "job35_weiyan_camera1_1_0",
    "job13_xiaobing1_camera1_1_0",
    "job13_xiaobing2_camera1_1_0",
    "job13_xiaobing3_camera1_1_0",
    "job35_weiyan_camera1_1_1",
    "job13_xiaobing1_camera1_1_1",
    "job13_xiaobing2_camera1_1_1",
    "job13_xiaobing3_camera1_1_1",
    "job35_weiyan_camera1_1_2",
    "job80_zhaoyun_camera1_1_2",
    "job13_xiaobing1_camera1_1_2",
    "job13_xiaobing2_camera1_1_2",
    "job13_xiaobing3_camera1_1_2",
    "job13_xiaobing1_camera1_1_3",
    "job13_xiaobing2_camera1_1_3",
    "job13_xiaobing3_camera1_1_3",
    "job35_weiyan_camera1_2_0_1",
    "job40_guojia_camera1_2_1",
    "job72_simayi_camera1_2_1",
    "job70_dianwei_camera1_2_1",
    "job73_caiwenji_camera1_2_1",
    "job38_xiahoudun_camera1_2_1",
    "job35_weiyan_camera1_2_0_2",
    "job73_idle",
    "job70_prepare1",
    "job80_zhaoyun_camera1_3_0",
    "job35_weiyan_camera1_3_0",
    "job35_weiyan_camera1_3_0_1",
    "job80_zhaoyun_camera1_3_0_1",
    "job72_simayi_camera1_3_1",
    "job80_zhaoyun_camera1_4_0",
    "job35_weiyan_camera1_4_0",
    "job39_zhugeliang_camera1_5_0",
    "job29_huangyueying_camera1_5_0",
    "job71_jiangwei_camera1_5_0",
    "job72_simayi_camera1_6_0",
    "job39_zhugeliang_camera1_7_0",
    "job39_zhugeliang_camera1_8_0",
    "job80_zhaoyun_camera1_8_0",
    "job29_huangyueying_camera1_8_0",
    "job71_jiangwei_camera1_8_0",
    "job35_weiyan_camera1_8_0",
    "job72_simayi_camera1_8_0",
    "job40_guojia_camera1_8_0",
    "job70_dianwei_camera1_8_0",
    "job73_caiwenji_camera1_8_0",
    "job38_xiahoudun_camera1_8_0",
    "fx_person_job80_zhaoyun_camera1_1_2",
    "fx_xuzhang_chuansongmen1",
    "fx_xuzhang_guangzhu01",
    "fx_person_job13_xiaobing1_camera1_1_0",
    "fx_person_job13_xiaobing2_camera1_1_0",
    "fx_person_job13_xiaobing3_camera1_1_0",
    "fx_scene_by_fire_xz",
};

// Matches on part of the name, and the first hit wins. A name containing "lvbu" gives 110,
// whatever current was; a name with no match gets current back unchanged.
float FirstSkillTriggerOfLevelOne(const std::string& name, float current)
{
    if (name.find("zhangfei") != std::string::npos)
        return 30;
    if (name.find("wangyuanji") != std::string::npos)
        return 60;
    if (name.find("wangyi") != std::string::npos)
        return 190;
    if (name.find("lvbu") != std::string::npos)
        return 110;
    if (name.find("zhangliao") != std::string::npos)
        return 140;
    return current;
}
} // namespace

// Appends to names and keeps what is already there. Both wise skills are dereferenced without a
// test, so info must carry them even when their skill lists are empty. sceneInfo is left untouched
// if a scene is already loaded.
void LevelScene::PrepareLevelAssets(LevelInfo& info, std::vector<std::string>& names,
                                    std::optional<SceneInfo>& sceneInfo)
{
    if (!level.scene)
        sceneInfo = PrepareResOfScene(info, names);
    for (const Ref<WarriorData>& wd : info.playerWarrior)
        PrepareResourceName(*wd, names);
    for (const Ref<WarriorData>& wd : info.enemyWarrior)
        PrepareResourceName(*wd, names);
    prepareSkillBufRes(info.playerWiseSkill->skill, names);
    prepareSkillBufRes(info.enemyWiseSkill->skill, names);
    // A second walk over the warriors, so that their models and skills stand in the list ahead of
    // the buff effects. prepareSkillBufRes also skips names that are already listed, so it depends
    // on what came before.
    for (const Ref<WarriorData>& wd : info.playerWarrior)
        prepareSkillBufRes(wd->skill, names);
    for (const Ref<WarriorData>& wd : info.enemyWarrior)
        prepareSkillBufRes(wd->skill, names);
    LevelSurroundings::PrepareSpecialAssets(names);
    LevelSurroundings::PrepareSkillAssets(Text("wujiang_playerwise"), info.playerWiseSkill->skill, names);
    LevelSurroundings::PrepareSkillAssets(Text("wujiang_enemywise"), info.enemyWiseSkill->skill, names);
    // The original skills are filed under the first player warrior's name, hence the test that
    // there is one before it is indexed.
    if (level.mode == LevelMode::PVE_SHOWSKILL && info.oriSkill.Count() > 0 && info.playerWarrior.Count() > 0)
        LevelSurroundings::PrepareSkillAssets(info.playerWarrior[0]->warriorName, info.oriSkill, names);
    if (level.specId == 5)
        names.insert(names.end(), PrologueAssets.begin(), PrologueAssets.end());
    else if (level.specId == 4)
        names.emplace_back("job10_bow1");
    else if (level.specId == 1)
    {
        names.emplace_back("fx_scene_dlzd_JY2_nlq");
        names.emplace_back("sound_baozha");
        // This changes the level data itself, not just the name list: the first skill of each
        // player warrior may get a new trigger value. Warriors without skills are skipped. Running
        // it again gives the same values.
        for (const Ref<WarriorData>& wd : info.playerWarrior)
            if (wd->skill.Count() > 0)
                wd->skill[0]->triggerVal = FirstSkillTriggerOfLevelOne(wd->warriorName.str(), wd->skill[0]->triggerVal);
    }
}

// The full scene name serves both as an asset name and as the row key in the "scene" table.
LevelScene::SceneInfo LevelScene::PrepareResOfScene(const LevelInfo& info, std::vector<std::string>& names) const
{
    SceneInfo sceneInfo;
    sceneInfo.sceneFullName = ResTableFullNameWrapper::GetSceneFullName(info.map->name).str();
    names.push_back(sceneInfo.sceneFullName);
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("scene"));
    // LoadScene asks the same switch, so with lightmaps off they are neither cached here nor bound
    // there. Empty columns leave no gap: if just the second column is filled, the list has one
    // entry, and that lightmap comes first.
    if (!LevelSurroundings::NoLightmap())
        for (const char* column : {"lightmap1FullName", "lightmap2FullName"})
            if (std::string lm = Cell(table, sceneInfo.sceneFullName, column); !lm.empty())
            {
                // The copy has to be made before the next line moves the string away.
                names.push_back(lm);
                sceneInfo.lmFullName.push_back(std::move(lm));
            }
    sceneInfo.fxFullName = Cell(table, sceneInfo.sceneFullName, "fxFullName");
    if (!sceneInfo.fxFullName.empty())
        names.push_back(sceneInfo.fxFullName);
    return sceneInfo;
}

// Gives an empty handle when there is no engine or no asset cache. If the template can't be
// created, the root is still returned, without tiles, so a valid handle does not prove that there
// is something to see.
Handle<GameObject> LevelScene::LoadScene(const SceneInfo& sceneInfo)
{
    Engine* engine = Engine::Current();
    if (!engine || !StageAssets::HasCache())
        return {};
    const bool lightmaps = !LevelSurroundings::NoLightmap();
    GameObject& root = engine->world().CreateObject(sceneInfo.sceneFullName);
    ResetToOrigin(root);
    auto makeTile = [&]() -> GameObject*
    {
        GameObject* tile = StageAssets::Create(sceneInfo.sceneFullName, false, nullptr);
        if (!tile)
            return nullptr;
        ResetToOrigin(*tile);
        tile->SetActive(true);
        return tile;
    };
    // The effect becomes a child of the tile, so it moves along when the road shifts that tile.
    auto addFx = [&](GameObject& tile)
    {
        if (sceneInfo.fxFullName.empty())
            return;
        if (GameObject* fx = StageAssets::Create(sceneInfo.fxFullName, true, nullptr))
        {
            ResetToOrigin(*fx);
            Utils::MakeParent(Handle<GameObject>(*fx), Handle<GameObject>(tile), true);
        }
    };
    if (GetMapType(level.mode) == MapType::Single)
    {
        if (GameObject* tile = makeTile())
        {
            // The lightmap is set up before the tile's meshes are combined; the endless branch
            // keeps the same order.
            if (lightmaps)
                LevelSurroundings::SetupLightmap(*tile);
            DoCombine(*tile);
            addFx(*tile);
            tile->transform().SetParent(&root.transform());
        }
    }
    else
    {
        StageAssets::Warmup(sceneInfo.sceneFullName, 3);
        if (GameObject* first = makeTile())
        {
            // The effect goes on before the tile is cloned. addFx is not called for the second
            // tile, which has to get its effect through the copy.
            addFx(*first);
            GameObject& second = engine->world().Instantiate(*first);
            // Places the second tile where the first one ends: the first covers z 0 to 40, the
            // second 40 to 80.
            second.transform().SetPosition({0, 0, ROAD_LENGTH});
            second.transform().SetRotation(Quaternion::identity());
            if (lightmaps)
            {
                LevelSurroundings::SetupLightmap(*first);
                LevelSurroundings::SetupLightmap(second);
            }
            DoCombine(*first);
            DoCombine(second);
            for (GameObject* tile : {first, &second})
            {
                tile->transform().SetParent(&root.transform());
                tile->transform().SetLocalScale(Vector3::one());
            }
        }
        // The next free place on the road. With tiles starting at 0 and 40 and a length of 40
        // each, that is 80. MoveEndlessRoad relies on this value.
        level.zOffset = ROAD_LENGTH * 2;
    }
    Utils::SetActiveSelf(Handle<GameObject>(root), true);
    // Both branches set the lightmap switch explicitly, so the result does not depend on what an
    // earlier scene left behind.
    if (!lightmaps)
    {
        LevelSurroundings::ClearLightmaps();
        RenderSwitches::SetLightmapOn(false);
    }
    else
    {
        // Keeps the order in which PrepareResOfScene found the lightmaps. The list may be empty,
        // and the switch is still turned on then.
        List<Text> lms = List<Text>::New();
        for (const std::string& lm : sceneInfo.lmFullName)
            lms.Add(Text(lm));
        LevelSurroundings::BindLightmaps(lms);
        RenderSwitches::SetLightmapOn(true);
    }
    // Quality level 0 gets the simple water, and every level above it the reflective one.
    const auto waterMode =
        QualitySettings::GetQualityLevel() > 0 ? IWater::WaterMode::Reflective : IWater::WaterMode::Simple;
    // The water sits at the top of a scene template, so a tile's direct children are looked at too:
    // under the root itself only the tiles stand.
    auto setWater = [waterMode](Transform& parent)
    {
        for (Transform* child : parent.children())
            if (child->gameObject().name == "water")
                if (IWater* water = child->gameObject().GetComponent<IWater>())
                    water->mode = waterMode;
    };
    setWater(root.transform());
    for (Transform* tile : root.transform().children())
        setWater(*tile);
    return Handle<GameObject>(root);
}

// PrepareLevelAssets reads this same handle to decide whether the scene's own assets have to be
// gathered.
void LevelScene::FreeScene()
{
    Utils::FreeAndNull(level.scene);
}

// Does nothing without a scene. The mode is not looked at, so it is up to the caller to use this
// for the endless road alone, after LoadScene has set the offset.
void LevelScene::MoveEndlessRoad(float b)
{
    GameObject* root = level.scene.Get();
    if (!root)
        return;
    Transform& t = root->transform();
    for (int32_t i = t.childCount() - 1; i >= 0; --i)
    {
        Transform* tile = t.GetChild(i);
        // A tile moves once its far end lies more than 3.5 behind b. For the tile at z 0, whose
        // end is at 40, b = 43.5 leaves it in place because 40 < 40 fails, while b = 44 moves it
        // because 40 < 40.5 holds.
        if (tile && tile->localPosition().z + ROAD_LENGTH < b - INVISIBLE_OFFSET)
        {
            tile->SetLocalPosition({0, 0, level.zOffset});
            // Advanced per moved tile, so two tiles that move in one call don't land on the same
            // spot: from an offset of 80 they take 80 and 120, and the offset ends at 160.
            level.zOffset += ROAD_LENGTH;
        }
    }
}

// Only what stands under the child named "combine" is merged; a tile without such a child is left
// as it is.
void LevelScene::DoCombine(GameObject& sceneObj)
{
    if (Transform* combine = Utils::Find(Handle<Transform>(sceneObj.transform()), "combine"))
        Utils::Combine(Handle<GameObject>(combine->gameObject()));
}

// The warrior's data must be set, since its star is read for the model effects. The two hand flags
// guard the weapon references: a flag that is set promises a weapon to dereference.
void LevelScene::PrepareResourceName(const WarriorData& warrior, std::vector<std::string>& names)
{
    LevelSurroundings::PrepareModelAssets(warrior.warriorName, names, true, false);
    LevelSurroundings::PrepareModelFxAssets(warrior.warriorName, warrior.data->star, names);
    LevelSurroundings::PrepareSkillAssets(warrior.warriorName, warrior.skill, names);
    if (warrior.hasLeftHandWeapon)
        LevelSurroundings::PrepareEquipAssets(warrior.leftHandWeapon->weaponName, names);
    if (warrior.hasRightHandWeapon)
        LevelSurroundings::PrepareEquipAssets(warrior.rightHandWeapon->weaponName, names);
}

// Adds the effect of every buff and debuff the skills name. The buff id, written as text, is the
// row key; a missing table or an empty cell adds nothing.
void LevelScene::prepareSkillBufRes(const List<Ref<SkillData>>& skills, std::vector<std::string>& assets)
{
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("skill_buff_res"));
    auto add = [&](int32_t buffId)
    {
        std::string fx = Cell(table, std::to_string(buffId), "fxFullName");
        // Searches the whole list, including names put there by other steps, so a buff shared by
        // two skills has its effect listed once.
        if (!fx.empty() && std::find(assets.begin(), assets.end(), fx) == assets.end())
            assets.push_back(std::move(fx));
    };
    for (const Ref<SkillData>& skill : skills)
    {
        for (int32_t id : skill->enbuffs)
            add(id);
        for (int32_t id : skill->debuffs)
            add(id);
    }
}

// Any rangeSpeed1 above zero marks the warrior as long-range, which selects one of the defaults
// below. The warrior's data must be set.
void LevelScene::PatchData(WarriorData& wd)
{
    PatchFightData(*wd.data, wd.rangeSpeed1 > 0);
    if (wd.mass == 0)
        wd.mass = 70;
}

// Zero means "not given" for these fields, so a zero that was intended can't be told apart and is
// replaced too. Values other than zero are kept.
void LevelScene::PatchFightData(FightData& fd, bool isLongRange)
{
    auto fill = [](float& member, float value)
    {
        if (member == 0)
            member = value;
    };
    // The total is taken from the warrior's own life rather than from a constant: life 500 with
    // total 0 gives 500, while a total of 800 stays 800.
    if (fd.totalLife == 0)
        fd.totalLife = fd.life;
    fill(fd.DEF_FACTOR, FightData::INI_DEF_FACTOR);
    fill(fd.DODGE_FACTOR, FightData::INI_DODGE_FACTOR);
    fill(fd.CRIT_FACTOR, FightData::INI_CRIT_FACTOR);
    fill(fd.minDefPercent, FightData::INI_MIN_DEF_PERCENT);
    fill(fd.maxDefPercent, FightData::INI_MAX_DEF_PERCENT);
    fill(fd.maxCritPercent, FightData::INI_MAX_CRIT_PERCENT);
    fill(fd.minHitPercent, FightData::INI_MIN_HIT_PERCENT);
    fill(fd.minDodgePercent, FightData::INI_MIN_DODGE_PERCENT);
    // The one default that depends on the kind of fighter, long-range or melee.
    fill(fd.qiDamFactor, isLongRange ? FightData::INI_QI_DAM_FACTOR_RANGE : FightData::INI_QI_DAM_FACTOR_MELEE);
    fill(fd.qiRoundFactor, FightData::INI_QI_ROUND_FACTOR);
    fill(fd.qiKillFactor, FightData::INI_QI_KILL_FACTOR);
    fill(fd.minCountryFactor, FightData::INI_MIN_COUNTRY_FACTOR);
    fill(fd.maxCountryFactor, FightData::INI_MAX_COUNTRY_FACTOR);
}
} // namespace zev
