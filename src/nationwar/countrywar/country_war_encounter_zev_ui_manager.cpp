/*
 * Runs the encounter window: it shows an event's rewards and opposing generals, then sends the
 * same kind of request for fighting and for giving up, told apart by isCancel. ZevInitOther finds
 * the widgets, ZevDoInitShow stores the event and the held team, and BindValue fills the widgets
 * from them. A fight reply with status 1 leads to the battle; any other status, like a reply to
 * giving up, closes the window and merges the returned event and team into CountryWarHelper.
 * Replies can arrive after the window has gone, so the callbacks have a separate branch for that
 * case.
 */
#include "nationwar/countrywar/country_war_encounter_zev_ui_manager.h"

#include "api/nationwar/nation_war_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/zev_battle_loading.h"
#include "city/kit/cached_open.h"
#include "city/kit/window_kit.h"
#include "city/scene/zev_main_scene_loader.h"
#include "core/fail.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "generals/cards/wu_jiang_item.h"
#include "nationwar/countrywar/country_war_event_widgets.h"
#include "nationwar/countrywar/country_war_helper.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/shared_records.h"
#include "ui/popups/zev_received_item_scroll_list.h"
#include "ui/ui_controller.h"

#include <string>
#include <utility>

namespace zev
{
using namespace situation;

namespace
{
constexpr int32_t EncounterSlots = 5;

// Whatever the reply, the window closes first and the event and team merge once it is gone.
void CloseThenMerge(const Handle<GameObject>& self, const Ref<CountryWarStartPersonEventResp>& reply,
                    std::function<void()> after)
{
    // The callback holds its own reply and after because it runs later, when the caller's locals
    // are gone. It reads reply without a check, so callers must have ruled out null first; the
    // fight and give-up paths both do.
    CountryWarHelper::DoReturnBack(self,
                                   [reply, after = std::move(after)]
                                   {
                                       CountryWarHelper::SetCountryWarPersonEvent(reply->personEvent);
                                       CountryWarHelper::UpdateFormation(reply->formation);
                                       if (after)
                                           after();
                                   });
}

using event_widgets::BindShade;
} // namespace

// Encounter.

void CountryWarEncounterZevUIManager::ZevInitOther()
{
    ShowShadow = true;
    const GameObject& root = gameObject();
    m_DropRewardList = Ensure<ZevReceivedItemScrollList>(ObjectAt(root, 0));
    // Cleared first so that a second call still leaves exactly EncounterSlots handles. Entry i
    // belongs to object i + 1, as object 0 is the reward list: entry 0 is object 1 and entry 4 is
    // object 5.
    m_EnemyFormation.clear();
    for (int32_t i = 1; i <= EncounterSlots; ++i)
        m_EnemyFormation.push_back(Ensure<WuJiangItem>(ObjectAt(root, static_cast<size_t>(i))));
}

void CountryWarEncounterZevUIManager::ZevDoAfterEnable()
{
    BindShade(Weak(*this, &CountryWarEncounterZevUIManager::OnCloseBtnZevClick));
}

void CountryWarEncounterZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Either parameter may be absent; its member then becomes null, replacing what an earlier
    // showing left.
    const size_t count = pars ? pars.Count() : 0;
    m_EventInfo = count > 0 ? pars[0].AsShared<CountryWarPersonEvent>() : nullptr;
    m_FormationInfo = count > 1 ? pars[1].AsShared<CountryWarFormation>() : nullptr;
    // BindValue goes through CacheThenBind rather than being called here, so the reward list is
    // filled after the item template named here has been cached.
    kit::CacheThenBind(*this, {"ui_item_receiveditem"}, &CountryWarEncounterZevUIManager::BindValue,
                       std::move(onFinished));
}

void CountryWarEncounterZevUIManager::BindValue()
{
    const auto rewards =
        m_EventInfo && m_EventInfo->rewardItems ? m_EventInfo->rewardItems : List<Ref<ZevRewardItem>>::New();
    if (ZevReceivedItemScrollList* list = m_DropRewardList.Get())
    {
        list->UpdateList(rewards, 0, false);
        list->Reposition();
    }
    const auto npcs =
        m_EventInfo && m_EventInfo->npcWuJiangs ? m_EventInfo->npcWuJiangs : List<Ref<CountryWarNPCWuJiang>>::New();
    // Walks the slots, not the generals: with two generals, slots 0 and 1 are filled and 2 to 4
    // get the blank binding; with seven, the last two are not shown. A null entry blanks its own
    // slot, so later generals keep their positions.
    for (size_t i = 0; i < m_EnemyFormation.size(); ++i)
    {
        WuJiangItem* slot = m_EnemyFormation[i].Get();
        if (!slot)
            continue;
        if (i < npcs.Count() && npcs[i])
            slot->BindValue(npcs[i]->name, npcs[i]->star, npcs[i]->level, npcs[i]->breakLevel, false, true, 10, 15);
        else
            slot->BindValue(Text(""), 0, 0, -1, false, true, 10, 15);
    }
}

Text CountryWarEncounterZevUIManager::HeldTeamName() const
{
    return m_FormationInfo && m_FormationInfo->formation ? m_FormationInfo->formation->name : Text("");
}

