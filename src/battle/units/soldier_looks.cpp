/*
 * Changes how a unit is drawn and what it carries: shaders and colours, render queue, light, hit
 * flash, weapons and attached effects. Materials are looked up again through the unit's handles on
 * each call, so a weapon swap needs no cache refreshed. Fields on the unit remember the current
 * look, queue, marker and weapon names, and calls compare against them to skip repeated work. The
 * flash and the effects outlast the call that starts them, so they hold handles or carry a
 * condition that ends them. Several paths do nothing while their StageAssets quality switch is
 * off.
 */
#include "battle/units/soldier_looks.h"

#include "battle/stage/fx_manager.h"
#include "battle/stage/special_fx.h"
#include "battle/stage/stage_assets.h"
#include "battle/stage/weapon_binder.h"
#include "battle/units/battle_field.h"
#include "battle/units/soldier.h"
#include "core/component_accessors.h"
#include "core/layer_manager.h"
#include "core/util/utils.h"
#include "engine/assets/asset.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/transform.h"
#include "gamedata/tables/res_table_container.h"

#include <array>
#include <string>

namespace zev
{
namespace
{
using LocalUtils::Utils;

struct LookRow
{
    const char* person;
    const char* weapon; ///< null: the weapons keep their shader
};

// SwitchShader indexes this by the numeric value of Soldier::ShaderType, so the rows must stay in
// the enum's order: Normal, Freeze, Hiding, Shine by the shaders they name. A new enumerator needs
// its row here, or the index runs past the array.
constexpr LookRow kLooks[] = {
    {"My/Mobile/Person", "My/Mobile/Weapon"},
    {"My/Mobile/PersonTinted", "My/Mobile/WeaponTinted"},
    {"My/Mobile/PersonAlpha", "My/Mobile/WeaponAlpha"},
    {"My/Mobile/PersonSilhouette", nullptr},
};

std::array<float, 4> Rgba(const Vector4& c)
{
    return {c.x, c.y, c.z, c.w};
}

// Gives null for a missing carrier and for one without a renderer, so callers may pass a handle's
// result unchecked. The material belongs to the renderer: use the pointer at once and don't keep
// it across frames.
Material* MaterialOn(const Transform* carrier)
{
    Renderer* renderer = carrier ? ComponentAccessors::GetRenderer(&carrier->gameObject()) : nullptr;
    return renderer ? &renderer->material() : nullptr;
}

void Shade(Material* material, std::string_view shaderName)
{
    if (!material)
        return;
    // The material stores only the name, so this lookup is what catches an unknown shader. In that
    // case the error is logged and the material keeps the shader it had.
    if (!Shader::Find(shaderName))
    {
        LogError("no shader " + std::string(shaderName));
        return;
    }
    material->shader = std::string(shaderName);
}

/// The materials the hit flash fades, as renderers: they may go while the flash runs.
std::vector<Handle<Renderer>> FlashRenderers(const Soldier& unit)
{
    std::vector<Handle<Renderer>> out;
    const auto add = [&out](const Transform* t)
    {
        if (Renderer* r = t ? ComponentAccessors::GetRenderer(&t->gameObject()) : nullptr)
            out.emplace_back(*r);
    };
    // A door has its visible parts as direct children of "door", and each one with a renderer
    // flashes. Without that child the list is empty, and the head and body carriers are not tried.
    if (unit.IsDoor())
    {
        Transform* door = unit.transform().Find("door");
        if (door)
            for (Transform* child : door->children())
                add(child);
        return out;
    }
    // Head and body flash only as a pair. PersonMaterials differs here: it returns whichever of
    // the two exists.
    if (unit.allMat)
        add(unit.allMat.Get());
    else if (unit.headMat && unit.bodyMat)
    {
        add(unit.headMat.Get());
        add(unit.bodyMat.Get());
    }
    return out;
}
} // namespace

std::vector<Material*> looks::PersonMaterials(const Soldier& unit)
{
    std::vector<Material*> out;
    const auto add = [&out](const Handle<Transform>& carrier)
    {
        if (Material* m = MaterialOn(carrier.Get()))
            out.push_back(m);
    };
    // The choice rests on the carrier, not on its material: a whole-body carrier without a
    // renderer gives an empty list and does not fall back to head and body.
    if (unit.allMat)
        add(unit.allMat);
    else
    {
        add(unit.headMat);
        add(unit.bodyMat);
    }
    return out;
}

std::vector<Material*> looks::WeaponMaterials(const Soldier& unit)
{
    std::vector<Material*> out;
    for (const Handle<WeaponBinder>& weapon : {unit.leftWeapon, unit.rightWeapon})
        if (WeaponBinder* binder = weapon.Get())
            if (Material* m = MaterialOn(&binder->transform()))
                out.push_back(m);
    return out;
}

void looks::SwitchShader(Soldier& unit, Soldier::ShaderType type)
{
    // The name test matches a substring, so variants such as "wujiang_bigboss_shuishen_2" are
    // exempt too. All three conditions return before nowShader changes, so the field never names a
    // look that was refused here.
    if (WarriorData::MeshInScene(unit.flag) || type == unit.nowShader ||
        unit.gameObject().name.find("wujiang_bigboss_shuishen") != std::string::npos)
        return;
    unit.nowShader = type;
    const LookRow& look = kLooks[static_cast<int32_t>(type)];
    SetPersonShader(unit, look.person);
    // With a null weapon shader the weapons stay as the previous look left them: after Hiding, a
    // switch to Shine keeps them on "My/Mobile/WeaponAlpha".
    if (look.weapon)
        SetWeaponShader(unit, look.weapon);
    const std::vector<Material*> person = PersonMaterials(unit);
    const std::vector<Material*> weapons = WeaponMaterials(unit);
    switch (type)
    {
    // Going back to normal swaps shaders only; colour entries written by earlier looks remain in
    // the materials.
    case Soldier::ShaderType::Normal:
        break;
    case Soldier::ShaderType::Freeze:
        for (Material* m : person)
            m->colors["_TintColor"] = Rgba(Soldier::FREEZE_COLOR);
        for (Material* m : weapons)
            m->colors["_TintColor"] = Rgba(Soldier::FREEZE_COLOR);
        break;
    case Soldier::ShaderType::Hiding:
        for (Material* m : person)
        {
            m->colors["_Color"] = Rgba(Soldier::HIDE_MAIN_COLOR);
            m->colors["_Emission"] = Rgba(Soldier::HIDE_EMISSION_BODY_COLOR);
        }
        for (Material* m : weapons)
        {
            m->colors["_COLOR"] = Rgba(Soldier::HIDE_MAIN_COLOR);
            m->colors["_Emission"] = Rgba(Soldier::HIDE_EMISSION_WEP_COLOR);
        }
        break;
    case Soldier::ShaderType::Shine:
        for (Material* m : person)
            m->colors["_TintColor"] = Rgba(Soldier::SHINE_COLOR);
        break;
    }
}

void looks::SetPersonShader(Soldier& unit, std::string_view shaderName)
{
    for (Material* m : PersonMaterials(unit))
        Shade(m, shaderName);
}

void looks::SetWeaponShader(Soldier& unit, std::string_view shaderName)
{
    for (Material* m : WeaponMaterials(unit))
        Shade(m, shaderName);
}

void looks::SetRenderQueue(Soldier& unit, int32_t queue)
{
    // Returning before renderQueue is written keeps the field equal to what was last applied. A
    // unit at 4000 that is asked for 2000 with the switch off still reads 4000, so the same
    // request goes through once the switch is on.
    if (WarriorData::MeshInScene(unit.flag) || queue == unit.renderQueue || !StageAssets::ActorRenderQueue())
        return;
    unit.renderQueue = queue;
    for (Material* m : PersonMaterials(unit))
        m->renderQueue = queue;
    for (Material* m : WeaponMaterials(unit))
        m->renderQueue = queue;
}

void looks::SetLocalIntensity(Soldier& unit, float factor)
{
    unit.localIntensity = factor;
    // The factor is already recorded on the unit, even if no material takes it. Here the material
    // decides: a whole-body carrier without a renderer falls through to head and body.
    Material* all = MaterialOn(unit.allMat.Get());
    if (all)
    {
        all->floats["_LocalIntensity"] = factor;
        return;
    }
    Material* head = MaterialOn(unit.headMat.Get());
    Material* body = MaterialOn(unit.bodyMat.Get());
    if (!head || !body)
        return;
    head->floats["_LocalIntensity"] = factor;
    body->floats["_LocalIntensity"] = factor;
}

void looks::PlayHitHighlightFX(Soldier& unit, float seconds)
{
    std::vector<Handle<Renderer>> renderers = FlashRenderers(unit);
    if (renderers.empty())
        return;
    for (const Handle<Renderer>& r : renderers)
        r->material().colors["_TintColor"] = Rgba(Soldier::HIT_COLOR);
    // The fade outlives this call, so it owns a copy of the handles, and a renderer destroyed
    // meanwhile reads null and is skipped. As t goes from 0 to 1 the factor goes from 1 to 0, for
    // example 0.25 at t = 0.75.
    auto fade = [renderers](float t)
    {
        for (const Handle<Renderer>& r : renderers)
            if (Renderer* live = r.Get())
                live->material().floats["_TintFactor"] = 1 - t;
    };
    unit.StartCoroutine(Utils::TimeLerp01(seconds, false, std::move(fade), true));
}

void looks::HintUseMainSkill(Soldier& unit, bool canUse)
{
    // With the effect switched off, a true canUse falls through to the last lines, which can lower
    // the flag but never raise it. A unit without the marker therefore stays unmarked, and a later
    // call with the switch on still starts it.
    if (canUse && StageAssets::FullQiFx())
    {
        if (unit.hintUseMainSkill)
            return;
        // Raised before the effect starts, because the effect's end condition reads it. It also
        // stays up when there is no effect to play, so repeated calls return early.
        unit.hintUseMainSkill = true;
        FXManager* fx = FXManager::instance();
        const std::string& name = SpecialFX::sf_name()[SpecialFX::sf_fullQi];
        if (!fx || name.empty()) // an empty cell of the special effects means the marker has no effect
            return;
        // Captures a handle because the effect may outlast the unit; a unit that is gone ends it
        // just as a lowered flag does.
        auto ended = [self = Handle<Soldier>(unit)] { return !self || !self->hintUseMainSkill; };
        fx->PlayLocal(name, &unit.transform(), std::move(ended), nullptr);
        return;
    }
    if (unit.hintUseMainSkill)
        unit.hintUseMainSkill = canUse;
}

void looks::PlayWin2(Soldier& unit)
{
    constexpr int32_t win2 = 12;
    unit.Play(win2, false, true);
    // Every unit plays the clip, but the effect is kept for the red camp and for bosses of the
    // other camps.
    if (unit.camp != CampType::Red && !unit.IsBoss())
        return;
    const std::string* fxName = unit.GetFxName(win2);
    FXManager* fx = FXManager::instance();
    if (fxName && !fxName->empty() && fx)
        fx->PlayLocal(*fxName, &unit.transform(), nullptr, nullptr);
}

void looks::BindWeapon(Soldier& unit, const std::string& leftName, const std::string& rightName)
{
    const auto equip =
        [&unit](const std::string& name, bool rightHand, Handle<WeaponBinder>& slot, std::string& slotName)
    {
        // An empty name means "leave this hand alone", not "disarm it". ChangeWeapon relies on
        // this to skip a hand.
        if (name.empty())
            return;
        // The old weapon goes and the slot is cleared before the new one is equipped, so a failed
        // equip leaves an empty slot, not a handle to the freed weapon.
        if (WeaponBinder* old = slot.Get())
            Utils::Free(ObjectHandle(old->gameObject()));
        slot = nullptr;
        const WeaponData wd{Text(name)};
        Component* c = StageAssets::EquipWeapon(unit.gameObject(), wd, rightHand, static_cast<int32_t>(unit.camp),
                                                !unit.isLongRange);
        slotName = name;
        auto* binder = dynamic_cast<WeaponBinder*>(c);
        if (!binder)
            return;
        slot = Handle<WeaponBinder>(*binder);
        binder->gameObject().SetLayer(LayerManager::GetWeaponLayerBy(unit.gameObject().layer()));
        RebindWeaponFx(*binder, name);
    };
    equip(leftName, false, unit.leftWeapon, unit.leftWeaponName);
    equip(rightName, true, unit.rightWeapon, unit.rightWeaponName);
}

void looks::ChangeWeapon(Soldier& unit, const std::string& leftName, const std::string& rightName)
{
    // An unchanged name is turned into an empty one, which BindWeapon skips. With "sword" in both
    // hands, a request for "sword" and "blade" rebuilds only the right hand.
    BindWeapon(unit, leftName == unit.leftWeaponName ? std::string() : leftName,
               rightName == unit.rightWeaponName ? std::string() : rightName);
}

void looks::RebindWeaponFx(WeaponBinder& weapon, const std::string& weaponName)
{
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("equip_mod"));
    const Text key(weaponName);
    const auto scale = [&](const char* column)
    { return table ? Utils::TryParse(table->Get(key, Text(column)), 1.0f) : 1.0f; };
    // Set ahead of the quality check, so the scale applies with weapon effects off as well. Each
    // axis falls back to 1 by itself when its cell does not parse.
    weapon.transform().SetLocalScale({scale("scaleX"), scale("scaleY"), scale("scaleZ")});
    if (!StageAssets::WeaponFx() || !table)
        return;
    const Text fxName = table->Get(key, Text("fxName"));
    FXManager* fx = FXManager::instance();
    if (fxName.IsNullOrEmpty() || !fx)
        return;
    // The condition reads the switch itself, so turning weapon effects off also ends those already
    // playing.
    fx->PlayLocal(
        fxName.view(), &weapon.transform(), [] { return !StageAssets::WeaponFx(); }, nullptr);
}

