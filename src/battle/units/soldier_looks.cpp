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

Material* MaterialOn(const Transform* carrier)
{
    Renderer* renderer = carrier ? ComponentAccessors::GetRenderer(&carrier->gameObject()) : nullptr;
    return renderer ? &renderer->material() : nullptr;
}

void Shade(Material* material, std::string_view shaderName)
{
    if (!material)
        return;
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
    if (unit.IsDoor())
    {
        Transform* door = unit.transform().Find("door");
        if (door)
            for (Transform* child : door->children())
                add(child);
        return out;
    }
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

std::vector<Material*> Soldier::PersonMaterials() const
{
    std::vector<Material*> out;
    const auto add = [&out](const Handle<Transform>& carrier)
    {
        if (Material* m = MaterialOn(carrier.Get()))
            out.push_back(m);
    };
    if (allMat)
        add(allMat);
    else
    {
        add(headMat);
        add(bodyMat);
    }
    return out;
}

std::vector<Material*> Soldier::WeaponMaterials() const
{
    std::vector<Material*> out;
    for (const Handle<WeaponBinder>& weapon : {leftWeapon, rightWeapon})
        if (WeaponBinder* binder = weapon.Get())
            if (Material* m = MaterialOn(&binder->transform()))
                out.push_back(m);
    return out;
}

void Soldier::SwitchShader(ShaderType type)
{
    if (WarriorData::MeshInScene(flag) || type == nowShader ||
        gameObject().name.find("wujiang_bigboss_shuishen") != std::string::npos)
        return;
    nowShader = type;
    const LookRow& look = kLooks[static_cast<int32_t>(type)];
    SetPersonShader(look.person);
    if (look.weapon)
        SetWeaponShader(look.weapon);
    const std::vector<Material*> person = PersonMaterials();
    const std::vector<Material*> weapons = WeaponMaterials();
    switch (type)
    {
    case ShaderType::Normal:
        break;
    case ShaderType::Freeze:
        for (Material* m : person)
            m->colors["_TintColor"] = Rgba(FREEZE_COLOR);
        for (Material* m : weapons)
            m->colors["_TintColor"] = Rgba(FREEZE_COLOR);
        break;
    case ShaderType::Hiding:
        for (Material* m : person)
        {
            m->colors["_Color"] = Rgba(HIDE_MAIN_COLOR);
            m->colors["_Emission"] = Rgba(HIDE_EMISSION_BODY_COLOR);
        }
        for (Material* m : weapons)
        {
            m->colors["_COLOR"] = Rgba(HIDE_MAIN_COLOR);
            m->colors["_Emission"] = Rgba(HIDE_EMISSION_WEP_COLOR);
        }
        break;
    case ShaderType::Shine:
        for (Material* m : person)
            m->colors["_TintColor"] = Rgba(SHINE_COLOR);
        break;
    }
}

void Soldier::SetPersonShader(std::string_view shaderName)
{
    for (Material* m : PersonMaterials())
        Shade(m, shaderName);
}

void Soldier::SetWeaponShader(std::string_view shaderName)
{
    for (Material* m : WeaponMaterials())
        Shade(m, shaderName);
}

void Soldier::SetRenderQueue(int32_t queue)
{
    if (WarriorData::MeshInScene(flag) || queue == renderQueue || !StageAssets::ActorRenderQueue())
        return;
    renderQueue = queue;
    for (Material* m : PersonMaterials())
        m->renderQueue = queue;
    for (Material* m : WeaponMaterials())
        m->renderQueue = queue;
}

void Soldier::SetLocalIntensity(float factor)
{
    localIntensity = factor;
    Material* all = MaterialOn(allMat.Get());
    if (all)
    {
        all->floats["_LocalIntensity"] = factor;
        return;
    }
    Material* head = MaterialOn(headMat.Get());
    Material* body = MaterialOn(bodyMat.Get());
    if (!head || !body)
        return;
    head->floats["_LocalIntensity"] = factor;
    body->floats["_LocalIntensity"] = factor;
}

void Soldier::PlayHitHighlightFX(float seconds)
{
    std::vector<Handle<Renderer>> renderers = FlashRenderers(*this);
    if (renderers.empty())
        return;
    for (const Handle<Renderer>& r : renderers)
        r->material().colors["_TintColor"] = Rgba(HIT_COLOR);
    auto fade = [renderers](float t)
    {
        for (const Handle<Renderer>& r : renderers)
            if (Renderer* live = r.Get())
                live->material().floats["_TintFactor"] = 1 - t;
    };
    StartCoroutine(Utils::TimeLerp01(seconds, false, std::move(fade), true));
}

void Soldier::HintUseMainSkill(bool canUse)
{
    if (canUse && StageAssets::FullQiFx())
    {
        if (hintUseMainSkill)
            return;
        hintUseMainSkill = true;
        FXManager* fx = FXManager::instance();
        const std::string& name = SpecialFX::sf_name()[SpecialFX::sf_fullQi];
        if (!fx || name.empty()) // an empty cell of the special effects means the marker has no effect
            return;
        auto ended = [self = Handle<Soldier>(*this)] { return !self || !self->hintUseMainSkill; };
        fx->PlayLocal(name, &transform(), std::move(ended), nullptr);
        return;
    }
    if (hintUseMainSkill)
        hintUseMainSkill = canUse;
}

void Soldier::PlayWin2()
{
    constexpr int32_t win2 = 12;
    Play(win2, false, true);
    if (camp != CampType::Red && !IsBoss())
        return;
    const std::string* fxName = GetFxName(win2);
    FXManager* fx = FXManager::instance();
    if (fxName && !fxName->empty() && fx)
        fx->PlayLocal(*fxName, &transform(), nullptr, nullptr);
}

void Soldier::BindWeapon(const std::string& leftName, const std::string& rightName)
{
    const auto equip =
        [this](const std::string& name, bool rightHand, Handle<WeaponBinder>& slot, std::string& slotName)
    {
        if (name.empty())
            return;
        if (WeaponBinder* old = slot.Get())
            Utils::Free(ObjectHandle(old->gameObject()));
        slot = nullptr;
        const WeaponData wd{Text(name)};
        Component* c = StageAssets::EquipWeapon(gameObject(), wd, rightHand, static_cast<int32_t>(camp), !isLongRange);
        slotName = name;
        auto* binder = dynamic_cast<WeaponBinder*>(c);
        if (!binder)
            return;
        slot = Handle<WeaponBinder>(*binder);
        binder->gameObject().SetLayer(LayerManager::GetWeaponLayerBy(gameObject().layer()));
        RebindWeaponFx(*binder, name);
    };
    equip(leftName, false, leftWeapon, leftWeaponName);
    equip(rightName, true, rightWeapon, rightWeaponName);
}

void Soldier::ChangeWeapon(const std::string& leftName, const std::string& rightName)
{
    BindWeapon(leftName == leftWeaponName ? std::string() : leftName,
               rightName == rightWeaponName ? std::string() : rightName);
}

void Soldier::RebindWeaponFx(WeaponBinder& weapon, const std::string& weaponName)
{
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("equip_mod"));
    const Text key(weaponName);
    const auto scale = [&](const char* column)
    { return table ? Utils::TryParse(table->Get(key, Text(column)), 1.0f) : 1.0f; };
    weapon.transform().SetLocalScale({scale("scaleX"), scale("scaleY"), scale("scaleZ")});
    if (!StageAssets::WeaponFx() || !table)
        return;
    const Text fxName = table->Get(key, Text("fxName"));
    FXManager* fx = FXManager::instance();
    if (fxName.IsNullOrEmpty() || !fx)
        return;
    fx->PlayLocal(
        fxName.view(), &weapon.transform(), [] { return !StageAssets::WeaponFx(); }, nullptr);
}

