/*
 * Runs the ranking window and its two lists, from the chosen type, country and time span to the
 * rows shown. A choice runs down a chain: the type button checks the country tab, that tab's
 * handler checks the time tab, and the time tab's handler sends the request from the three
 * selection fields. The reply's players are stamped with the type and the remaining likes before
 * they are bound, as a row sees only its record, its own-country flag and the praise cache. A
 * praise goes through the action given by the opener, and its answer may redraw one row or all.
 */
#include "nationwar/countrywar/country_war_rank_window.h"

#include "api/nation_war_api.h"
#include "api/zev_http_wrapper.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/color.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/mode_tables.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/shared_records.h"
#include "resources/atlas_manager.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/controls/ui_page_table.h"
#include "ui/items/zev_star_helper.h"
#include "ui/zev_loading.h"

#include <string>

namespace zev
{
using Window = CountryWarRankZevUIManager;
using namespace situation;

namespace
{
// Scales channels from 0-255 to 0-1 at full opacity: Rgb(226, 201, 183) gives about (0.89, 0.79,
// 0.72, 1).
ui::Color Rgb(int32_t r, int32_t g, int32_t b)
{
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1};
}
} // namespace

// Ranking-type buttons.

void CountryWarRankBtnItem::Awake()
{
    const GameObject& root = gameObject();
    onDetailZevClick = ClickAt(root, 0);
    m_RankIcon = SpriteAt(root, 0);
    if (const Handle<ui::Sprite> mark = SpriteAt(root, 1))
        checkObj = Handle<GameObject>(mark->gameObject());
    m_RankTitle = LabelAt(root, 0);
}

void CountryWarRankBtnItem::ZevDoBindValue(const Ref<CountryWarRankBtnInfo>& val)
{
    // A null record leaves the row as it was, while an empty atlas name still changes the title
    // and leaves the icon alone.
    if (!val)
        return;
    SetText(m_RankTitle, val->rankTitle);
    if (val->iconAtlas.IsNullOrEmpty())
        return;
    const Handle<ui::Sprite> icon = m_RankIcon;
    const Text sprite = val->iconSpriteName;
    const Text atlas = val->iconAtlas;
    auto loaded = [icon, atlas, sprite](const std::shared_ptr<const Atlas>&)
    {
        if (ui::Sprite* s = icon.Get())
            ZevAtlasHelper::ZevBindSprite(s, atlas, sprite, true);
    };
    if (AtlasManager* atlases = AtlasManager::instance())
        atlases->LoadAtlas(atlas, std::move(loaded));
    else
        loaded(nullptr);
}

void CountryWarRankBtnItem::ZevafterCheck(bool isChecked)
{
    if (ui::Label* label = m_RankTitle.Get())
        label->color = isChecked ? Rgb(226, 201, 183) : Rgb(177, 169, 168);
}

Component& CountryWarRankBtnList::EnsureItem(GameObject& row)
{
    // Reuses the item already on the row, so that binding a row again does not add a second one.
    if (auto* item = row.GetComponent<CountryWarRankBtnItem>())
        return *item;
    return row.AddComponent<CountryWarRankBtnItem>();
}

// Player rows.

void CountryWarRankItem::Awake()
{
    const GameObject& root = gameObject();
    onBtnZevClick = ClickAt(root, 0);
    m_RankSprite = SpriteAt(root, 0);
    m_PraiseSprite = SpriteAt(root, 1);
    m_RankLabel = LabelAt(root, 0);
    m_PlayerName = LabelAt(root, 1);
    m_PlayerLevel = LabelAt(root, 2);
    m_ValLabel1 = LabelAt(root, 3);
    m_ValLabel2 = LabelAt(root, 4);
}

