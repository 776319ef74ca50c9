#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "nationwar/countrywar/country_war_situation_window.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>

namespace zev
{
class UIPageTable;
struct CountryWarRankBtnInfo;
struct CountryWarRankPlayer;
struct CountryWarRankResp;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A ranking-type button ("ui_item_rankBtn"): label 0 the title; sprites 0 the icon, 1 the check mark; click 0.
class CountryWarRankBtnItem final : public ZevCheckedItemBase<Ref<CountryWarRankBtnInfo>>
{
public:
    Handle<ui::Sprite> m_RankIcon;
    Handle<ui::Label> m_RankTitle;

    void Awake() override;
    void ZevDoBindValue(const Ref<CountryWarRankBtnInfo>& val) override;
    void ZevafterCheck(bool isChecked) override;
};

class CountryWarRankBtnList final : public ZevCheckedListBase<Ref<CountryWarRankBtnInfo>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_rankBtn"); }
    Component& EnsureItem(GameObject& row) override;
};

/// A ranked player: labels 0 rank, 1 name, 2 level, 3 first value, 4 second value; sprites 0 the medal, 1 the
/// praise icon; click 0 the praise button.
class CountryWarRankItem final : public ZevListItemBase<Ref<CountryWarRankPlayer>>
{
public:
    Handle<ui::Sprite> m_RankSprite, m_PraiseSprite;
    Handle<ui::Label> m_RankLabel, m_PlayerName, m_PlayerLevel, m_ValLabel1, m_ValLabel2;
    bool BMyCountry = false; ///< the shown country is the player's own

    void Awake() override;
    void ZevDoBindValue(const Ref<CountryWarRankPlayer>& val) override;
};

class CountryWarRankList final : public ZevListBase<Ref<CountryWarRankPlayer>>
{
public:
    bool BMyCountry = false;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_CountryWarRankItem"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<CountryWarRankPlayer>& val, GameObject& row) override;
};

/// The nation-war rankings "ui_win_CountryWarRank", opened by the situation window over the shade with [0] its
/// praise operation and [1] the remaining likes: a ranking type from table "CountryWarRank", a country tab (page
/// index = country id) and a time tab (page index = the time type sent). Every change of type or country sends one
/// "CountryWarRank" with the current three selections. Slots: objects 0 the type list, 1 the player list; labels 0
/// value heading, 1 praise heading, 2 own rank, 3 own value; page tables 0 countries, 1 time spans.
class CountryWarRankZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "CountryWarRank";

    Handle<CountryWarRankBtnList> m_RankBtnList;
    Handle<CountryWarRankList> m_PlayerRankList;
    List<Ref<CountryWarRankBtnInfo>> m_RankBtnInfos = List<Ref<CountryWarRankBtnInfo>>::New();
    List<Ref<CountryWarRankPlayer>> m_CurRankPlayers = List<Ref<CountryWarRankPlayer>>::New();
    Handle<ui::Label> m_RankValTitle1, m_RankValTitle2, m_MyRankInfoLabel, m_MyPraiseInfoLabel;
    Handle<UIPageTable> m_CountryTab, m_SummaryTab;
    CountryWarGivePraiseAction m_GivePraise;
    int32_t m_CurRankType = 0;
    int32_t m_CurCountryType = 1;
    int32_t m_CurSummaryType = 3;
    int32_t m_LeaveLikeCount = 0;

    CountryWarRankZevUIManager() { ShowShadow = true; }

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoAfterEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void OnCloseBtnZevClick(const Variant& sender);
    void OnRankBtnClick(const Ref<CountryWarRankBtnInfo>& info);
    void OnCountryTabChange(int32_t index, const Handle<GameObject>& target);
    void OnSummaryTabChange(int32_t index, const Handle<GameObject>& target);
    void UpdateRankPlayerList();
    void OnPraiseClick(const Ref<CountryWarRankPlayer>& info);

private:
    void OnRankReply(const Ref<CountryWarRankResp>& reply);
    void OnLikeDone(const Ref<CountryWarRankPlayer>& info, const Ref<CountryWarLikeResp>& reply);
};
} // namespace zev
