#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "nationwar/countrywar/country_war_update_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct CountryWarCity;
struct CountryWarCityDetail;
struct CountryWarFormation;
/// "ui_win_CountryWarCityDetail": a tapped city as the selected war team sees it, with the march or the
/// defenders behind button 1 and the enemy teams behind button 2. The server decides every permission; the
/// window shows its status codes as texts and reloads while its team or city is merged.
class CountryWarCityDetailZevUIManager final : public CountryWarUpdateBaseUIManager
{
public:
    static constexpr const char* Group = "CountryWarCityDetail";

    Handle<ui::Label> m_CityName, m_CityOwner, m_CityStatus, m_CityForce, m_DefenseOrMoveBtnLabel, m_MoveCostTime,
        m_AttackCostArmyToken, m_CityDefenceLabel;
    Handle<ui::Slider> m_ForceSlider, m_DefenceSlider;
    Handle<GameObject> m_MoveCostTimeObj, m_AttackCostArmyTokenObj, m_DefenseBtn, m_AttackBtn;
    Ref<CountryWarCity> m_CityInfo;
    Ref<CountryWarCityDetail> m_CityDetail;
    Ref<CountryWarFormation> m_FormationInfo;
    bool m_InRefresh = false;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoAfterEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void UpdateFormation(const Ref<CountryWarFormation>& formation) override;
    void UpdateCity(const Ref<CountryWarCity>& city) override;

    void LoadCityDetailInfo(Action onFinished);
    void BindValue();
    void SetObjcetStatus();
    /// Shows the refusal and answers false when the server forbids the march.
    [[nodiscard]] bool CheckMove() const;
    [[nodiscard]] bool CheckAttack() const;
    void OnDoActionBtn1ZevClick(const Variant& sender);
    void OnDoActionBtn2ZevClick(const Variant& sender);
    static void OnUpdate(const Ref<CountryWarFormation>& formation, const Ref<CountryWarCity>& city);
    void OnCloseBtnZevClick(const Variant& sender);

    /// The march time line's seconds: whole seconds of the neighbour march, truncated.
    [[nodiscard]] static int64_t MoveSeconds();
    /// A bar's fill: 0 for a maximum of 0.
    [[nodiscard]] static float Fill(int32_t value, int32_t max);

private:
    [[nodiscard]] Handle<GameObject> Self() { return Handle<GameObject>(gameObject()); }
};
} // namespace zev