void CountryWarEncounterZevUIManager::OnFightBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    auto req = MakeRef<CountryWarStartPersonEventReq>();
    req->isCancel = false;
    req->formationName = HeldTeamName();
    if (m_FormationInfo && m_FormationInfo->formation && m_FormationInfo->formation->wuJiangs)
        req->wuJiangs = m_FormationInfo->formation->wuJiangs;
    // The window may be closed before the reply comes. The first callback uses this and runs only
    // while the window lives; the second touches no member, so it logs the status and no battle
    // starts. The request is captured as well because OnFight passes it on to StartBattle.
    ExecuteCountryWarPersonEvent(*facade, req,
                                 WhileAliveOr(
                                     *this,
                                     [this, req](const Ref<CountryWarStartPersonEventResp>& reply)
                                     {
                                         if (!reply)
                                             return;
                                         LogInfo(Format("开始战斗返回状态{0}", {FormatArg(reply->status)}));
                                         OnFight(reply, req);
                                     },
                                     [](const Ref<CountryWarStartPersonEventResp>& reply)
                                     {
                                         if (!reply)
                                             return;
                                         LogInfo(Format("开始战斗返回状态{0}", {FormatArg(reply->status)}));
                                     }),
                                 nullptr);
}

void CountryWarEncounterZevUIManager::OnFight(const Ref<CountryWarStartPersonEventResp>& reply,
                                              const Ref<CountryWarStartPersonEventReq>& req)
{
    // Status 1 is the one value that starts the battle. For any other, say 3, the window closes,
    // the reply is merged and the toast "countryWar_encounterFightTips3" follows.
    if (reply->status != 1)
    {
        const int32_t status = reply->status;
        CloseThenMerge(Handle<GameObject>(gameObject()), reply,
                       [status] { kit::Toast("countryWar_encounterFightTips" + std::to_string(status)); });
        return;
    }
    const Ref<LevelInfo> level = reply->levelInfo;
    // A local Ref keeps the event for the callback, which then does not depend on the window's
    // member. An empty event stands in for a missing one, so the callback can read its fields
    // without a check.
    const Ref<CountryWarPersonEvent> event = m_EventInfo ? m_EventInfo : MakeRef<CountryWarPersonEvent>();
    CountryWarHelper::StartBattle(
        *this, 1, level,
        [event]
        {
            // Nothing fills the opponent's id of a personal event: an empty text goes on.
            return CountryWarHelper::Opponent{event->npcId.IsNull() ? std::string() : event->npcId.str(),
                                              event->npcNickName.str(), event->npcHeadTexture.str()};
        },
        Variant::Shared(req));
}

void CountryWarEncounterZevUIManager::OnGiveUpBtnZevClick(const Variant& sender)
{
    OnCloseBtnZevClick(sender);
}

void CountryWarEncounterZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    // Only the sure button has a callback; cancelling sends nothing. WhileAlive guards that
    // callback because the window may close while the question is still open.
    ZevShowAlertView(kit::Loc("tip"), kit::Loc("countryWar_encounterGiveUpTips"), kit::Loc("cancel"), nullptr,
                     kit::Loc("sure"),
                     WhileAlive(*this,
                                [this]
                                {
                                    ZevHttpWrapper* facade = kit::Facade();
                                    ZEV_FAIL_NULL(facade);
                                    auto req = MakeRef<CountryWarStartPersonEventReq>();
                                    req->isCancel = true;
                                    req->formationName = HeldTeamName();
                                    // The branch is chosen when the reply arrives: a living window
                                    // closes first and merges afterwards, a closed one merges at
                                    // once. Neither branch checks reply, since the lambda given to
                                    // ExecuteCountryWarPersonEvent has already dropped a null one.
                                    auto merged = WhileAliveOr(
                                        *this,
                                        [this](const Ref<CountryWarStartPersonEventResp>& reply)
                                        { CloseThenMerge(Handle<GameObject>(gameObject()), reply, nullptr); },
                                        [](const Ref<CountryWarStartPersonEventResp>& reply)
                                        {
                                            // Closed meanwhile: the server's answer still holds.
                                            CountryWarHelper::SetCountryWarPersonEvent(reply->personEvent);
                                            CountryWarHelper::UpdateFormation(reply->formation);
                                        });
                                    ExecuteCountryWarPersonEvent(
                                        *facade, req,
                                        [merged](const Ref<CountryWarStartPersonEventResp>& reply)
                                        {
                                            if (!reply)
                                                return;
                                            LogInfo(Format("取消遭遇战返回状态{0}", {FormatArg(reply->status)}));
                                            merged(reply);
                                        },
                                        nullptr);
                                }),
                     false);
}

ZEV_REGISTER_TYPE(CountryWarEncounterZevUIManager)
    .Base<UIManager>()
    .Handler("OnFightBtnZevClick", &CountryWarEncounterZevUIManager::OnFightBtnZevClick)
    .Handler("OnGiveUpBtnZevClick", &CountryWarEncounterZevUIManager::OnGiveUpBtnZevClick)
    .Handler("OnCloseBtnZevClick", &CountryWarEncounterZevUIManager::OnCloseBtnZevClick);
} // namespace zev
