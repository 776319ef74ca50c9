/*
 * Rates how far the player's generals from a lost battle are developed and shows the ratings as
 * bars and percentages. Awake takes the logo and entry handles from the object list, so it has to
 * run before ZevBindValue, which collects the fighters in wuJiangs, stores the layout and fills
 * the entries. The rating methods hand Share a per-general sum and its maximum, and ZevBindObject
 * clamps and displays the result. The logo turn runs apart from this, as a routine started by
 * ZevLoseEffect.
 */
#include "battle/view/end/zev_battleend_lose_window.h"

#include "api/facade.h"
#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "core/anim/my_tween.h"
#include "engine/base/rounding.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "gamedata/tables/general_tables.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "ui/template_containers.h"

#include <algorithm>
#include <string>

namespace zev
{
namespace
{
// Null without a facade, so callers check the result before reading a threshold.
Ref<ZevSysInfo> Rules()
{
    const ZevHttpWrapper* facade = kit::Facade();
    return facade ? facade->ZevSysInfo() : nullptr;
}
} // namespace

void ZevBattleendLoseWindow::Awake()
{
    const ObjectListContainer* entries = gameObject().GetComponent<ObjectListContainer>();
    if (!entries)
        return;
    if (!entries->pars.empty())
        logo = entries->pars[0];
    // Slot order follows the object list from index 1 on, since index 0 is the logo. A shorter
    // list leaves the later handles empty, and ZevBindObject passes over those.
    Handle<GameObject>* slots[] = {&goLevelUp, &goEquipUp, &goWeaponUp, &goStarUp, &goSkillUp, &goFightSoul};
    for (size_t i = 0; i < std::size(slots); ++i)
        if (i + 1 < entries->pars.size())
            *slots[i] = entries->pars[i + 1];
}

void ZevBattleendLoseWindow::ZevLoseEffect()
{
    if (gameObject().activeInHierarchy() && enabled())
        StartRoutine("LogoTurn", LogoTurn(Handle<ZevBattleendLoseWindow>(*this)));
}

// Static and given a handle, because the panel may be destroyed between two frames of the routine.
// The logo handle is copied up front so that the final reset needs no panel.
Routine ZevBattleendLoseWindow::LogoTurn(Handle<ZevBattleendLoseWindow> self)
{
    using LocalUtils::Animations::MyTween;
    const Handle<GameObject> logo = self->logo;
    for (const auto& [from, to] : {std::pair{0.0f, 90.0f}, {90.0f, 0.0f}, {0.0f, 90.0f}, {90.0f, 0.0f}})
    {
        const float start = Time::realTime();
        float t = 0;
        // Once the panel is gone or disabled, the remaining phases fall through without waiting,
        // straight to the reset.
        while (self && self->enabled() && t < 1)
        {
            // The cap keeps a late frame from turning the logo past the end angle, and reaching 1
            // ends the phase.
            t = std::min((Time::realTime() - start) / LogoPhaseSec, 1.0f);
            if (GameObject* turned = logo.Get())
                turned->transform().SetLocalEulerAngles(
                    Vector3(0, MyTween::Tween(MyTween::TweenType::EaseInQuint, from, to, t), 0));
            co_await NextFrame();
        }
    }
    // Ended early or not, the logo faces the player again.
    if (GameObject* turned = logo.Get())
        turned->transform().SetLocalEulerAngles(Vector3(0, 0, 0));
}

// Level 0 stands for missing player data; used as a divisor it makes Share return 0.
int32_t ZevBattleendLoseWindow::ZevPlayerLevel() const
{
    const ZevHttpWrapper* facade = kit::Facade();
    const Ref<ZevPlayerInfo> player = facade ? facade->ZevPlayerInfo() : nullptr;
    return player ? player->Level : 0;
}

void ZevBattleendLoseWindow::ZevBindValue(const List<Ref<ZevHurtRecord>>& hurtRecords, bool twoLine)
{
    if (Transform* button = transform().Find("btns/ToStrong"))
    {
        toStrongBtn = Handle<GameObject>(button->gameObject());
        const GenSDKHelper* sdk = GenSDKHelper::instance();
        if (sdk && sdk->IsPlatformSubmit())
            button->gameObject().SetActive(false);
    }
    // One defeat advises on its own generals: a screen object shown again must not blend in earlier ones.
    wuJiangs = List<Ref<WuJiangBase>>::New();
    // The fighters and TwoLine must both be in place before ZevBindUpgrade, which rates the former
    // and positions entries by the latter.
    ZevSetWuJiangs(hurtRecords);
    TwoLine = twoLine;
    ZevBindUpgrade();
}

void ZevBattleendLoseWindow::ZevSetWuJiangs(const List<Ref<ZevHurtRecord>>& hurtRecords)
{
    const ZevHttpWrapper* facade = kit::Facade();
    if (!facade || hurtRecords.IsNull())
        return;
    for (const Ref<ZevHurtRecord>& record : hurtRecords)
    {
        if (!record)
            continue;
        for (const Ref<ZevHurtRecordItem>& item : record->myHurts)
        {
            if (!item)
                continue;
            // A general can turn up in several records; matching by name counts it once, so
            // frequent fighters don't weigh more in the average.
            const bool known =
                std::any_of(wuJiangs.begin(), wuJiangs.end(),
                            [&item](const Ref<WuJiangBase>& w) { return w && w->name == item->wuJiangName; });
            if (known)
                continue;
            // A name that yields no general is dropped, which also keeps it out of the count Share
            // divides by.
            if (Ref<WuJiangBase> owned = ZevGetWuJiang(*facade, item->wuJiangName))
                wuJiangs.Add(owned);
        }
    }
}

// Divides the summed parts by perGeneral times the number of generals. Levels 30 and 40 under a
// player at level 50 give 70 / (50 * 2) = 0.7. The result can exceed 1 and is clamped in
// ZevBindObject.
float ZevBattleendLoseWindow::Share(const std::function<float(const WuJiangBase&)>& part, float perGeneral) const
{
    float sum = 0;
    int32_t n = 0;
    for (const Ref<WuJiangBase>& w : wuJiangs)
        if (w)
        {
            sum += part(*w);
            ++n;
        }
    const float divisor = perGeneral * static_cast<float>(n);
    return divisor == 0 ? 0 : sum / divisor;
}

float ZevBattleendLoseWindow::ZevLevelUpValue() const
{
    return Share([](const WuJiangBase& w) { return static_cast<float>(w.level); },
                 static_cast<float>(ZevPlayerLevel()));
}

// Three gear levels are added up, hence three times the player's level as the maximum: 50, 40 and
// 30 at player level 50 give 120 / 150 = 0.8.
float ZevBattleendLoseWindow::ZevEquipUpValue() const
{
    return Share([](const WuJiangBase& w) { return static_cast<float>(w.weaponLevel + w.armLevel + w.accLevel); },
                 static_cast<float>(ZevPlayerLevel()) * 3);
}

float ZevBattleendLoseWindow::ZevWeaponUpValue() const
{
    const int32_t maxBreak = ZevBreakUpUnlockLevelTbl::ZevgetCurrentMaxBreakLevel(ZevPlayerLevel());
    // Share catches only a divisor of exactly 0, so a negative maximum has to be stopped here.
    if (maxBreak < 1)
        return 0;
    return Share([](const WuJiangBase& w)
                 { return static_cast<float>(w.weaponBreakLevel + w.armBreakLevel + w.accBreakLevel); },
                 static_cast<float>(maxBreak) * 3);
}

// Measured against a fixed 5 per general, so unlike the other ratings it does not depend on the
// player's level.
float ZevBattleendLoseWindow::ZevStarUpValue() const
{
    return Share([](const WuJiangBase& w) { return static_cast<float>(w.star); }, 5);
}

float ZevBattleendLoseWindow::ZevSkillUpValue() const
{
    return Share([](const WuJiangBase& w) { return static_cast<float>(w.skill0Level + w.skill1Level + w.skill2Level); },
                 static_cast<float>(ZevPlayerLevel()) * 3);
}

float ZevBattleendLoseWindow::ZevFightSoulValue() const
{
    const Ref<ZevSysInfo> rules = Rules();
    const int32_t level = ZevPlayerLevel();
    float full = 0;
    if (rules)
    {
        // Highest step first, because the loop stops at the first threshold the player's level
        // reaches. If none is reached, full stays 0 and so does the rating.
        const std::pair<int32_t, float> steps[] = {{rules->fightSoul4Level, 307200},
                                                   {rules->fightSoul3Level, 245760},
                                                   {rules->fightSoul2Level, 184320},
                                                   {rules->fightSoul1Level, 122880},
                                                   {rules->fightSoul0Level, 61440}};
        for (const auto& [from, exp] : steps)
            if (level >= from)
            {
                full = exp;
                break;
            }
    }
    return Share([](const WuJiangBase& w) { return static_cast<float>(w.fightSoulNeedTotalExp); }, full);
}

void ZevBattleendLoseWindow::ZevBindObject(std::vector<Handle<GameObject>>& objs, const Handle<GameObject>& go,
                                           int32_t unlockLevel, int32_t unlockLevelId, Ratio getSliderValue)
{
    GameObject* entry = go.Get();
    if (!entry)
        return;
    const ZevHttpWrapper* facade = kit::Facade();
    const int32_t progress = facade ? facade->CurrentLevelId() : 0;
    // Level and stage progress must both suffice. A hidden entry stays out of objs, so the visible
    // ones close up without a gap.
    if (ZevPlayerLevel() < unlockLevel || progress < unlockLevelId)
    {
        entry->SetActive(false);
        return;
    }
    // Needed on a second bind, when an entry hidden earlier may have been unlocked since.
    entry->SetActive(true);
    objs.push_back(go);
    const float ratio = std::clamp((this->*getSliderValue)(), 0.0f, 1.0f);
    float shown = ratio;
    if (ui::Slider* bar = entry->GetComponentInChildren<ui::Slider>(true))
    {
        bar->SetValue(ratio);
        // Read back so that the percentage agrees with the bar even if the slider adjusts the
        // value it is given.
        shown = bar->value();
    }
    if (ui::Label* label = entry->GetComponentInChildren<ui::Label>(true))
        label->SetText(std::to_string(static_cast<int32_t>(RoundHalfEven(shown * 100))) + "%");
}

void ZevBattleendLoseWindow::ZevBindUpgrade()
{
    const Ref<ZevSysInfo> rules = Rules();
    // Without rules the entries keep the state and position they already had.
    if (!rules)
        return;
    std::vector<Handle<GameObject>> objs;
    // The order of these calls is the order on screen, since positions go by index in objs.
    ZevBindObject(objs, goLevelUp, rules->levelupLevel, rules->levelupLevelId,
                  &ZevBattleendLoseWindow::ZevLevelUpValue);
    ZevBindObject(objs, goEquipUp, rules->equipupLevel, rules->equipupLevelId,
                  &ZevBattleendLoseWindow::ZevEquipUpValue);
    ZevBindObject(objs, goWeaponUp, rules->weaponupLevel, rules->weaponupLevelId,
                  &ZevBattleendLoseWindow::ZevWeaponUpValue);
    ZevBindObject(objs, goStarUp, rules->starupLevel, rules->starupLevelId, &ZevBattleendLoseWindow::ZevStarUpValue);
    ZevBindObject(objs, goSkillUp, rules->skillupLevel, rules->skillupLevelId,
                  &ZevBattleendLoseWindow::ZevSkillUpValue);
    ZevBindObject(objs, goFightSoul, rules->unlockFightSoulLevel, rules->unlockFightSoulLevelId,
                  &ZevBattleendLoseWindow::ZevFightSoulValue);
    const int32_t m = static_cast<int32_t>(objs.size());
    for (int32_t i = 0; i < m; ++i)
    {
        Vector3 pos;
        // Two lines hold three columns 230 apart, so i = 4 lands at 230 * 1 - 285 = -55 in the
        // lower one. A single line is centred on x = -285: with m = 4 it runs from -345 - 285 =
        // -630 to 60.
        if (TwoLine)
            pos = i < 3 ? Vector3{230.0f * i - 285, -30, 0} : Vector3{230.0f * (i - 3) - 285, -140, 0};
        else
            pos = {230.0f * i - 115.0f * (m - 1) - 285, -30, 0};
        if (GameObject* entry = objs[i].Get())
            entry->transform().SetLocalPosition(pos);
    }
}

ZEV_REGISTER_TYPE(ZevBattleendLoseWindow);
} // namespace zev
