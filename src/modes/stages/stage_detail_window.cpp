/*
 * Gives the stage detail windows their common steps, from binding the template to leaving for
 * battle. A fight is checked first, then its team is packed into a payload, the cover rises, the
 * windows step back, and only then is the start event broadcast. Checks run in a fixed order and
 * stop at the first refusal, so the player sees one reason at a time. Callbacks handed to other
 * windows or to later answers are bound weakly, as this window may close before they run.
 */
#include "modes/stages/stage_detail_window.h"

#include "api/generals/formation_api.h"
#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "generals/skills/wise_skill_rules.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/close_on_shade_click.h"
#include "modes/mode_kit.h"
#include "modes/stages/stage_checks.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/wujiang.h"
#include "resources/object_cache.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"

#include <memory>
#include <string>
#include <utility>

namespace zev
{
void StageDetailWindow::InitStageDetail()
{
    WiseSkillDisplayZevUIManager::ZevInitOther();
    modekit::ShowAsPopup(*this);
    const GameObject& root = gameObject();
    itemList = challenge::Ensure<ZevDropItemList>(At(root, &ObjectListContainer::pars, 0));
    // Cleared first so that a second initialisation does not append five more cards. The vector is
    // shifted by one against the template: entry 1 becomes wuJiangs[0] and entry 5 becomes
    // wuJiangs[4].
    wuJiangs.clear();
    for (size_t i = 1; i <= 5; ++i)
        wuJiangs.push_back(challenge::Ensure<WuJiangItem>(At(root, &ObjectListContainer::pars, i)));
}

void StageDetailWindow::CacheDropsThen(std::function<void()> load, Action onFinished)
{
    auto loaded = WhileAliveThen(
        *this,
        [load = std::move(load)]
        {
            if (load)
                load();
        },
        std::move(onFinished));
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, ZevgroupName().str(), nullptr, std::move(loaded),
                           std::vector<std::string>{"ui_item_drop"});
    else
        loaded();
}

void StageDetailWindow::ZevDoShowUI()
{
    WiseSkillDisplayZevUIManager::ZevDoShowUI();
    if (ZevDropItemList* list = itemList.Get())
        list->Reposition();
}

void StageDetailWindow::ZevDoAfterEnable()
{
    CloseOnShadeClick(*this, &StageDetailWindow::OnCloseBtnZevClick);
}

void StageDetailWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void StageDetailWindow::BindTeam(const List<Text>& names)
{
    ZevHttpWrapper* facade = kit::Facade();
    // The loop runs over the cards, not the names, so a shorter team also wipes what an earlier
    // one left: with two names, cards 0 and 1 are looked up and cards 2 to 4 are bound as empty.
    for (size_t i = 0; i < wuJiangs.size(); ++i)
    {
        WuJiangItem* item = wuJiangs[i].Get();
        if (!item)
            continue;
        const Ref<WuJiangBase> w = names && i < names.Count() && facade ? ZevGetWuJiang(*facade, names[i]) : nullptr;
        if (w)
            item->BindValue(w->name, w->star, w->level, w->breakLevel, w->isAwake, true, 10, 15);
        else
            item->BindValue(Text(""), 0, 0, -1, false, true, 10, 15);
    }
}

void StageDetailWindow::OpenFormation(const Ref<ZevFormation>& team)
{
    auto fight =
        std::make_shared<pveformationZevUIManager::FightAction>(Weak(*this, &StageDetailWindow::ZevOnFormationFight));
    auto update =
        std::make_shared<pveformationZevUIManager::UpdateAction>(Weak(*this, &StageDetailWindow::ZevUpdateFight));
    // The parameters go by position: team, fight action, button label, two empty slots, then the
    // power update. The empty slots keep the update action at index 5.
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_pveformation"),
                  Pars{Variant::Shared(team), Variant::Shared(fight), Variant(kit::Loc("fight")), Variant(), Variant(),
                       Variant::Shared(update)},
                  true, nullptr);
}

void StageDetailWindow::FightWithTeam(const Ref<ZevFormation>& team)
{
    // A null team still yields two entries, both empty lists, so the skill ids stay at index 1 for
    // whoever reads the payload.
    VariantList payload{Variant(challenge::VariantsOf(team ? team->wuJiangs : List<Text>())),
                        Variant(challenge::VariantsOf(team ? team->wiseSkillIds : List<Text>()))};
    FightThroughCover(1, Variant(std::move(payload)));
}

void StageDetailWindow::FightIfReady(int32_t left, const Ref<ZevFormation>& team)
{
    // The attempts come first and short-circuit the team check: with none left, the team is not
    // examined and only the attempts' toast appears.
    if (!HasAttempts(left) || !ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckFormationWuJiang(team)))
        return;
    FightWithTeam(team);
}