void looks::PlayFxOfCharacter(Soldier& unit)
{
    if (!StageAssets::StarFx() || !unit.oriFightData)
        return;
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("wujiangfx_zd"));
    // Rows are keyed by object name and star grade: "wujiang_guanyu" with 3 stars reads
    // "wujiang_guanyu_3". A grade without a row plays nothing.
    const Text key(unit.gameObject().name + "_" + std::to_string(unit.oriFightData->star));
    if (!table || table->GetRowAll(key).IsNull())
        return;
    FXManager* fx = FXManager::instance();
    if (!fx)
        return;
    const std::pair<const char*, const Handle<Transform>*> points[] = {{"head", &unit.top},
                                                                       {"chest", &unit.chest},
                                                                       {"shoulderL", &unit.leftShoulder},
                                                                       {"shoulderR", &unit.rightShoulder},
                                                                       {"waist", &unit.waist},
                                                                       {"forearmL", &unit.leftForearm},
                                                                       {"forearmR", &unit.rightForearm}};
    for (const auto& [column, point] : points)
    {
        const Text fxName = table->Get(key, Text(column));
        if (fxName.IsNullOrEmpty() || !point->Get())
            continue;
        fx->PlayLocalNoPreempt(fxName.view(), point->Get(), &HaltFxOfCharacter, nullptr);
    }
}

