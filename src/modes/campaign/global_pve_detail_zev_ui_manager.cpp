/*
 * Shows one stage of the global campaign with its boss, drops, team and fighting strength, and
 * starts the battle. The stage record and the team come with the opening parameters, while the
 * boss id is read from the facade's cached battle formation. A battle can be started here with the
 * shown team or from the formation window with the team chosen there; both ways go through the
 * cover and end in SendFightReq, which opens the battle window with the filled request.
 */
#include "modes/campaign/global_pve_detail_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/main_scene_hooks.h"
#include "city/kit/window_kit.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "generals/cards/page_widgets.h"
#include "generals/skills/wise_skill_rules.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "modes/challenge/challenge_widgets.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/shared_records.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/zev_loading.h"

#include <memory>
#include <string>
#include <utility>

namespace zev
{
using page_widgets::LabelAt;
using page_widgets::ObjectAt;

namespace
{
using challenge::VariantsOf;

// Turns a variant list of strings back into texts, the form the battle request needs; an empty
// list gives an empty one.
List<Text> TextListOf(const Variant& value)
{
    auto out = List<Text>::New();
    for (const Variant& v : value.AsList())
        out.Add(Text(v.AsString()));
    return out;
}
} // namespace

// Both records start as empty objects, because the methods below dereference them without a null
// check.
GlobalPVEDetailZevUIManager::GlobalPVEDetailZevUIManager()
    : LevelInfo(MakeRef<ZevGlobalPVEInfoResp>()), formation(MakeRef<ZevFormation>())
{
}

void GlobalPVEDetailZevUIManager::ZevInitOther()
{
    InitStageDetail();
    // The indices are positions in the window's object and label containers, so they must follow
    // the order set up in the prefab.
    const GameObject& root = gameObject();
    saodang = ObjectAt(root, 6);
    tiaozhan = ObjectAt(root, 7);
    zhenrong = ObjectAt(root, 8);
    reset = ObjectAt(root, 9);
    daguanName = LabelAt(root, 0);
    myFightCapacity = LabelAt(root, 1);
    leaveCount = LabelAt(root, 2);
    power = LabelAt(root, 3);
}

void GlobalPVEDetailZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // A parameter that is missing or of another type leaves the present record in place, so
    // neither pointer becomes null.
    if (pars && pars.Count() > 0)
        if (auto reply = pars[0].AsShared<ZevGlobalPVEInfoResp>())
            LevelInfo = reply;
    if (pars && pars.Count() > 1)
        if (auto team = pars[1].AsShared<ZevFormation>())
            formation = team;
    // The values are bound only after the drops are cached, since ZevLoadValue fills the drop
    // list.
    CacheDropsThen([this] { ZevLoadValue(); }, std::move(onFinished));
}

void GlobalPVEDetailZevUIManager::ZevAfterReloadValue()
{
    // Closes only when this is the current window; otherwise the step back would start from a
    // window that lies under another one.
    if (IsCurrentWindow())
        ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

int32_t GlobalPVEDetailZevUIManager::TeamFight() const
{
    const ZevHttpWrapper* facade = kit::Facade();
    const int64_t sum = facade ? FormationFight(*facade) : 0;
    // The wise skills act as a factor on the summed strength, and the cast drops the fraction: a
    // sum of 1001 with a factor of 1.5 gives 1501.5 and is shown as 1501. Without a facade the sum
    // is 0.
    const float coefficient = WiseSkillRules::GetWiseskillFightAddCoefficient(formation->wiseSkillIds);
    return static_cast<int32_t>(static_cast<float>(sum) * coefficient);
}

void GlobalPVEDetailZevUIManager::ZevLoadValue()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZevInitWiseSkillData(formation->wiseSkillDatas, List<Ref<ZevWiseSkillData>>(),
                         ZevWiseskillDesPanelOffset::PveXiaoguan);
    // The boss comes from the cached formation, not from the team passed in; with no cache the
    // sprite is bound to an empty id.
    const Ref<ZevFormation> cached = facade ? BattleFormation(*facade) : nullptr;
    BindBossItemSprite(cached ? cached->bossID : Text(""));
    SetText(daguanName, LevelInfo->levelName.str());
    ZevUpdateFight();
    // The three buttons share one layout with other stages; here saodang stays hidden while the
    // challenge and formation buttons are shown.
    SetActive(saodang, false);
    SetActive(tiaozhan, true);
    SetActive(zhenrong, true);
    if (ZevDropItemList* list = itemList.Get())
        list->UpdateList(LevelInfo->rewards, 0, false);
    BindTeam(formation->wuJiangs);
}