bool StageDetailWindow::HasAttempts(int32_t left)
{
    return ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckLeaveCount(left));
}

bool StageDetailWindow::SweepAllowed(int32_t star)
{
    if (!ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckThreeStar(star)))
        return false;
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, false);
    return ZevCheckStatusHelper::Passes(
        ZevCheckStatusHelper::ZevCheckSaodangling(facade->State(), Weak(*this, &StageDetailWindow::ZevChangeValue), 1));
}

bool StageDetailWindow::PurchaseAllowed(CheckResult (*rule)(const PlayerState&, int32_t, Action), int32_t bought,
                                        int32_t gold)
{
    // The rule is a plain function pointer, so each caller can bring its own limit on purchases.
    // Gold is asked about only after that rule has passed; without a facade the purchase is
    // refused.
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, false);
    return ZevCheckStatusHelper::Passes(
               rule(facade->State(), bought, Weak(*this, &StageDetailWindow::ZevChangeValue))) &&
           stages::CheckGold(gold);
}

void StageDetailWindow::OpenFormationIfAttempts(int32_t left, const Ref<ZevFormation>& team)
{
    if (HasAttempts(left))
        OpenFormation(team);
}

std::function<void(bool)> StageDetailWindow::RefreshOnSuccess()
{
    // A failed answer changes nothing on screen. ZevChangeValue is empty in this base, so a window
    // that does not override it gets only the top bar's refresh.
    return WhileAlive(*this,
                      [this](bool success)
                      {
                          if (!success)
                              return;
                          ZevChangeValue();
                          stages::UpdateTopBar();
                      });
}

void StageDetailWindow::FightThroughCover(int32_t levels, Variant payload)
{
    // The broadcast must wait until the windows have stepped back, because the stage list follows
    // the event only while enabled. The payload is captured by value since it outlives this call.
    ThroughCover(levels,
                 [payload]
                 {
                     if (auto* bus = MsgCenter::instance())
                         bus->Broadcast(MsgDef::Notify_StartFightClick, payload);
                 });
}

void StageDetailWindow::ThroughCover(int32_t levels, Action afterBack)
{
    // The window went while the cover rose: no battle; else back from the window on top (the formation window,
    // when the fight came from it).
    CoverThenReturn(*this, levels, std::move(afterBack));
}

void StageDetailWindow::SetLook(const Handle<GameObject>& button, bool enabled)
{
    ZevButtonHelper::ZevSetButtonEnabledOrange(button.Get(), enabled, true);
}

Handle<GameObject> StageDetailWindow::ButtonObjectAt(const GameObject& root, size_t i)
{
    const Handle<ui::Button> button = At(root, &UIButtonContainer::buttons, i);
    return button ? Handle<GameObject>(button->gameObject()) : Handle<GameObject>();
}

std::string StageDetailWindow::CountText(int32_t left, int32_t total)
{
    // With 2 of 5 left this gives "[ff3917]2[-][ffe5d2]/5[-]"; the slash takes the total's colour.
    return Format("[ff3917]{0}[-][ffe5d2]/{1}[-]", {FormatArg(left), FormatArg(total)});
}

bool StageDetailWindow::HasEntry(const Ref<ZevFormation>& formation)
{
    return formation && formation->wuJiangs && formation->wuJiangs.Count() > 0;
}

int64_t StageDetailWindow::WithSkills(int64_t fight, const List<Text>& wiseSkillIds)
{
    // For example, a power of 1001 with a coefficient of 1.5 makes 1501.5 and is returned as 1501.
    const float coefficient = WiseSkillRules::GetWiseskillFightAddCoefficient(wiseSkillIds);
    return static_cast<int64_t>(static_cast<float>(fight) * coefficient);
}

int64_t StageDetailWindow::TeamFightOf(const Ref<ZevFormation>& team)
{
    const ZevHttpWrapper* facade = kit::Facade();
    return WithSkills(facade ? ZevGetFormationFight(*facade, team) : 0, team ? team->wiseSkillIds : List<Text>());
}

void StageDetailWindow::ShowTeamWithButtons(const Ref<ZevFormation>& team, int32_t left,
                                            const Handle<GameObject>& fight, const Handle<GameObject>& formationButton)
{
    BindTeam(team ? team->wuJiangs : List<Text>());
    // The two conditions differ on purpose of use: with one attempt and an empty team the fight
    // button is disabled, yet the formation button stays enabled so that the team can be filled.
    ZevButtonHelper::ZevSetButtonEnabledOrange(fight.Get(), left >= 1 && HasEntry(team), true);
    ZevButtonHelper::ZevSetButtonEnabledYellow(formationButton.Get(), left > 0, true);
}
} // namespace zev
