#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "nationwar/countrywar/country_war_situation_country_info_prop.h"
#include "nationwar/countrywar/country_war_situation_log_list.h"
#include "nationwar/countrywar/country_war_statics.h"
#include "nationwar/countrywar/country_war_super_rank_list.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>
#include <functional>

namespace zev
{
class CountryWarResultSummary;
class CountryWarYesterdaySummary;
class Routine;
struct CountryWarCitySituation;
struct CountryWarLikeResp;
struct CountryWarLog;
struct CountryWarRank;
struct CountryWarRankPlayer;
using CountryWarLikeAction = std::function<void(const Ref<CountryWarLikeResp>&)>;
/// The situation window's praise operation, handed to the rank window as its first parameter (boxed shared).
using CountryWarGivePraiseAction = std::function<void(const Ref<CountryWarRankPlayer>&, CountryWarLikeAction)>;

/// The nation war's entrance "ui_win_CountryWarSituation" (no parameters): the three countries, the small map,
/// the war log, the super ranking with praise, the truce text and the countdown through the war's phases, and the
/// final result or yesterday's report. It sets the class-wide situation state it builds on: the last reply, the
/// player's own country (null when the reply does not name it among its countries) and the praise cache, which
/// it empties when closed for good. Slots: objects 0 to 2 the country panels, 3 the join button, 4 the log list,
/// 5 the super ranking, 6 yesterday's report, 7 the war result, 8 the city root; labels 0 truce, 1 countdown.
class CountryWarSituationWindow final : public UIManager, public CountryWarSituationZevUIManager
{
public:
    static constexpr const char* Group = "CountryWarRecord";

    Handle<GameObject> m_JoinFightBtn;
    Handle<GameObject> m_RuleObj;
    Handle<GameObject> m_CityRootObj;
    Handle<ui::Label> m_TruceDescLabel;
    Handle<ui::Label> m_TimeLabel;
    std::array<Handle<CountryWarSituationCountryInfoProp>, 3> m_CountryProps;
    std::array<Handle<GameObject>, 3> m_CountryObjs;
    Handle<CountryWarSituationLogList> m_SituationLogList;
    Handle<CountryWarSuperRankList> m_SuperRankList;
    Handle<CountryWarYesterdaySummary> m_YesterdaySummary;
    Handle<CountryWarResultSummary> m_ResultSummary;
    bool m_ShowYesterdayReport = true;
    bool m_InStartCountryWar = false;
    int64_t m_CurTime = 0; ///< milliseconds the countdown label shows
    Text m_CityTemplateName = Text("ui_item_SmallCountryWarCity");

    [[nodiscard]] bool InStartFight() const { return m_InStartFight; }
    /// A change refreshes the join button; the same value does nothing.
    void SetInStartFight(bool value);

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDeActive() override;
    void ZevDoEnable() override {}
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevAfterReloadValue() override;

    void OnJoinFightBtnZevClick(const Variant& sender);
    void OnRankBtnZevClick(const Variant& sender);
    void OnRuleBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

    void InitSituationInfo(Action onFinished);
    void LoadValue();
    void CheckShowSummary();
    void BindCountryInfo();
    void LoadCountryWarLog();
    void LoadSuperRank();
    void BindOtherInfo();
    void SetButtonEnable();
    void BindPraiseCache();
    void CountryWarGivePraise(const Ref<CountryWarRankPlayer>& info, CountryWarLikeAction onFinished);
    void OnPraiseClick(const Ref<CountryWarRank>& info);
    /// One second of the countdown routine: the four phase countdowns lose a second, then flags and label follow.
    void RefreshTimeStep();
    /// The countdown text: empty while the fight is open or nothing is left, else hours (may pass 24), minutes
    /// and seconds of at least two digits each.
    [[nodiscard]] static Text TimeText(int64_t curTime, bool inStartFight);
    /// Decides the situation request's yesterday flag from the stored choice; re-enables it on another day.
    [[nodiscard]] static bool ShowYesterdayReportToday();

private:
    static Routine RefreshTime(Handle<CountryWarSituationWindow> self);
    void OnLikeReply(const Ref<CountryWarRankPlayer>& info, const Ref<CountryWarLikeResp>& reply,
                     const CountryWarLikeAction& onFinished);
    [[nodiscard]] Handle<GameObject> Self() { return Handle<GameObject>(gameObject()); }
    bool m_InStartFight = false;
    bool otherInfoBound = false;
    bool routineStarted = false;
};
} // namespace zev
