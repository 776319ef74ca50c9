/*
 * Drives the ranking window through a chain of selections: picking a type re-checks the country
 * page, which re-checks the time page, whose handler sends the request. Each handler stores its
 * own selection before it triggers the next, so the request reads three current values from the
 * window's fields. The reply replaces the player list and the two lines about the player. Praise
 * runs outside this chain: the action handed over at opening performs it, and its reply updates
 * the like count and the rows.
 */
#include "nationwar/countrywar/country_war_rank_zev_ui_manager.h"

#include "api/nationwar/nation_war_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/tables/mode_tables.h"
#include "nationwar/countrywar/country_war_rank_btn_list.h"
#include "nationwar/countrywar/country_war_rank_list.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "ui/controls/ui_page_table.h"
#include "ui/zev_loading.h"

#include <string>

namespace zev
{
using CountryWarRankWindow = CountryWarRankZevUIManager;
using namespace situation;

// Finds the widgets by their slot numbers, so the order of the slots in the template matters. The
// callbacks have to be in place before ZevDoInitShow checks the first type, because the first
// request is sent through them. They are bound weakly to the window.
void CountryWarRankWindow::ZevInitOther()
{
    const GameObject& root = gameObject();
    ShowShadow = true;
    m_RankBtnList = Ensure<CountryWarRankBtnList>(ObjectAt(root, 0));
    m_PlayerRankList = Ensure<CountryWarRankList>(ObjectAt(root, 1));
    m_RankValTitle1 = LabelAt(root, 0);
    m_RankValTitle2 = LabelAt(root, 1);
    m_MyRankInfoLabel = LabelAt(root, 2);
    m_MyPraiseInfoLabel = LabelAt(root, 3);
    m_CountryTab = PageTableAt(root, 0);
    m_SummaryTab = PageTableAt(root, 1);
    if (UIPageTable* tabs = m_CountryTab.Get())
        tabs->doOnShow = Weak(*this, &CountryWarRankWindow::OnCountryTabChange);
    if (UIPageTable* tabs = m_SummaryTab.Get())
        tabs->doOnShow = Weak(*this, &CountryWarRankWindow::OnSummaryTabChange);
    if (CountryWarRankBtnList* list = m_RankBtnList.Get())
        list->SetOnDetailZevClick(Weak(*this, &CountryWarRankWindow::OnRankBtnClick));
    if (CountryWarRankList* list = m_PlayerRankList.Get())
        list->SetOnBtnZevClick(Weak(*this, &CountryWarRankWindow::OnPraiseClick));
}

// Makes a click on the shade close the window through the same handler as the close button. The
// shade is reached through a global instance and can be absent; WhileAlive ties the callback to
// this window's lifetime.
void CountryWarRankWindow::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
}

void CountryWarRankWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t count = pars ? pars.Count() : 0;
    // Both parameters are optional. Without the first the praise action stays empty and
    // OnPraiseClick does nothing; without the second the like count is 0.
    const auto praise = count > 0 ? pars[0].AsShared<CountryWarGivePraiseAction>() : nullptr;
    m_GivePraise = praise ? *praise : CountryWarGivePraiseAction();
    m_LeaveLikeCount = count > 1 ? static_cast<int32_t>(pars[1].AsInt()) : 0;
    m_RankBtnInfos = CountryWarRankBtnTbl::AllBtnInfos();
    if (!m_RankBtnInfos)
        m_RankBtnInfos = List<Ref<CountryWarRankBtnInfo>>::New();
    // Runs once the row templates are loaded. The selections go back to country 1 and time 3
    // before the first type is checked, since that check starts the chain that sends them. With an
    // empty type table nothing is checked and no request goes out.
    auto loaded = WhileAliveThen(
        *this,
        [this]
        {
            m_CurCountryType = 1;
            m_CurSummaryType = 3;
            if (CountryWarRankBtnList* list = m_RankBtnList.Get())
            {
                list->UpdateList(m_RankBtnInfos, 0, false);
                list->Reposition();
                if (m_RankBtnInfos.Count() > 0)
                    list->SetZevCheckedValue(m_RankBtnInfos[0]);
            }
        },
        onFinished);
    // Without an object cache the continuation runs at once, so the window still gets its first
    // selection.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(loaded), {"ui_item_rankBtn", "ui_item_CountryWarRankItem"});
    else
        loaded();
}

void CountryWarRankWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void CountryWarRankWindow::OnRankBtnClick(const Ref<CountryWarRankBtnInfo>& info)
{
    if (!info)
        return;
    // The type is stored first because the heading, the country handler and the request all read
    // it; type 2 gives the heading key "countryWarRank_val1Title2".
    m_CurRankType = info->rankType;
    SetText(m_RankValTitle1, kit::Loc("countryWarRank_val1Title" + std::to_string(m_CurRankType)));
    // The page is usually the one already shown, and the check must still call the country
    // handler, or a change of type would send nothing.
    if (UIPageTable* tabs = m_CountryTab.Get())
        tabs->Check(m_CurCountryType, true);
}

