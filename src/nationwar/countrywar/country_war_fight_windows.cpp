/*
 * Runs two popups over the shade: the player's recent fights and the fight boxes still held. Both
 * open in ZevDoInitShow, which has the row template cached first, then fills the list and reports
 * back through onFinished; the fights wait for a server reply, while the boxes are built straight
 * from the facade. Opening the boxes sends one request, and a reply with rewards rebuilds the
 * rows. Both windows close through CountryWarHelper::DoReturnBack, also on a click of the shade.
 */
#include "nationwar/countrywar/country_war_fight_windows.h"

#include "api/nation_war_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "core/format.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "nationwar/countrywar/country_war_helper.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "ui/items/zev_button_helper.h"
#include "ui/popups/zev_received_item_scroll_list.h"
#include "ui/zev_loading.h"

namespace zev
{
using namespace situation;

namespace
{
template <class W> void BindShadowClose(W& window)
{
    // The shade is a separate object and may be clicked after the window is gone. The handle then
    // gives null and the click does nothing, where a captured reference would dangle.
    const Handle<W> self(window);
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            [self](Handle<GameObject> sender)
            {
                if (W* w = self.Get())
                    w->OnCloseBtnZevClick(Variant(sender));
            });
}
} // namespace

// Fight records.

std::vector<std::string> CountryWarFightRecordItem::ResultTexts(const std::string& text)
{
    // Cuts at every "_" and keeps empty pieces: "Won_Lost" is cut at 3, gives "Won", moves start
    // to 4 and leaves "Lost" for the push after the loop. "Done" has no cut, so the loop never
    // runs and the whole text becomes the one piece.
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t cut = text.find('_'); cut != std::string::npos; cut = text.find('_', start))
    {
        parts.push_back(text.substr(start, cut - start));
        start = cut + 1;
    }
    parts.push_back(text.substr(start));
    if (parts.size() < 2)
    {
        // Without "_" there is one text: it stands for both results rather than reading past the split.
        static bool logged = false;
        if (!logged)
        {
            LogWarning("PVP_resultBattle has no \"_\" between the win and loss texts");
            logged = true;
        }
        parts.push_back(parts[0]);
    }
    return parts;
}

void CountryWarFightRecordItem::Awake()
{
    // The labels are bound by slot number, so the order in the template must match. The result
    // text is localised and split here once per row, leaving ZevDoBindValue to pick an index.
    const GameObject& root = gameObject();
    m_BattleResult = LabelAt(root, 0);
    m_OpponentName = LabelAt(root, 1);
    m_OpponentLevel = LabelAt(root, 2);
    m_FightDesc = LabelAt(root, 3);
    m_BattleSituationDesc = LabelAt(root, 4);
    m_ResultBattle = ResultTexts(Loc("PVP_resultBattle").str());
}

void CountryWarFightRecordItem::ZevDoBindValue(const Ref<CountryWarFightRecord>& val)
{
    // A null record leaves the labels as they were; they are not blanked.
    if (!val)
        return;
    SetText(m_OpponentName, val->enemyNickName);
    const Text level = val->enemyLevel < 1 ? LocFormat("level", {FormatArg(Loc("countryWar_NPCUnknown"))})
                                           : LocFormat("level", {FormatArg(val->enemyLevel)});
    SetText(m_OpponentLevel, level);
    // ResultTexts returns two pieces or more, so both indexes exist once Awake has run; a bind
    // before Awake would read an empty vector.
    SetText(m_BattleResult, Text(m_ResultBattle[val->isWin ? 0 : 1]));
    SetText(m_FightDesc, LocFormat(val->isAttack ? "pvprecordattackdesp" : "pvprecorddefenddesp",
                                   {FormatArg(val->timeString), FormatArg(val->enemyNickName)}));
    SetText(m_BattleSituationDesc, LocFormat("countryWar_fightRecordSituationDesc",
                                             {FormatArg(val->loseForce), FormatArg(val->enemyLoseForce)}));
}

Component& CountryWarFightRecordList::EnsureItem(GameObject& row)
{
    // A row that already carries the item component keeps it, so binding it again does not add a
    // second one.
    if (auto* item = row.GetComponent<CountryWarFightRecordItem>())
        return *item;
    return row.AddComponent<CountryWarFightRecordItem>();
}

void CountryWarFightRecordZevUIManager::ZevInitOther()
{
    ShowShadow = true;
    m_FightRecordList = Ensure<CountryWarFightRecordList>(ObjectAt(gameObject(), 0));
}

void CountryWarFightRecordZevUIManager::ZevDoAfterEnable()
{
    BindShadowClose(*this);
}

void CountryWarFightRecordZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    // The end of the template load and the server's reply can both come late, so both callbacks
    // are wrapped in WhileAlive. The request goes out only after the load, so the template is
    // ready when the reply fills the list.
    auto loaded = WhileAlive(*this,
                             [this, onFinished = std::move(onFinished)]
                             {
                                 ZevHttpWrapper* facade = ZevHttpWrapper::instance();
                                 if (!facade)
                                     return;
                                 // No error callback: a failed request leaves the opening to the framework's time-out.
                                 CountryWarFightRecords(
                                     *facade,
                                     WhileAlive(*this,
                                                [this, onFinished](const Ref<CountryWarFightRecordResp>& reply)
                                                {
                                                    // An empty reply ends here without onFinished, so
                                                    // the opening is not reported as done, the same as
                                                    // with no facade above.
                                                    if (!reply)
                                                        return;
                                                    if (CountryWarFightRecordList* list = m_FightRecordList.Get())
                                                    {
                                                        // A reply without a list is shown as zero rows, and
                                                        // the window still opens.
                                                        list->UpdateList(reply->fightRecords
                                                                             ? reply->fightRecords
                                                                             : List<Ref<CountryWarFightRecord>>::New(),
                                                                         0, false);
                                                        list->Reposition();
                                                    }
                                                    if (onFinished)
                                                        onFinished();
                                                }),
                                     nullptr);
                             });
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(loaded), {"ui_item_CountryWarFightRecord"});
    else
        loaded();
}

void CountryWarFightRecordZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    CountryWarHelper::DoReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Fight boxes.

void CountryWarFightRewardZevUIManager::ZevInitOther()
{
    ShowShadow = true;
    const GameObject& root = gameObject();
    m_RewardList = Ensure<ZevReceivedItemScrollList>(ObjectAt(root, 0));
    m_OpenBtn = ObjectAt(root, 1);
}

void CountryWarFightRewardZevUIManager::ZevDoAfterEnable()
{
    BindShadowClose(*this);
}

void CountryWarFightRewardZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // No arguments, a null pointer and a null list all end as an empty list, so BindValue has a
    // list to pass on.
    const auto ids = pars && pars.Count() > 0 ? pars[0].AsShared<List<Text>>() : nullptr;
    m_FightBoxIds = ids && *ids ? *ids : List<Text>::New();
    const Handle<CountryWarFightRewardZevUIManager> self(*this);
    // Only BindValue depends on the window: if it is gone when the load ends, the filling is
    // skipped but onFinished still runs, unlike in the fight record window.
    auto loaded = [self, onFinished = std::move(onFinished)]
    {
        if (auto* w = self.Get())
            w->BindValue();
        if (onFinished)
            onFinished();
    };
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(loaded), {"ui_item_receiveditem"});
    else
        loaded();
}

void CountryWarFightRewardZevUIManager::BindValue()
{
    // Called on opening and again after boxes were opened. It rebuilds the rows from the facade
    // and the stored ids, then sets the button from the row count, so list and button change
    // together.
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    m_RewardItems = facade ? CountryWarFightRewards(*facade, m_FightBoxIds) : List<Ref<ZevRewardItem>>::New();
    if (!m_RewardItems)
        m_RewardItems = List<Ref<ZevRewardItem>>::New();
    if (ZevReceivedItemScrollList* list = m_RewardList.Get())
    {
        list->UpdateList(m_RewardItems, 0, false);
        list->Reposition();
    }
    ZevButtonHelper::ZevSetButtonEnabledYellowExt(m_OpenBtn.Get(), m_RewardItems.Count() > 0, false);
}

void CountryWarFightRewardZevUIManager::OnOpenBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    // Repeats the button's condition, so a call that does not come from an enabled button sends no
    // request either.
    if (m_RewardItems.Count() == 0 || !facade)
        return;
    // The facade merges the new generals before calling back: read the names now so they count as new.
    const List<Text> names = facade->GetAllWuJiangNames();
    CountryWarOpenFightBox(*facade,
                           WhileAlive(*this,
                                      [this, names](const Ref<CountryWarOpenFightBoxResp>& reply)
                                      {
                                          if (!reply)
                                              return;
                                          if (!reply->rewards || reply->rewards.Count() == 0)
                                          {
                                              Toast(Loc("countryWar_openFightBoxTips"));
                                              return;
                                          }
                                          // The rows are rebuilt before the popup is shown, so the
                                          // window beneath it already has the counts left after
                                          // the opening.
                                          BindValue();
                                          // The view of an earlier opening is passed in for reuse,
                                          // and names lets the popup tell new generals from those
                                          // owned before the request.
                                          ShowReceivedItems(Handle<GameObject>(gameObject()), this->m_ViewObj,
                                                            reply->rewards, names,
                                                            WhileAlive(*this,
                                                                       [this](Handle<GameObject> view)
                                                                       {
                                                                           if (view)
                                                                               m_ViewObj = view;
                                                                       }),
                                                            false);
                                      }),
                           nullptr);
}

void CountryWarFightRewardZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    CountryWarHelper::DoReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(CountryWarFightRecordItem);
ZEV_REGISTER_TYPE(CountryWarFightRecordList);
// Handlers are registered by string: renaming a method alone leaves the string, and whatever
// refers to it, unchanged.
ZEV_REGISTER_TYPE(CountryWarFightRecordZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &CountryWarFightRecordZevUIManager::OnCloseBtnZevClick);
ZEV_REGISTER_TYPE(CountryWarFightRewardZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &CountryWarFightRewardZevUIManager::OnCloseBtnZevClick)
    .Handler("OnOpenBtnZevClick", &CountryWarFightRewardZevUIManager::OnOpenBtnZevClick);
} // namespace zev