// Expects RankType and LeaveLikeCount to be set on the record already; UpdateRankPlayerList does
// this before it passes the players to the list.
void CountryWarRankItem::ZevDoBindValue(const Ref<CountryWarRankPlayer>& val)
{
    if (!val)
    {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    const bool medal = val->rank <= 3;
    SetActive(m_RankSprite, medal);
    SetActive(m_RankLabel, !medal);
    if (medal)
    {
        if (ui::Sprite* s = m_RankSprite.Get())
            s->spriteName = "ui_paihangbang_xiao" + std::to_string(val->rank);
    }
    else
        SetText(m_RankLabel, Text(std::to_string(val->rank)));
    // A record without base info still gets a row, with an empty name and level 0.
    const Ref<ZevPlayerBaseInfo>& base = val->playerBaseInfo;
    SetText(m_PlayerName, base ? base->playerName : Text(""));
    SetText(m_PlayerLevel, ZevStarHelper::ZevLevelFormat(base ? base->level : 0));
    SetText(m_ValLabel1, Text(std::to_string(val->val1)));
    if (val->RankType == 1)
    {
        SetActive(m_ValLabel2, true);
        SetText(m_ValLabel2, Text(std::to_string(val->val2)));
        SetActive(m_PraiseSprite, false);
        return;
    }
    SetActive(m_ValLabel2, false);
    SetActive(m_PraiseSprite, true);
    // The cache is static in the situation window and shared with it; find leaves it unchanged
    // when the player has no entry.
    const auto& cache = CountryWarSituationZevUIManager::m_PraisePlayerDic;
    const auto found = cache.find(val->PraisePlayerId().str());
    const bool praised = found != cache.end() && found->second && val->LeaveLikeCount > 0;
    ZevAtlasHelper::ZevBindSprite(m_PraiseSprite.Get(), Text(praised ? "atlas_legion_1" : "atlas_legion"),
                                  Text(BMyCountry ? "ui_gz_zan" : "ui_gz_cai"), true);
}

Component& CountryWarRankList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<CountryWarRankItem>())
        return *item;
    return row.AddComponent<CountryWarRankItem>();
}

void CountryWarRankList::ZevBindValue(const Ref<CountryWarRankPlayer>& val, GameObject& row)
{
    // The flag goes in before the base binds the value, because the item picks its praise sprite
    // during that bind. The cast relies on EnsureItem returning a CountryWarRankItem.
    static_cast<CountryWarRankItem&>(EnsureItem(row)).BMyCountry = BMyCountry;
    ZevListBase<Ref<CountryWarRankPlayer>>::ZevBindValue(val, row);
}

// Window.

void Window::ZevInitOther()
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
    // The tab and list callbacks go through Weak, so they do not keep the window alive or call
    // into it once it is gone.
    if (UIPageTable* tabs = m_CountryTab.Get())
        tabs->doOnShow = Weak(*this, &Window::OnCountryTabChange);
    if (UIPageTable* tabs = m_SummaryTab.Get())
        tabs->doOnShow = Weak(*this, &Window::OnSummaryTabChange);
    if (CountryWarRankBtnList* list = m_RankBtnList.Get())
        list->SetOnDetailZevClick(Weak(*this, &Window::OnRankBtnClick));
    if (CountryWarRankList* list = m_PlayerRankList.Get())
        list->SetOnBtnZevClick(Weak(*this, &Window::OnPraiseClick));
}

void Window::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
}

void Window::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Both parameters are optional: without the action OnPraiseClick does nothing, and without the
    // count no likes remain.
    const size_t count = pars ? pars.Count() : 0;
    const auto praise = count > 0 ? pars[0].AsShared<CountryWarGivePraiseAction>() : nullptr;
    m_GivePraise = praise ? *praise : CountryWarGivePraiseAction();
    m_LeaveLikeCount = count > 1 ? static_cast<int32_t>(pars[1].AsInt()) : 0;
    m_RankBtnInfos = CountryWarRankBtnTbl::AllBtnInfos();
    if (!m_RankBtnInfos)
        m_RankBtnInfos = List<Ref<CountryWarRankBtnInfo>>::New();
    // Caching may outlast the window, so the callback holds a handle and checks it before touching
    // any member.
    const Handle<Window> self(*this);
    auto loaded = [self, onFinished = std::move(onFinished)]
    {
        if (Window* w = self.Get())
        {
            // Both tab choices are set before a type is checked, because OnRankBtnClick reads the
            // country and OnCountryTabChange reads the time span.
            w->m_CurCountryType = 1;
            w->m_CurSummaryType = 3;
            if (CountryWarRankBtnList* list = w->m_RankBtnList.Get())
            {
                list->UpdateList(w->m_RankBtnInfos, 0, false);
                list->Reposition();
                if (w->m_RankBtnInfos.Count() > 0)
                    list->SetZevCheckedValue(w->m_RankBtnInfos[0]);
            }
        }
        // Runs even when the window is gone, so the caller waiting for the show is still told.
        if (onFinished)
            onFinished();
    };
    // The row templates are cached before the lists need them; without a cache the same steps run
    // at once.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(loaded), {"ui_item_rankBtn", "ui_item_CountryWarRankItem"});
    else
        loaded();
}