void GlobalPVEDetailZevUIManager::ZevUpdateFight()
{
    SetText(myFightCapacity, std::to_string(TeamFight()));
}

void GlobalPVEDetailZevUIManager::StartThroughCover(int32_t levels, VariantList team)
{
    // The start runs later, from the cover's callback, so the team is moved into the closure
    // instead of referring to the caller's list. WhileAlive guards the captured this.
    ThroughCover(levels, WhileAlive(*this,
                                    [this, team = std::move(team)]
                                    {
                                        SendFightReq(team);
                                    }));
}

void GlobalPVEDetailZevUIManager::OnTiaoZhanZevClick(const Variant&)
{
    // The team is a pair of lists, general ids first and wise skill ids second, the same order
    // SendFightReq reads. The level is 1 because the start comes from this window itself.
    StartThroughCover(
        1, VariantList{Variant(VariantsOf(formation->wuJiangs)), Variant(VariantsOf(formation->wiseSkillIds))});
}

void GlobalPVEDetailZevUIManager::OnZhenRongZevClick(const Variant&)
{
    // The current team is handed over, so the formation window opens with what is shown here.
    OpenFormation(formation);
}

void GlobalPVEDetailZevUIManager::ZevOnFormationFight(const VariantList& team)
{
    // Two levels here, as the formation window lies above this one.
    StartThroughCover(2, team);
}

void GlobalPVEDetailZevUIManager::SendFightReq(const VariantList& team)
{
    // The main scene is hidden before the change of window.
    MainSceneHooks::showMainScene(false);
    auto start = MakeRef<ZevStartGlobalPVEPB>();
    start->levelID = LevelInfo->levelID;
    start->activityID = LevelInfo->activityID;
    ZevHttpWrapper* facade = kit::Facade();
    const Ref<ZevFormation> cached = facade ? BattleFormation(*facade) : nullptr;
    start->bossID = cached ? cached->bossID : Text("");
    // Each part is optional: a team with one entry sends its generals and an empty skill list, and
    // an empty team sends two empty lists.
    start->wuJiangs = team.size() > 0 ? TextListOf(team[0]) : List<Text>::New();
    start->wiseSkillIds = team.size() > 1 ? TextListOf(team[1]) : List<Text>::New();
    UIController* controller = UIController::instance();
    // The change must start from the window on top, which is the formation window when the fight
    // was started there; this window serves only when the controller reports none.
    UIManager* current = controller ? controller->uiManager.Get() : nullptr;
    ZevTransTo(Handle<GameObject>(current ? current->gameObject() : gameObject()), Text("ui_win_BattleTemp"),
               Pars{Variant::Shared(start), Variant(true)}, true, nullptr);
}

// The names are the handler keys by which clicks find these methods, so renaming one here also
// requires changing whatever refers to it.
ZEV_REGISTER_TYPE(GlobalPVEDetailZevUIManager)
    .Base<WiseSkillDisplayZevUIManager>()
    .Handler("OnCloseBtnZevClick", &GlobalPVEDetailZevUIManager::OnCloseBtnZevClick)
    .Handler("OnTiaoZhanZevClick", &GlobalPVEDetailZevUIManager::OnTiaoZhanZevClick)
    .Handler("OnZhenRongZevClick", &GlobalPVEDetailZevUIManager::OnZhenRongZevClick);
} // namespace zev