void CountryWarRankWindow::OnCountryTabChange(int32_t index, const Handle<GameObject>&)
{
    // Has to be stored before the time page is checked, because that check leads to the request,
    // which reads this field.
    m_CurCountryType = index;
    if (UIPageTable* tabs = m_SummaryTab.Get())
        tabs->Check(m_CurSummaryType, true);
    const Ref<CountryWarCountry>& mine = CountryWarSituationZevUIManager::m_MyCountryInfo;
    // False as long as the player's country is unknown. The flag goes to the list ahead of the
    // rows that the reply will bring.
    const bool own = mine && index == mine->countryId;
    if (CountryWarRankList* list = m_PlayerRankList.Get())
        list->BMyCountry = own;
    // With own country 1, type 2 on page 1 gives "countryWarRank_praise1"; type 1 on page 1 and
    // type 2 on page 2 both give "countryWarRank_praise2".
    SetText(m_RankValTitle2, kit::Loc(own && m_CurRankType != 1 ? "countryWarRank_praise1" : "countryWarRank_praise2"));
}

// The single place that sends the ranking request, reached directly from the time tab or at the
// end of the chain. A null reply leaves the rows and labels as they are.
void CountryWarRankWindow::OnSummaryTabChange(int32_t index, const Handle<GameObject>&)
{
    m_CurSummaryType = index;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    auto req = MakeRef<CountryWarRankReq>();
    req->rankType = m_CurRankType;
    req->rankTimeType = m_CurSummaryType;
    req->country = m_CurCountryType;
    CountryWarRankInfo(*facade, std::move(req),
                       WhileAlive(*this,
                                  [this](const Ref<CountryWarRankResp>& reply)
                                  {
                                      if (reply)
                                          OnRankReply(reply);
                                  }),
                       nullptr);
}

void CountryWarRankWindow::OnRankReply(const Ref<CountryWarRankResp>& reply)
{
    // A reply without a list becomes an empty list, so the rows of the previous selection are
    // cleared.
    m_CurRankPlayers = reply->rankPlayers ? reply->rankPlayers : List<Ref<CountryWarRankPlayer>>::New();
    UpdateRankPlayerList();
    SetText(m_MyRankInfoLabel, kit::LocFormat("countryWarRank_myRankInfo", {FormatArg(reply->myRank)}));
    SetText(m_MyPraiseInfoLabel,
            kit::LocFormat("countryWarRank_rankTypeVal" + std::to_string(m_CurRankType), {FormatArg(reply->myVal)}));
}

// Writes the type and the remaining likes into each record before the list draws it, because these
// two members are not part of the server's data. After a change of the like count the whole list
// needs this pass again.
void CountryWarRankWindow::UpdateRankPlayerList()
{
    for (const Ref<CountryWarRankPlayer>& player : m_CurRankPlayers)
        if (player)
        {
            player->RankType = m_CurRankType;
            player->LeaveLikeCount = m_LeaveLikeCount;
        }
    if (CountryWarRankList* list = m_PlayerRankList.Get())
    {
        list->UpdateList(m_CurRankPlayers, 0, false);
        list->Reposition();
    }
}

void CountryWarRankWindow::OnPraiseClick(const Ref<CountryWarRankPlayer>& info)
{
    if (!m_GivePraise || !info)
        return;
    // The completion keeps the record, so that the reply can be matched to the praised row.
    m_GivePraise(info, WhileAlive(*this,
                                  [this, info](const Ref<CountryWarLikeResp>& reply)
                                  {
                                      if (reply)
                                          OnLikeDone(info, reply);
                                  }));
}

// The count is stored first because a full redraw copies it into the records. At 0 likes all rows
// are redrawn; with 2 left and status 0 just the praised row is; with 2 left and status 1 nothing
// is redrawn.
void CountryWarRankWindow::OnLikeDone(const Ref<CountryWarRankPlayer>& info, const Ref<CountryWarLikeResp>& reply)
{
    m_LeaveLikeCount = reply->leaveLikeCount;
    if (m_LeaveLikeCount < 1)
        UpdateRankPlayerList();
    else if (reply->status != 1)
        if (CountryWarRankList* list = m_PlayerRankList.Get())
            list->ZevUpdateValue(info);
}

ZEV_REGISTER_TYPE(CountryWarRankZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &CountryWarRankZevUIManager::OnCloseBtnZevClick);
} // namespace zev