void Window::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void Window::OnRankBtnClick(const Ref<CountryWarRankBtnInfo>& info)
{
    if (!info)
        return;
    // Stored before the tab check, since the request at the end of the chain reads it. With type
    // 2, country 1 and time span 3, that request carries exactly these three numbers.
    m_CurRankType = info->rankType;
    SetText(m_RankValTitle1, Loc("countryWarRank_val1Title" + std::to_string(m_CurRankType)));
    // Checks the country already selected again, so that a new type reloads the list though the
    // tab has not moved.
    if (UIPageTable* tabs = m_CountryTab.Get())
        tabs->Check(m_CurCountryType, true);
}

void Window::OnCountryTabChange(int32_t index, const Handle<GameObject>&)
{
    m_CurCountryType = index;
    // Passes the change on to the time tab, whose handler sends the request; sending one here as
    // well would load the list twice.
    if (UIPageTable* tabs = m_SummaryTab.Get())
        tabs->Check(m_CurSummaryType, true);
    const Ref<CountryWarCountry>& mine = CountryWarSituationZevUIManager::m_MyCountryInfo;
    // Stays false while the player's own country is unknown.
    const bool own = mine && index == mine->countryId;
    if (CountryWarRankList* list = m_PlayerRankList.Get())
        list->BMyCountry = own;
    // The first heading needs both the own country and a type other than 1, as type 1 rows show a
    // second value and no praise icon.
    SetText(m_RankValTitle2, Loc(own && m_CurRankType != 1 ? "countryWarRank_praise1" : "countryWarRank_praise2"));
}

void Window::OnSummaryTabChange(int32_t index, const Handle<GameObject>&)
{
    m_CurSummaryType = index;
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    auto req = MakeRef<CountryWarRankReq>();
    req->rankType = m_CurRankType;
    req->rankTimeType = m_CurSummaryType;
    req->country = m_CurCountryType;
    CountryWarRankInfo(*facade, std::move(req),
                       WhileAlive(*this,
                                  [this](const Ref<CountryWarRankResp>& reply)
                                  {
                                      // A null reply leaves the rows and the own-rank labels as
                                      // they were.
                                      if (reply)
                                          OnRankReply(reply);
                                  }),
                       nullptr);
}

void Window::OnRankReply(const Ref<CountryWarRankResp>& reply)
{
    // A reply without players becomes an empty list, which clears the rows of the previous
    // selection.
    m_CurRankPlayers = reply->rankPlayers ? reply->rankPlayers : List<Ref<CountryWarRankPlayer>>::New();
    UpdateRankPlayerList();
    SetText(m_MyRankInfoLabel, LocFormat("countryWarRank_myRankInfo", {FormatArg(reply->myRank)}));
    SetText(m_MyPraiseInfoLabel,
            LocFormat("countryWarRank_rankTypeVal" + std::to_string(m_CurRankType), {FormatArg(reply->myVal)}));
}

void Window::UpdateRankPlayerList()
{
    // Copies the window's type and remaining likes into each record, because rows cannot reach the
    // window. Null entries are passed over here and hidden by the row when bound.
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

void Window::OnPraiseClick(const Ref<CountryWarRankPlayer>& info)
{
    if (!m_GivePraise || !info)
        return;
    // The callback captures info so that the answer can be matched to the praised player's row.
    m_GivePraise(info, WhileAlive(*this,
                                  [this, info](const Ref<CountryWarLikeResp>& reply)
                                  {
                                      if (reply)
                                          OnLikeDone(info, reply);
                                  }));
}

void Window::OnLikeDone(const Ref<CountryWarRankPlayer>& info, const Ref<CountryWarLikeResp>& reply)
{
    // Stored first, because UpdateRankPlayerList copies this count into the records.
    m_LeaveLikeCount = reply->leaveLikeCount;
    // Rows only test whether the count is above zero. Going from 3 to 2 therefore needs at most
    // the praised row redrawn, while going from 1 to 0 changes the icon of every praised player
    // and rebinds the whole list. With likes left and status 1, nothing is redrawn.
    if (m_LeaveLikeCount < 1)
        UpdateRankPlayerList();
    else if (reply->status != 1)
        if (CountryWarRankList* list = m_PlayerRankList.Get())
            list->ZevUpdateValue(info);
}

ZEV_REGISTER_TYPE(CountryWarRankBtnItem);
ZEV_REGISTER_TYPE(CountryWarRankBtnList);
ZEV_REGISTER_TYPE(CountryWarRankItem);
ZEV_REGISTER_TYPE(CountryWarRankList);
ZEV_REGISTER_TYPE(CountryWarRankZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &CountryWarRankZevUIManager::OnCloseBtnZevClick);
} // namespace zev