bool looks::HaltFxOfCharacter()
{
    return !StageAssets::StarFx();
}

void looks::ReloadSoldierFx(Soldier& unit, const WarriorData& wd)
{
    const auto name = [](bool has, const Ref<WeaponData>& w) { return has && w ? w->weaponName.str() : std::string(); };
    // Goes through BindWeapon, so a weapon is rebuilt even when its name is unchanged. A hand
    // whose flag is off or whose data is null yields an empty name and keeps what it holds.
    BindWeapon(unit, name(wd.hasLeftHandWeapon, wd.leftHandWeapon), name(wd.hasRightHandWeapon, wd.rightHandWeapon));
    PlayFxOfCharacter(unit);
}

void looks::ReloadSoldierFxForShow(Soldier& unit, const WarriorData& wd)
{
    const auto name = [](bool has, const Ref<WeaponData>& w) { return has && w ? w->weaponName.str() : std::string(); };
    const std::string& warrior = wd.warriorName.str();
    std::string left = name(wd.hasLeftHandWeapon, wd.leftHandWeapon);
    std::string right = name(wd.hasRightHandWeapon, wd.rightHandWeapon);
    // For these two the left name is dropped, so that hand keeps its weapon at any grade. The
    // right hand gets the fixed weapon at grade 1 and the one from the data otherwise.
    if (warrior == "wujiang_xiaoqiao" || warrior == "wujiang_zhugeliang")
    {
        left.clear();
        if (unit.grade == 1)
            right = warrior == "wujiang_xiaoqiao" ? "equip1_12_10b" : "equip1_11_12";
    }
    ChangeWeapon(unit, left, right);
    PlayFxOfCharacter(unit);
}

} // namespace zev
