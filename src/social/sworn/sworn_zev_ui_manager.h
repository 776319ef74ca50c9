#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zev
{
class AdditionItem;
class BiographyList;
class Camera;
class PrestigeInfoProp;
class PropertyList;
class SwornHeadItem;
class SwornWuJiangList;
class UI3DFX;
class UIPageTable;
struct BiographyInfo;
struct DescendantDetail;
struct InitSwornResp;
struct PrestigeInfo;
struct UseGiftResp;
struct WuJiangBase;
struct ZevWuJiang;
/// The sworn window "ui_win_Sworn" of a general bound to the player: a sworn brother (sex 0, who drinks for
/// gold) or a wife (who sleeps, which can bring a descendant). The relation's level and bar, its additions,
/// biographies and their rewards, prestige and its level-up, the general's model with speech bubbles, and the
/// list of every sworn or married general. The mode is fixed by the opening general. Parameters: [0] the
/// general's name, [1] a `PrestigeInfo` or none, [2] an action (`ActionPar`) called after a prestige level-up.
class SwornZevUIManager final : public UIManager
{
public:
    enum class ETalkOrDrink : int32_t
    {
        talk = 0,
        drink = 1,
    };
    static constexpr int32_t BarFrames = 30;
    static constexpr int32_t AdditionRows = 5;

    Ref<InitSwornResp> initSwornResp;
    Ref<PrestigeInfo> prestigeInfo;
    std::string colorFont;
    int32_t curLevel = 0;
    float curExpValue = 0;
    List<Ref<WuJiangBase>> allWwujiangs = List<Ref<WuJiangBase>>::New();
    List<Ref<WuJiangBase>> allSwornOrMarriedWujiangs = List<Ref<WuJiangBase>>::New();
    Handle<GameObject> cfwCam;
    Handle<Camera> cam;
    Handle<GameObject> viewObj;
    int32_t currentSleepCount = 0;
    std::map<std::string, std::vector<Text>> dic;
    int64_t oldFightVal = 0;
    int64_t newFightVal = 0;
    std::function<void()> onUpdate;
    int32_t sex = 0;
    int32_t count = 0;
    Handle<GameObject> ruleObj;
    bool isChangeDetail = false;
    Text wujiangname;
    std::string sleepStr;
    int32_t sleepVal = 0;
    bool inTextFormat = false;
    Ref<DescendantDetail> descendant;
    Handle<GameObject> model;
    bool celebrating = false; ///< the celebration of a higher relation step is showing
    bool typingDone = false;

    std::vector<Handle<ui::Panel>> panels;
    std::vector<Handle<ui::Label>> labels;
    Handle<SwornWuJiangList> wuJiangList;
    Handle<BiographyList> biographyList;
    Handle<PropertyList> propertyList;
    Handle<SwornHeadItem> headItem;
    Handle<ui::Widget> titleContainer;
    Handle<PrestigeInfoProp> prestigeCard;
    Handle<GameObject> prestigeHint;
    Handle<ui::Slider> expBar;
    Handle<ui::Sprite> actionIcon, shade;
    Handle<ui::TextureWidget> background, resultPicture;
    std::vector<Handle<UI3DFX>> effects;
    Handle<UIPageTable> tabs;
    std::vector<Handle<AdditionItem>> additions;
    Handle<GameObject> swornCelebration, marriageCelebration, levelUpAnimation;

    [[nodiscard]] Text ZevgroupName() override { return Text("Sworn"); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevDeActive() override;
    void ZevdoUnhide() override;

    void InitValue();
    void CheckSexForScene(const Ref<ZevWuJiang>& detail, float totalVal);
    void LoadValue(const Ref<ZevWuJiang>& detail);
    void InitTalkDic();
    void ShowContent(const Text& wujName, int32_t val, ETalkOrDrink type);
    void DoDrink(int32_t num);
    void comfirmDrink(int32_t num);
    void DoUpdate(const Ref<UseGiftResp>& useGiftResp);
    void OnReceive(const Ref<BiographyInfo>& val);
    void ZevOnDetail(const Ref<WuJiangBase>& info);
    void ZevLoad3D(const Ref<ZevWuJiang>& wuJiang);
    void OnPageTable(int32_t index, const Handle<GameObject>& item);
    void ZevShowFightAdd();
    void ShowCelebration();
    void SetResultHide();
    /// The number of drinks the many-drinks button offers: what is left today, at most 10.
    [[nodiscard]] int32_t DrinkOffer() const;
    [[nodiscard]] bool AtMaxLevel() const;
    [[nodiscard]] int64_t FightOfShown() const;
    [[nodiscard]] Handle<ui::Label> LabelAt(size_t i) const;
    [[nodiscard]] Handle<ui::Panel> PanelAt(size_t i) const;
    [[nodiscard]] int32_t DrinkPrice() const;

    void OnDailyTalkZevClick(const Variant& sender);
    void OnDrinkOrSleepZevClick(const Variant& sender);
    void OnDrinkOnceZevClick(const Variant& sender);
    void OnDrinkTenthZevClick(const Variant& sender);
    void OnShadowZevClick(const Variant& sender);
    void OnGiftZevClick(const Variant& sender);
    void OnResultZevClick(const Variant& sender);
    void OnCloseDescendantZevClick(const Variant& sender);
    void OnCheckDescendantZevClick(const Variant& sender);
    void OnPrestigeLevelUpBtnZevClick(const Variant& sender);
    void OnLevelSuccessStretchZevClick(const Variant& sender);
    void OnDetailZevClick(const Variant& sender);
    void OnRuleZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

private:
    void ShowPanel(size_t index, bool shown);
    void AfterSleep();
    void ShowBirth();
    Routine ShowExp(Handle<SwornZevUIManager> self, float value, float delta, int32_t uplevel, bool isMax);
    Routine FightAdd(Handle<SwornZevUIManager> self, int64_t difference);
    Routine ShowAni(Handle<SwornZevUIManager> self);
    Routine ShowResult(Handle<SwornZevUIManager> self);
    Routine showFX(Handle<SwornZevUIManager> self, float seconds);
    Routine ShowTitle(Handle<SwornZevUIManager> self);
};
} // namespace zev
