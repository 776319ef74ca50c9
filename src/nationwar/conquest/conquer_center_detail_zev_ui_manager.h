#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
class Camera;
class ConquerZevUIManager;
class SkeletonPlayer;
class UIPageTable;
class ZevCityWujiangScrollList;
class ZevConquerCityWujiangItem;
class ZevStatesManagerList;
struct ZevAttributeChange;
struct ZevConquerConfigInfo;
struct ZevConquerSummaryInfo;
struct ZevStateItem;
struct ZevWujiangTeamInfo;
struct ZevWujiangTeamInfoResp;
struct ZevZlzyAttribute;
/// The conquest management centre "ui_win_ConquerCenterDetail": the summed conquest bonuses beside two pages,
/// the titled generals by country with their title level-up, and the passed states with their city governors.
/// Parameters: [0] the conquest configuration, [1] the summary, [2] the map's refresh action, [3] the map window,
/// [4] the titled generals.
class ConquerCenterDetailZevUIManager final : public UIManager
{
public:
    using RefreshAction = std::function<void(int32_t stateSid)>;

    static constexpr const char* Group = "ConquerCenterDetail";
    static constexpr float ChangeTime = 0.5f;
    static constexpr float FightAddTime = 1.0f;

    ConquerCenterDetailZevUIManager() { currentCountyIndex = 3; }

    Ref<ZevConquerConfigInfo> conquerConfigInfo;
    Ref<ZevConquerSummaryInfo> conquerSummaryInfo;
    RefreshAction refresh;
    Handle<ConquerZevUIManager> conquerUIManager;
    Ref<ZevWujiangTeamInfoResp> wujiangTeamInfos;

    Ref<ZevWujiangTeamInfo> currentWujiangTeamInfo;
    Text curWujiangName;
    int32_t currentCountyIndex = 3;
    List<Ref<ZevStateItem>> stateItems = List<Ref<ZevStateItem>>::New();
    int32_t currentStateID = 0;
    Ref<ZevZlzyAttribute> zlzyAttribute;
    Handle<GameObject> cfwCam;
    Handle<Camera> PlayerCamera;
    std::vector<Handle<ZevConquerCityWujiangItem>> cityWujiangItem;

    // Widgets, by their roles in the template.
    Handle<UIPageTable> pageTable;
    Handle<UIPageTable> countryPageTable;
    Handle<GameObject> citiesBtn;
    Handle<GameObject> levelUpBtn;
    Handle<GameObject> cityInfo;
    Handle<GameObject> wujiangInfo;
    Handle<ZevCityWujiangScrollList> wujiangList;
    Handle<ZevStatesManagerList> statesList;
    Handle<GameObject> levelUpSuccessObj;
    Handle<GameObject> wujiangdetailObj;
    Handle<GameObject> statedetailObj;
    Handle<GameObject> attributeDetail;
    Handle<SkeletonPlayer> fx;
    Handle<GameObject> fightAddPanel;
    std::vector<Handle<ui::Label>> labels;
    std::vector<Handle<ui::Sprite>> sprites;
    Handle<ui::Slider> wujiangLevelSlider;
    Handle<ui::TextureWidget> cityIcon;

    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevDoShow3D() override;
    void ZevdoHide() override;
    void ZevDeActive() override;
    void ZevDoAfterEnable() override {}
    void ZevRecycle3DObj();
    void ZevCreateCamera();

    void OnCloseBtnZevClick(const Variant& sender);
    void OnwujiangTeamDetailZevClick(const Variant& sender);

    // The attribute panel.
    void ZevBindTeamAtrribute();
    void ZevShowAttribute(const ZevZlzyAttribute& attribute);
    static Routine ChangeAttribute(Handle<ConquerCenterDetailZevUIManager> self, Ref<ZevZlzyAttribute> fromAttribute,
                                   Ref<ZevZlzyAttribute> toAttribute);
    /// Replaces the summary and rebuilds the state rows as new objects, then calls onFinish; an empty reply
    /// does nothing.
    void ZevUpdateConquerSummaryInfo(std::function<void()> onFinish);

    // The generals page (its own source file).
    void ZevloadAllWujiang();
    /// Title step, then title id, both descending; stable.
    static void ZevSortWujiang(List<Ref<ZevWujiangTeamInfo>>& list);
    /// Ready to rise first, then title step descending; stable.
    static void SortWujiangInfo(std::vector<Ref<ZevWujiangTeamInfo>>& list);
    [[nodiscard]] static List<Ref<ZevWujiangTeamInfo>> ZevSelectWujiangInCountry(
        const List<Ref<ZevWujiangTeamInfo>>& list, int32_t index);
    [[nodiscard]] bool ZevIsWujiangNotMaxTitle() const;
    void ZevDoOnPageShow(int32_t index, const Handle<GameObject>& sender);
    void ZevDoOnCountrierPageShow(int32_t index, const Handle<GameObject>& sender);
    void OnWujiangZevClick(const Ref<ZevWujiangTeamInfo>& info);
    void ZevUpdateWujiangDetailInfo(const Ref<ZevWujiangTeamInfo>& info);
    void OnlevelUpZevClick(const Variant& sender);
    void OnGetJianglingBtnZevClick(const Variant& sender);
    void OnshadowSuccessZevClick(const Variant& sender);
    void OnWujiangDetailZevPress(const Variant& sender);
    void OnWujiangDetailZevRelease(const Variant& sender);
    void ZevShowWujiangLevelUp(const Ref<ZevWujiangTeamInfo>& fromValue, const Ref<ZevWujiangTeamInfo>& toValue);
    /// The grown bonuses of a title change, in the fixed order.
    [[nodiscard]] static std::vector<ZevAttributeChange> GrownBonuses(const Ref<ZevWujiangTeamInfo>& fromValue,
                                                                      const Ref<ZevWujiangTeamInfo>& toValue);
    Routine FightAdd(int64_t oldVal, int64_t finalVal);
    void ZevUpdateValue() {}

    // The states page (its own source file).
    [[nodiscard]] List<Ref<ZevStateItem>> ZevgetStateInfo() const;
    void OnStateZevClick(const Ref<ZevStateItem>& stateItem);
    void ZevUpdateStateDetailInfo(const Ref<ZevStateItem>& stateItem);
    void ZevSetStatePos(int32_t stateID);
    void ZevShowAppointCity(int32_t stateID);
    void ZevOnCityManager(int32_t cityID, bool isExitWujiang);
    void OnQuickAppointTipBtnZevClick(const Variant& sender);
    void ZevrefreshAppointInfo(int32_t stateId);
    void OnStateDetailZevPress(const Variant& sender);
    void OnStateDetailZevRelease(const Variant& sender);

    [[nodiscard]] Handle<ui::Label> LabelAt(std::size_t index) const;
    [[nodiscard]] Handle<ui::Sprite> SpriteAt(std::size_t index) const;
    void SetLabel(std::size_t index, const Text& text) const;
    [[nodiscard]] Handle<GameObject> Self();

private:
    void OnZlzyAttribute(const Ref<ZevZlzyAttribute>& reply);
};

} // namespace zev
