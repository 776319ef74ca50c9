/*
 * Shows the outcome of a country war battle. ZevDoInitShow unpacks the parameters, loads the row
 * templates and then has ZevLoadValue fill panels, generals, reward and losses from the reply. The
 * hurt records play no part in that; they are kept for the button that opens their own window.
 * When the window is deactivated, ZevDeActive closes the battle camera and broadcasts that the
 * battle can be recycled.
 */
#include "nationwar/countrywar/country_war_battle_end_zev_ui_manager.h"

#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/stage/battle_camera.h"
#include "battle/view/end/battle_end_manager.h"
#include "battle/view/end/zev_battle_end_item_list.h"
#include "battle/view/end/zev_battle_end_wu_jiang_list.h"
#include "city/kit/window_kit.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "ui/popups/zev_received_item_scroll_list.h"
#include "ui/zev_loading.h"

#include <string>

namespace zev
{
using namespace situation;

namespace
{
// Accepts the names in two forms: a shared List<Text>, returned as it is, or a variant list whose
// items are read as strings. The shared form is tried first, and a null list inside it falls
// through to the second.
List<Text> TextListOf(const Variant& par)
{
    auto names = List<Text>::New();
    if (const auto shared = par.AsShared<List<Text>>(); shared && !shared->IsNull())
        return *shared;
    for (const Variant& item : par.AsList())
        names.Add(Text(item.AsString()));
    return names;
}
} // namespace

void CountryWarBattleEndZevUIManager::ZevInitOther()
{
    // Objects and labels are indexed separately: object 0 is the win panel, while label 0 is the
    // own side's loss.
    const GameObject& root = gameObject();
    m_WinWindow = ObjectAt(root, 0);
    m_LoseWindow = ObjectAt(root, 1);
    m_WuJiangList = Ensure<ZevBattleEndWuJiangList>(ObjectAt(root, 2));
    m_RewardList = Ensure<ZevBattleEndItemList>(ObjectAt(root, 3));
    m_DamageRoot = ObjectAt(root, 4);
    m_SelfDamageInfo = LabelAt(root, 0);
    m_EnemyDamageInfo = LabelAt(root, 1);
}

void CountryWarBattleEndZevUIManager::ZevDeActive()
{
    UIManager::ZevDeActive();
    // Camera and message center are tested separately, so the recycle notice still goes out when
    // there is no camera.
    if (BattleCamera* camera = BattleCamera::instance())
        camera->Close();
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(SysMsgDef::Notify_Battle_Recyle);
}

void CountryWarBattleEndZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Trailing parameters may be missing: with two given, the records and names are read and the
    // reply stays null.
    const size_t count = pars ? pars.Count() : 0;
    m_HurtRecords = count > 0 ? BattleEndManager::HurtRecordsOf(pars[0]) : List<Ref<ZevHurtRecord>>::New();
    m_WuJiangs = count > 1 ? TextListOf(pars[1]) : List<Text>::New();
    const Ref<CountryWarBattleEndResp> reply = count > 2 ? pars[2].AsShared<CountryWarBattleEndResp>() : nullptr;
    // The reply is captured by value because loading can outlast this call. A null one is replaced
    // by a fresh reply, since ZevLoadValue dereferences its argument without a test.
    auto loaded = WhileAliveThen(
        *this, [this, reply] { ZevLoadValue(reply ? reply : MakeRef<CountryWarBattleEndResp>()); }, onFinished);
    // The lists are filled after their two row templates are loaded; without a cache the filling
    // runs at once. The callback is moved from in the first branch alone, so the second can still
    // call it.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, ZevgroupName().str(), nullptr, std::move(loaded),
                           {"ui_win_battleend_itemContent", "ui_win_battleend_wujiangContent"});
    else
        loaded();
}

void CountryWarBattleEndZevUIManager::ZevLoadValue(const Ref<CountryWarBattleEndResp>& reply)
{
    SetActive(m_WinWindow, reply->isWin);
    SetActive(m_LoseWindow, !reply->isWin);
    auto rows = List<Ref<ZevBattleEndWuJiang>>::New();
    const ZevHttpWrapper* facade = kit::Facade();
    for (const Text& name : m_WuJiangs)
    {
        // An empty slot or a general the cache does not hold has no row.
        const Ref<WuJiangBase> general =
            facade && !name.IsNullOrEmpty() ? ZevGetWuJiang(*facade, name) : Ref<WuJiangBase>();
        if (!general)
            continue;
        auto row = MakeRef<ZevBattleEndWuJiang>();
        row->name = general->name;
        row->star = general->star;
        row->breakLevel = general->breakLevel;
        row->isAwake = general->isAwake;
        // Both levels are the cached one, so a general at level 27 gets 27 and 27, which means no
        // gain.
        row->oldLevel = row->newLevel = general->level;
        rows.Add(row);
    }
    if (ZevBattleEndWuJiangList* list = m_WuJiangList.Get())
    {
        // Called with an empty list too, so that the rows follow this reply and not an earlier
        // one.
        list->UpdateList(rows, 0, false);
        list->Reposition();
    }
    auto drops = List<Ref<BattleDropItem>>::New();
    if (reply->reward)
    {
        auto drop = MakeRef<BattleDropItem>();
        drop->name = reply->reward->itemName;
        drop->count = reply->reward->count;
        drops.Add(drop);
    }
    if (ZevBattleEndItemList* list = m_RewardList.Get())
    {
        list->UpdateList(drops, 0, false);
        list->Reposition();
    }
    // A loss on one side shows the block for both: 0 and 1 show it, 0 and 0 hide it. When it is
    // hidden the labels are not rewritten and keep their previous text.
    const bool lost = reply->myLoseForce >= 1 || reply->enemyLoseForce >= 1;
    SetActive(m_DamageRoot, lost);
    if (lost)
        ShowLosses(m_SelfDamageInfo, m_EnemyDamageInfo, *reply);
}

void CountryWarBattleEndZevUIManager::OnHurtInfoBtnZevClick(const Variant&)
{
    Pars pars = Pars::New();
    // Wrapped in a shared pointer because the parameter list holds variants, not typed lists.
    pars.Add(Variant::Shared(std::make_shared<List<Ref<ZevHurtRecord>>>(m_HurtRecords)));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_hurtinfo"), pars, true, nullptr);
}

void CountryWarBattleEndZevUIManager::OnToStrongZevClick(const Variant&)
{
    ZevChangeWindow(Handle<GameObject>(gameObject()), Text("ui_win_Strengthen"), Pars::New(), true, nullptr);
}

void CountryWarBattleEndZevUIManager::OnStretchZevClick(const Variant&)
{
    // Three levels back: from a stack of home, a, b and this window, the return lands on home.
    ZevReturnBack(Handle<GameObject>(gameObject()), 3, nullptr);
}

// The handlers are registered under string names, so renaming a method does not change the name it
// is found by.
ZEV_REGISTER_TYPE(CountryWarBattleEndZevUIManager)
    .Base<UIManager>()
    .Handler("OnHurtInfoBtnZevClick", &CountryWarBattleEndZevUIManager::OnHurtInfoBtnZevClick)
    .Handler("OnToStrongZevClick", &CountryWarBattleEndZevUIManager::OnToStrongZevClick)
    .Handler("OnStretchZevClick", &CountryWarBattleEndZevUIManager::OnStretchZevClick);
} // namespace zev
