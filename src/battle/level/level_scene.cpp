#include "battle/level/level_behaviour.h"
#include "battle/stage/render_switches.h"
#include "battle/stage/i_water.h"
#include "core/util/utils.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/quality_settings.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/battle.h"
#include "resources/lightmap_wrapper.h"
#include "resources/model_wrapper.h"
#include "resources/object_cache.h"
#include "resources/quality_manager.h"

#include <algorithm>

namespace zev
{
namespace
{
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
} // namespace

LevelBehaviour::SceneInfo LevelBehaviour::PrepareResOfScene(const LevelInfo& level,
                                                            std::vector<std::string>& names) const
{
    SceneInfo info_;
    info_.sceneFullName = ResTableFullNameWrapper::GetSceneFullName(level.map->name).str();
    names.push_back(info_.sceneFullName);
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("scene"));
    if (!QualityManager::NoLightmap())
        for (const char* column : {"lightmap1FullName", "lightmap2FullName"})
            if (std::string lm = Cell(table, info_.sceneFullName, column); !lm.empty())
            {
                names.push_back(lm);
                info_.lmFullName.push_back(std::move(lm));
            }
    info_.fxFullName = Cell(table, info_.sceneFullName, "fxFullName");
    if (!info_.fxFullName.empty())
        names.push_back(info_.fxFullName);
    return info_;
}

Handle<GameObject> LevelBehaviour::LoadScene(const SceneInfo& sceneInfo)
{
    Engine* engine = Engine::Current();
    ObjectCache* cache = ObjectCache::instance();
    if (!engine || !cache)
        return {};
    const bool lightmaps = !QualityManager::NoLightmap();
    GameObject& root = engine->world().CreateObject(sceneInfo.sceneFullName);
    ResetToOrigin(root);
    auto makeTile = [&]() -> GameObject*
    {
        GameObject* tile = cache->CreateObject(sceneInfo.sceneFullName, false, nullptr);
        if (!tile)
            return nullptr;
        ResetToOrigin(*tile);
        tile->SetActive(true);
        return tile;
    };
    auto addFx = [&](GameObject& tile)
    {
        if (sceneInfo.fxFullName.empty())
            return;
        if (GameObject* fx = cache->CreateObject(sceneInfo.fxFullName, true, nullptr))
        {
            ResetToOrigin(*fx);
            Utils::MakeParent(Handle<GameObject>(*fx), Handle<GameObject>(tile), true);
        }
    };
    if (GetMapType(mode) == MapType::Single)
    {
        if (GameObject* tile = makeTile())
        {
            if (lightmaps)
                LightmapWrapper::SetupLightmap(*tile);
            DoCombine(*tile);
            addFx(*tile);
            tile->transform().SetParent(&root.transform());
        }
    }
    else
    {
        cache->WarmupObject(sceneInfo.sceneFullName, 3);
        if (GameObject* first = makeTile())
        {
            addFx(*first);
            GameObject& second = engine->world().Instantiate(*first);
            second.transform().SetPosition({0, 0, ROAD_LENGTH});
            second.transform().SetRotation(Quaternion::identity());
            if (lightmaps)
            {
                LightmapWrapper::SetupLightmap(*first);
                LightmapWrapper::SetupLightmap(second);
            }
            DoCombine(*first);
            DoCombine(second);
            for (GameObject* tile : {first, &second})
            {
                tile->transform().SetParent(&root.transform());
                tile->transform().SetLocalScale(Vector3::one());
            }
        }
        zOffset = ROAD_LENGTH * 2;
    }
    Utils::SetActiveSelf(Handle<GameObject>(root), true);
    if (!lightmaps)
    {
        LightmapWrapper::Clear();
        RenderSwitches::SetLightmapOn(false);
    }
    else
    {
        List<Text> lms = List<Text>::New();
        for (const std::string& lm : sceneInfo.lmFullName)
            lms.Add(Text(lm));
        LightmapWrapper::Bind(lms);
        RenderSwitches::SetLightmapOn(true);
    }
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

void LevelBehaviour::DoCombine(GameObject& sceneObj)
{
    if (Transform* combine = Utils::Find(Handle<Transform>(sceneObj.transform()), "combine"))
        Utils::Combine(Handle<GameObject>(combine->gameObject()));
}

void LevelBehaviour::PrepareResourceName(const WarriorData& warrior, std::vector<std::string>& names)
{
    ModelWrapper::PrepareResOfModel(warrior.warriorName, names, true, false);
    ModelWrapper::PrepareResOfFxOfModel(warrior.warriorName, warrior.data->star, names);
    ModelWrapper::PrepareResOfSkill(warrior.warriorName, warrior.skill, names);
    if (warrior.hasLeftHandWeapon)
        ModelWrapper::PrepareResOfEquip(warrior.leftHandWeapon->weaponName, names);
    if (warrior.hasRightHandWeapon)
        ModelWrapper::PrepareResOfEquip(warrior.rightHandWeapon->weaponName, names);
}

void LevelBehaviour::prepareSkillBufRes(const List<Ref<SkillData>>& skills, std::vector<std::string>& assets)
{
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("skill_buff_res"));
    auto add = [&](int32_t buffId)
    {
        std::string fx = Cell(table, std::to_string(buffId), "fxFullName");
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

void LevelBehaviour::PatchData(WarriorData& wd)
{
    PatchFightData(*wd.data, wd.rangeSpeed1 > 0);
    if (wd.mass == 0)
        wd.mass = 70;
}

void LevelBehaviour::PatchFightData(FightData& fd, bool isLongRange)
{
    auto fill = [](float& member, float value)
    {
        if (member == 0)
            member = value;
    };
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
    fill(fd.qiDamFactor, isLongRange ? FightData::INI_QI_DAM_FACTOR_RANGE : FightData::INI_QI_DAM_FACTOR_MELEE);
    fill(fd.qiRoundFactor, FightData::INI_QI_ROUND_FACTOR);
    fill(fd.qiKillFactor, FightData::INI_QI_KILL_FACTOR);
    fill(fd.minCountryFactor, FightData::INI_MIN_COUNTRY_FACTOR);
    fill(fd.maxCountryFactor, FightData::INI_MAX_COUNTRY_FACTOR);
}
} // namespace zev
