#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "nationwar/countrywar/country_war_situation_window.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
class CountryWarRankBtnList;
class CountryWarRankList;
class UIPageTable;
struct CountryWarRankBtnInfo;
struct CountryWarRankPlayer;
struct CountryWarRankResp;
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
