/*
 * Turns rows of the game tables into lists of asset names, and later into assembled models. The
 * Prepare methods read cells by character, skill or weapon name and append what they find to the
 * caller's list. Once those names are cached, CreateModel3D, the Bind methods and EquipWeapon read
 * the same tables again to attach materials, animations and weapons. Both halves share the
 * look-ups in the unnamed namespace, so the assets listed and the assets used agree only when they
 * are asked with the same arguments. Effects also depend on the QualityManager switches at the
 * time of each call.
 */
#include "resources/model_wrapper.h"

#include "core/debuger.h"
#include "core/layer_manager.h"
#include "core/unit_delegate.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/transform.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/battle_units.h"
#include "resources/effect_hooks.h"
#include "resources/mat_binder.h"
#include "resources/object_cache.h"
#include "resources/quality_manager.h"
#include "resources/zev_asset_helper.h"

#include <array>
#include <string_view>

namespace zev
{
namespace
{
using Utils = LocalUtils::Utils;

// Callers hand over cells unchecked, because empty and repeated names are dropped behind this
// call.
void Add(std::vector<std::string>& list, const Text& name)
{
    ZevAssetHelper::ZevAddAsset(list, name);
}

Ref<IResTable> Table(std::string_view name)
{
    return ResTableContainer::GetTable(Text(name));
}

// A missing table gives a null Text, which is not the same as an empty cell: CreateModel3D uses
// the difference to report a missing material row.
Text Cell(std::string_view table, const Text& key, std::string_view column)
{
    const Ref<IResTable> tbl = Table(table);
    return tbl ? tbl->Get(key, Text(column)) : Text();
}

/// The row's cells and column names; false for a missing table or row.
bool Row(std::string_view table, const Text& key, List<Text>& cells, List<Text>& names)
{
    const Ref<IResTable> tbl = Table(table);
    // Both lists are created anew before the look-up, so a missing table leaves the caller with
    // empty lists and not with cells of an earlier row.
    cells = List<Text>::New();
    names = List<Text>::New();
    return tbl && tbl->GetRowAll(key, cells, names);
}

bool Contains(const Text& text, std::string_view part)
{
    return text.view().find(part) != std::string_view::npos;
}

bool TableExists(std::string_view name)
{
    // Loading comes first so that the root has its chance to exist before it is asked for.
    ResTableContainer::LoadTables();
    if (const auto& root = ResTableContainer::resRoot())
    {
        for (const Text& fileName : root->fileNames)
            if (fileName == name)
                return true;
        return false;
    }
    return Table(name) != nullptr; // without a kept root only a look-up can tell
}

// The names form alternatives: `all` wins when set, and head and body count only as a pair.
// PrepareResOfModel and CreateModel3D must keep this same precedence, or a model would need a
// material that was never listed.
struct Materials
{
    Text all;
    Text head;
    Text body;
};

Materials MaterialsOf(const Text& modelName, bool bUI3D)
{
    // The choice falls on a whole table, not a row. Once "actor_uimod" exists, a UI model without
    // a row there gets no materials, even if "actor_mod" has one.
    const std::string_view table = bUI3D && TableExists("actor_uimod") ? "actor_uimod" : "actor_mod";
    return {Cell(table, modelName, "allMatFullName"), Cell(table, modelName, "headMatFullName"),
            Cell(table, modelName, "bodyMatFullName")};
}

// Material tables are keyed by this model name, while "actor", "actor_res" and the sound tables
// are keyed by the character name. For example, "wujiang_guanyu" gives "mod_job1_guanyu".
Text ModelName(const Text& characterName)
{
    return ResTableFullNameWrapper::GetModFullName(characterName);
}

GameObject* FindNode(GameObject& root, std::string_view part)
{
    // The part may stand anywhere in the node's name, so "_head" finds "zf_head" without knowing
    // the model's prefix.
    Transform* node = Utils::Find(Handle<Transform>(root.transform()),
                                  [part](const std::string& name) { return name.find(part) != std::string::npos; });
    return node ? &node->gameObject() : nullptr;
}

void BindPart(GameObject& node, int32_t layer, const Text& material)
{
    node.SetLayer(layer);
    // With true the node shows the cached material itself and not a copy, so a change to that
    // material would show on every model using it. A node that already has a binder keeps its
    // first material.
    MatBinder::Decorate(node, material.view(), true);
}

Transform* Hand(GameObject& gb, bool isRightHand)
{
    return Utils::Find(Handle<Transform>(gb.transform()), isRightHand ? "PropR" : "PropL");
}

// An absent or unreadable number counts as 1, so that axis stays unscaled.
float ScaleCell(const Text& weapon, std::string_view column)
{
    return Utils::TryParse(Cell("equip_mod", weapon, column), 1.0f);
}
} // namespace

void ModelWrapper::PrepareResOfModel(const Text& characterName, std::vector<std::string>& list, bool withDefaultState,
                                     bool bUI3D)
{
    const Text modelName = ModelName(characterName);
    Add(list, modelName);
    const Materials materials = MaterialsOf(modelName, bUI3D);
    // A head without a body, or the reverse, lists nothing, because CreateModel3D would not bind
    // it either.
    if (!materials.all.IsNullOrEmpty())
    {
        Add(list, materials.all);
    }
    else if (!materials.head.IsNullOrEmpty() && !materials.body.IsNullOrEmpty())
    {
        Add(list, materials.head);
        Add(list, materials.body);
    }

    if (withDefaultState)
    {
        const Text job = Cell("actor", characterName, "job");
        // These two jobs use a fixed set of names and read neither the state table nor
        // "actor_res". For "job60" the list gets "job60_hit1" and so on, plus one effect common to
        // both jobs.
        if (job == "job60" || job == "job61")
        {
            const std::string j = job.str();
            for (const char* suffix : {"_hit1", "_hit3", "_die1", "_hit1_a", "_hit2_a", "_hit3_a"})
                Add(list, Text(j + suffix));
            Add(list, Text("fx_scene_zc_new_shashi_hit"));
        }
        else
        {
            // A cell of several clips (a random pick or a sequence) needs each of them.
            List<Text> clips;
            for (const Text& action : ResTableFullNameWrapper::GetResFullNamesFromStateTbl(job, ResType::Action))
            {
                ResTableFullNameWrapper::ParseActionFullName(action, clips);
                for (const Text& clip : clips)
                    Add(list, clip);
            }
            // The first four "actor_res" columns stand in for the effects of state columns 0, 1, 2 and 16.
            std::array<bool, 4> overridden{};
            List<Text> cells;
            List<Text> names;
            if (Row("actor_res", characterName, cells, names))
                for (std::size_t i = 0; i < cells.Count(); ++i)
                {
                    // Cells from the fifth on are still listed below, but they replace no state
                    // effect.
                    if (i < overridden.size() && !cells[i].IsNullOrEmpty())
                        overridden[i] = true;
                    Add(list, cells[i]);
                }
            // Entry k is the state column that "actor_res" column k replaces. A value in column 3
            // sets overridden[3], and stateColumns[3] is 16, so effects[16] is left out.
            constexpr std::array<std::size_t, 4> stateColumns{0, 1, 2, 16};
            // The skip test compares list positions with state columns, so this list must not be
            // filtered or reordered before the loop.
            const List<Text> effects = ResTableFullNameWrapper::GetResFullNamesFromStateTbl(job, ResType::Fx);
            for (std::size_t i = 0; i < effects.Count(); ++i)
            {
                bool skip = false;
                for (std::size_t k = 0; k < stateColumns.size(); ++k)
                    skip = skip || (overridden[k] && stateColumns[k] == i);
                if (!skip)
                    Add(list, effects[i]);
            }
        }
    }

    // This runs for every job, with or without the default state. Other columns of these rows,
    // such as notes, are kept out by the test on the column name.
    for (const char* table : {"sound_state", "dub_res"})
    {
        List<Text> cells;
        List<Text> names;
        if (Row(table, characterName, cells, names))
            for (std::size_t i = 0; i < cells.Count(); ++i)
                if (Contains(names[i], "FullName"))
                    Add(list, cells[i]);
    }
}

void ModelWrapper::PrepareResOfFxOfModel(const Text& characterName, int32_t star, std::vector<std::string>& list)
{
    if (!QualityManager::StarFx())
        return;
    List<Text> cells;
    List<Text> names;
    // The key joins name and star: star 5 of "wujiang_guanyu" reads the row "wujiang_guanyu_5". A
    // character without such a row simply has no star effects.
    if (!Row("wujiangfx_zd", Text(characterName.str() + "_" + std::to_string(star)), cells, names))
        return;
    // The index is compared before it is lowered, so three cells are visited as 2, 1, 0 and an
    // empty row is not entered. The unsigned index never serves as a negative one.
    for (std::size_t i = cells.Count(); i-- > 0;)
        Add(list, cells[i]);
}

void ModelWrapper::PrepareResOfSkill(const Text& characterName, const List<Ref<SkillData>>& skill,
                                     std::vector<std::string>& list)
{
    const Text job = Cell("actor", characterName, "job");
    for (const Ref<SkillData>& data : skill)
    {
        if (!data)
            continue;
        // Skill rows depend on the job as well: "none" for "job1" is looked up as
        // "skill_job1_none".
        const Text skillName = ResTableFullNameWrapper::GetSkillFullName(job, data->name);
        List<Text> cells;
        List<Text> names;
        if (Row("skill_res", skillName, cells, names))
        {
            // Leaving off the first letter lets "ctionFull" match both "ActionFull" and
            // "actionFull" in a column name.
            for (std::size_t i = 0; i < cells.Count(); ++i)
                if (Contains(names[i], "ctionFull") || Contains(names[i], "FullName"))
                    Add(list, cells[i]);
        }
        else
        {
            // A missing row is reported but does not end the work: the skill's weapons and the
            // remaining skills are still listed.
            Debuger::Log("no row find with key name " + skillName.str() + " in skill_res tbl", LogLevel::Error);
        }
        if (!data->leftWeaponName.IsNullOrEmpty())
            PrepareResOfEquip(data->leftWeaponName, list);
        if (!data->rightWeaponName.IsNullOrEmpty())
            PrepareResOfEquip(data->rightWeaponName, list);
    }
}

void ModelWrapper::PrepareResOfEquip(const Text& equipFullName, std::vector<std::string>& list)
{
    List<Text> cells;
    List<Text> names;
    if (!Row("equip_mod", equipFullName, cells, names))
        return;
    for (std::size_t i = cells.Count(); i-- > 0;)
    {
        if (!Contains(names[i], "Name"))
            continue;
        // Only the effect column depends on the quality level; the weapon's other names are needed
        // at any level.
        if (names[i] == "fxName" && !QualityManager::WeaponFx())
            continue;
        Add(list, cells[i]);
    }
}

void ModelWrapper::PrepareResOfBuff(std::vector<std::string>& list)
{
    // The keys run from "0" to "51". A row with a higher number is not listed unless this bound
    // grows with the table, while a gap within the range only yields an empty name.
    for (int32_t i = 0; i < 52; ++i)
        Add(list, Cell("skill_buff_res", Text(std::to_string(i)), "fxFullName"));
}

void ModelWrapper::PrepareSpecialRes(std::vector<std::string>& resNames)
{
    for (const char* name : {"sh_aim", "sh_banyuan", "sh_juxing", "sh_sanxing90", "sh_yuan", "sh_zhixian"})
        resNames.emplace_back(name);
    auto names = List<Text>::New();
    // The hook appends to the list it is given, so the list has to exist before the call.
    UnitDelegate::addSpecialFxNames(names);
    for (const Text& name : names)
        if (!name.IsNullOrEmpty()) // an empty cell of the special effects names no effect
            resNames.push_back(name.str());
}

GameObject* ModelWrapper::CreateModel3D(const Text& characterName, int32_t camp, bool b3dUI)
{
    ObjectCache* cache = ObjectCache::instance();
    const Text modelName = ModelName(characterName);
    // The object has to be in the cache already; nothing is loaded here on demand.
    GameObject* model = cache ? cache->CreateObject(modelName.view(), true) : nullptr;
    if (!model)
        return nullptr;
    // b3dUI must have the value that was given to PrepareResOfModel, otherwise a material may be
    // looked for that was not listed.
    const Materials materials = MaterialsOf(modelName, b3dUI);
    const int32_t layer = LayerManager::GetBodyLayer(camp);
    if (!materials.all.IsNullOrEmpty())
    {
        GameObject* node = FindNode(*model, "_all");
        // A model without an "_all" node takes the material on its root.
        BindPart(node ? *node : *model, layer, materials.all);
    }
    else if (!materials.head.IsNullOrEmpty() && !materials.body.IsNullOrEmpty())
    {
        // A model without one of the parts gets nothing bound for that part.
        GameObject* head = FindNode(*model, "_head");
        GameObject* body = FindNode(*model, "_body");
        if (head)
            BindPart(*head, layer, materials.head);
        else
            LogWarning("ModelWrapper: " + model->name + " has no \"_head\" node for " + materials.head.str());
        if (body)
            BindPart(*body, layer, materials.body);
        else
            LogWarning("ModelWrapper: " + model->name + " has no \"_body\" node for " + materials.body.str());
    }
    else if (materials.all.IsNull() && materials.head.IsNull() && materials.body.IsNull())
    {
        // Three null names mean that no row was found. A row with a head alone does not come here:
        // the model stays unbound without a message. In both cases BindPart is not reached, so the
        // camp's layer is not set here either.
        LogWarning("ModelWrapper: no material row for " + modelName.str());
    }
    return model;
}

Component* ModelWrapper::BindAni(GameObject& gb, int32_t id, const Text& actionName, float fadeLength)
{
    Component* animation = UnitDelegate::decorateAnimation(gb);
    // The component is put in place first, then the action is bound. The first empty Text is the
    // effect, which BindState fills.
    UnitDelegate::bindAniAndFx(gb, id, actionName, fadeLength, Text(), Text());
    return animation;
}

Component* ModelWrapper::BindState(GameObject& gb, int32_t id, const Text& characterName, const Text& stateName,
                                   float fadeLength)
{
    // States belong to the job, so characters of one job share them: "stand" of a "job1" character
    // gives "act_job1_0" with "fx_job1_0".
    const Text job = Cell("actor", characterName, "job");
    const Text action = ResTableFullNameWrapper::GetResFullNameFromStateTbl(job, stateName, ResType::Action);
    const Text effect = ResTableFullNameWrapper::GetResFullNameFromStateTbl(job, stateName, ResType::Fx);
    Component* animation = UnitDelegate::decorateAnimation(gb);
    UnitDelegate::bindAniAndFx(gb, id, action, fadeLength, effect, Text());
    return animation;
}

// This overload applies neither the scale nor the effect of the weapon's row.
Component* ModelWrapper::EquipWeapon(GameObject& gb, const Text& wepFullName, bool isRightHand)
{
    Transform* hand = Hand(gb, isRightHand);
    if (!hand)
    {
        LogWarning("ModelWrapper: " + gb.name + " has no " + (isRightHand ? "PropR" : "PropL") + " hand");
        return nullptr;
    }
    return UnitDelegate::decorateWeapon(*hand, wepFullName, 0);
}

Component* ModelWrapper::EquipWeapon(GameObject& gb, const WeaponData& wepData, bool isRightHand, int32_t camp,
                                     bool withColldier)
{
    Transform* hand = Hand(gb, isRightHand);
    if (!hand)
    {
        LogWarning("ModelWrapper: " + gb.name + " has no " + (isRightHand ? "PropR" : "PropL") + " hand");
        return nullptr;
    }
    Component* binder = UnitDelegate::decorateWeaponData(*hand, wepData.weaponName, camp, withColldier);
    // Without a binder there is no transform to scale or to carry the effect.
    if (!binder)
        return nullptr;
    const Text& weapon = wepData.weaponName;
    binder->transform().SetLocalScale(
        {ScaleCell(weapon, "scaleX"), ScaleCell(weapon, "scaleY"), ScaleCell(weapon, "scaleZ")});
    const Text fxName = Cell("equip_mod", weapon, "fxName");
    if (QualityManager::WeaponFx() && !fxName.IsNullOrEmpty())
    {
        // The switch is read anew at each call and not captured, so an effect already playing can
        // end when weapon effects are turned off later.
        auto halt = [] { return !QualityManager::WeaponFx(); };
        EffectHooks::playLocalFx(fxName, Handle<Transform>(binder->transform()), nullptr, halt, nullptr);
    }
    return binder;
}
} // namespace zev