void Soldier::PlayFxOfCharacter()
{
    if (!StageAssets::StarFx() || !oriFightData)
        return;
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("wujiangfx_zd"));
    const Text key(gameObject().name + "_" + std::to_string(oriFightData->star));
    if (!table || table->GetRowAll(key).IsNull())
        return;
    FXManager* fx = FXManager::instance();
    if (!fx)
        return;
    const std::pair<const char*, const Handle<Transform>*> points[] = {
        {"head", &top},    {"chest", &chest},          {"shoulderL", &leftShoulder}, {"shoulderR", &rightShoulder},
        {"waist", &waist}, {"forearmL", &leftForearm}, {"forearmR", &rightForearm}};
    for (const auto& [column, point] : points)
    {
        const Text fxName = table->Get(key, Text(column));
        if (fxName.IsNullOrEmpty() || !point->Get())
            continue;
        fx->PlayLocalNoPreempt(fxName.view(), point->Get(), &Soldier::HaltFxOfCharacter, nullptr);
    }
}

bool Soldier::HaltFxOfCharacter()
{
    return !StageAssets::StarFx();
}

void Soldier::ReloadSoldierFx(const WarriorData& wd)
{
    const auto name = [](bool has, const Ref<WeaponData>& w) { return has && w ? w->weaponName.str() : std::string(); };
    BindWeapon(name(wd.hasLeftHandWeapon, wd.leftHandWeapon), name(wd.hasRightHandWeapon, wd.rightHandWeapon));
    PlayFxOfCharacter();
}

void Soldier::ReloadSoldierFxForShow(const WarriorData& wd)
{
    const auto name = [](bool has, const Ref<WeaponData>& w) { return has && w ? w->weaponName.str() : std::string(); };
    const std::string& warrior = wd.warriorName.str();
    std::string left = name(wd.hasLeftHandWeapon, wd.leftHandWeapon);
    std::string right = name(wd.hasRightHandWeapon, wd.rightHandWeapon);
    if (warrior == "wujiang_xiaoqiao" || warrior == "wujiang_zhugeliang")
    {
        left.clear();
        if (grade == 1)
            right = warrior == "wujiang_xiaoqiao" ? "equip1_12_10b" : "equip1_11_12";
    }
    ChangeWeapon(left, right);
    PlayFxOfCharacter();
}

} // namespace zev
