/*
 * Checks whether a task type is unlocked for the player, then leads to the window named by its
 * "target_task" row. The unlock check runs first and a refusal ends in a toast; the two legion
 * types go back and press a button on the main window, while the rest read their row cell by cell
 * and open the window in one of three ways. Thresholds come from the facade's system info at the
 * time of the check; this code fixes only which fields belong to which type.
 */
#include "events/tasks/task_go_to_helper.h"

#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/fail.h"
#include "core/parse.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager.h"

#include <string>
#include <string_view>

namespace zev
{
namespace
{
// Ties a task type to the system-info fields that hold its thresholds. Member pointers are stored
// instead of values, so a check reads whatever the record holds at that moment.
struct Rule
{
    std::string_view type;
    int32_t ZevSysInfo::*level;
    int32_t ZevSysInfo::*stage; // null: the level alone decides
};

// clang-format off
const Rule GoToRules[] = {
    {"level", &ZevSysInfo::pveLevel, &ZevSysInfo::pveLevelId},
    {"pve", &ZevSysInfo::pveLevel, &ZevSysInfo::pveLevelId},
    {"wujiang", &ZevSysInfo::lookForLevel, &ZevSysInfo::lookForLevelId},
    {"leitai", &ZevSysInfo::unlockPvpLadderLevel, &ZevSysInfo::unlockPvpLadderLevelId},
    {"army", &ZevSysInfo::unlockJTLevel, &ZevSysInfo::unlockJTLevelId},
    {"keYanLevel", &ZevSysInfo::unlockJTLevel, &ZevSysInfo::unlockJTLevelId},
    {"giveFriendGift", &ZevSysInfo::unlockFriendLevel, nullptr},
    {"alwaysattack", &ZevSysInfo::unlockLilianLevel, &ZevSysInfo::unlockLilianLevelId},
    {"mowang", &ZevSysInfo::unlockMoWangLevel, &ZevSysInfo::unlockMoWangLevelId},
    {"hubao", &ZevSysInfo::unLockHuBaoLevel, &ZevSysInfo::unLockHuBaoLevelId},
    {"xianren", &ZevSysInfo::unlockXianRenLevel, &ZevSysInfo::unlockXianRenLevelId},
    {"purpleFightHorse", &ZevSysInfo::unlockHorseLevel, &ZevSysInfo::unlockHorseLevelId},
    {"fightHorseLevel", &ZevSysInfo::unlockHorseLevel, &ZevSysInfo::unlockHorseLevelId},
    {"wiseSkill", &ZevSysInfo::unlockWiseskillLevel, &ZevSysInfo::unlockWiseskillLevelId},
    {"intensifyFightSoulToPurple", &ZevSysInfo::unlockFightSoulLevel, &ZevSysInfo::unlockFightSoulLevelId},
    {"tongtianta", &ZevSysInfo::unlockTongTianLevel, &ZevSysInfo::unlockTongTianLevelId},
    {"hengsao", &ZevSysInfo::huodongLevel, &ZevSysInfo::huodongLevelId},
    {"guoGUANZhanJiang", &ZevSysInfo::unlockGuoGuan, nullptr},
    {"liezhuan", &ZevSysInfo::unlockLiezhuanLevel, &ZevSysInfo::unlockLiezhuanLevelId},
    {"crosspvp", &ZevSysInfo::unlockCrossPVP, nullptr},
    {"meleepvp", &ZevSysInfo::unlockMeleeLevel, nullptr},
    {"ZhuLu", &ZevSysInfo::unlockconquerLevel, &ZevSysInfo::unlockconquerLevelId},
};
// clang-format on

// The week activities, which the SDK switches hide as well.
bool IsWeekActivity(std::string_view type)
{
    // A type added here also needs its own branch in WeekActivityOpen, whose last else answers for
    // "Roulette".
    return type == "limitZhaoJiang" || type == "bigMillionaire" || type == "Roulette";
}

// One switch out of the three is enough to hide the activities; without an SDK object none counts
// as hidden.
bool SdkHidesActivities()
{
    const GenSDKHelper* sdk = GenSDKHelper::instance();
    return sdk && (sdk->HideSubmit() || sdk->HideActivity() || sdk->HideChannel);
}

bool WeekActivityOpen(const ZevHttpWrapper& facade, std::string_view type)
{
    bool open = false;
    if (type == "limitZhaoJiang")
        open = facade.ZevShowLimitWuJiangActivity();
    else if (type == "bigMillionaire")
        open = facade.ZevShowDiceActivity();
    else
        open = facade.ZevShowRouletteActivity();
    return open && !SdkHidesActivities();
}

// Trims spaces only, not tabs or line breaks, so a cell holding " 1 " still equals "1" in the flag
// tests below.
Text Cell(const Text& type, const char* column)
{
    const Text cell = ResTableFullNameWrapper::GetItem(Text("target_task"), type, Text(column));
    std::string_view v = cell.view();
    while (!v.empty() && v.front() == ' ')
        v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ')
        v.remove_suffix(1);
    return Text(v);
}

void PressLegionButton(const Handle<GameObject>& obj)
{
    UIController* controller = UIController::instance();
    if (!controller)
        return;
    // The callback captures nothing and looks up controller and window afresh, so it acts on the
    // window that is current when it runs. The cast lets the press through only on the main
    // window; with another window, or none, nothing happens.
    controller->ReturnBack(obj,
                           []
                           {
                               UIController* c = UIController::instance();
                               UIManager* current = c ? c->uiManager.Get() : nullptr;
                               if (auto* main = dynamic_cast<mainZevUIManager*>(current))
                                   main->OnLegionZevClick(Variant());
                           });
}

// A dropped value leaves no gap: with param1 empty and param2 "7" of type "1", the list is just
// the integer 7, now in first place.
void AddPar(std::vector<Variant>& pars, const Text& type, const Text& value)
{
    if (value.IsNullOrEmpty())
        return;
    if (type.IsNullOrEmpty() || type == "0")
    {
        pars.emplace_back(value.str());
        return;
    }
    if (type == "1")
    {
        int32_t number = 0;
        if (TryParseInt32(value, number))
            pars.emplace_back(number);
        else
            LogWarning("target_task: the integer parameter \"" + value.str() + "\" is no number; left out");
    }
}
} // namespace

bool TaskGoToHelper::ZevCheckLevelGuanQiaId(const Text& type)
{
    if (type.IsNull())
        return true;
    const ZevHttpWrapper* facade = kit::Facade();
    // Week activities have no entry in GoToRules, so they must be answered here; further down they
    // would reach the final return and count as open.
    if (IsWeekActivity(type.view()))
        return facade && WeekActivityOpen(*facade, type.view());
    for (const Rule& rule : GoToRules)
    {
        if (rule.type != type.view())
            continue;
        // The facade is demanded only after a rule has matched, so a type without a rule stays
        // open even when there is no facade.
        ZEV_FAIL_NULL(facade, false);
        if (!facade->ZevSysInfo() || !facade->ZevPlayerInfo())
            return false;
        const ZevSysInfo& info = *facade->ZevSysInfo();
        // Both thresholds are inclusive. With level 20 and stage 15 required, level 20 at stage 15
        // passes, while 19 at 15 and 20 at 14 fail.
        if (facade->ZevPlayerInfo()->Level < info.*rule.level)
            return false;
        return !rule.stage || facade->CurrentLevelId() >= info.*rule.stage;
    }
    return true;
}

std::vector<Variant> TaskGoToHelper::ZevTargetPars(const Text& param1Type, const Text& param1, const Text& param2Type,
                                                   const Text& param2)
{
    std::vector<Variant> pars;
    AddPar(pars, param1Type, param1);
    AddPar(pars, param2Type, param2);
    return pars;
}

void TaskGoToHelper::ZevGoToMethed(const Handle<GameObject>& obj, const Text& type, bool needChange)
{
    if (!ZevCheckLevelGuanQiaId(type))
    {
        kit::Toast(IsWeekActivity(type.view()) ? "huodongNotOpen" : "functionLocked");
        return;
    }
    // Handled ahead of the row lookup, so these types need no window name in "target_task".
    if (type == "army" || type == "keYanLevel")
    {
        PressLegionButton(obj);
        return;
    }
    const Text uiStr = Cell(type, "uiStr");
    UIController* controller = UIController::instance();
    // A type with no window name ends here silently, without a toast.
    if (uiStr.IsNullOrEmpty() || !controller)
        return;
    const bool showWindow = Cell(type, "showwindow") == "1";
    const bool changeWindow = Cell(type, "changewindow") == "1";
    const bool before3D = Cell(type, "before3d") == "1";
    auto pars = UIManager::Pars::New();
    for (Variant& par :
         ZevTargetPars(Cell(type, "param1Type"), Cell(type, "param1"), Cell(type, "param2Type"), Cell(type, "param2")))
        pars.Add(std::move(par));
    // The controller's own object is the sender; `obj` serves only the legion path above.
    const Handle<GameObject> sender(controller->gameObject());
    // The row's show flag outranks both change flags, so such a window opens on top even when the
    // caller passes needChange.
    if (showWindow)
        controller->ShowWindow(sender, uiStr, pars, before3D, nullptr);
    else if (needChange || changeWindow)
        controller->ChangeWindow(sender, uiStr, pars, before3D, nullptr);
    else
        controller->TransTo(sender, uiStr, pars, before3D, nullptr);
}
} // namespace zev
