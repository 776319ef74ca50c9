#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "generals/cards/bonus_records.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
class FingerMove;
class Routine;
class UI3DFX;
class UIPageTable;
class WuJiangDetailWuJiangList;
class ZevDestinyList;
struct ZevDestiny;
class YaoShuiPropList;
class wujiangkillZevUIManager;
struct ExclusiveWeaponsAttributeResp;
struct SwornResp;
struct UseGiftResp;
struct ZevLockWuJiangResp;
struct WuJiangBase;
struct ZevWuJiang;
struct ZevWuJiangInitResp;
struct ZevYaoShuiItem;
enum class LevelupPath;
/// The general detail window ("ui_win_wujiangdetail"): one owned general with its model on the window's
/// own camera, the strip of owned generals to page through, the attribute panel, red dots and locks, and
/// levelling with experience potions. The current general is the general cache's own record, so replies
/// that update the cache show at the next refresh. Widgets come by position from the window's lists
/// (see WuJiangDetailWidgets); every one may be absent.
class wujiangdetailZevUIManager final : public UIManager
{
public:
    static constexpr const char* WindowName = "ui_win_wujiangdetail";

    Ref<ZevWuJiangInitResp> initResp;
    int32_t checkIndex = 0;
    int32_t pageIndex = 1;
    int64_t oldFightVal = 0;
    int32_t depth = 0;
    Ref<ExclusiveWeaponsAttributeResp> exclusiveWeaponsResp;
    WuJiangBonusRecords bonus;
    Handle<GameObject> obj;
    Handle<GameObject> cfwCam;
    bool canShowCloth = false;
    bool showKillUpFinished = false;
    Action UpdateValue;

    // Header and attribute panel.
    Handle<ui::Label> wuJiangNameLabel, qualityLv, wujiangTitle, detail_level, detail_exp, detail_fight, detail_life,
        detail_hurt, detail_normalDefense, detail_magicDefense, detail_hitRate, detail_dodge, detail_crit,
        detail_defCrit, pos, hurtDespL, starUpL, fightAdd, percent;
    std::vector<Handle<ui::Label>> grateInfoLabels;
    std::vector<Handle<ui::Label>> breakdownLabels; ///< in the order of WuJiangDetailLabels' members
    Handle<ui::Sprite> qualityIcon, lockSprite, detail_country, detail_talent, detail_pos, degreeOfFavorability_Sprite,
        Sworn;
    Handle<ui::Slider> detail_expSlider, Favorability_Slider;
    Handle<ui::TextureWidget> background;
    std::vector<Handle<GameObject>> stars, backStars;
    // Panels.
    Handle<GameObject> detailObj, jingyanWindow, btnWindow, wujiangAttributeDetail, starUpWindows, KillPanel,
        killTblObj, fightAddPanel, killPanel, Favorability_panel, Sworn_Panel, swornResult, success, killTitleObj,
        BrgTexture;
    /// The battle-spirit success show: its panel, the growing title and the skeletal animation's object.
    Handle<GameObject> killAnimPanel, killSuccess, killSuccessFx;
    /// The battle-spirit page on KillPanel, and the result labels of its level-up panel (killPanel's own list).
    Handle<wujiangkillZevUIManager> wujiangkillUIManager;
    Handle<ui::Label> killDesp, killAddVal1, killAddVal2, killBeforFight, killAfterFight;
    // Buttons.
    Handle<GameObject> levelupBtn, starupBtn, breakupBtn, skillBtn, fightSoulBtn, horseBtn, bookBtn, exclusiveForgeBtn,
        magicWeaponBtn, startUpbtn, killBtn, yuanfenBtn, Favorability_Btn, Sworn_Btn, descendantBtn;
    // Red dots and locks.
    Handle<GameObject> wuJiangLevelupHint, weaponBreakupHint, skillLevelupHint, fightSoulHint, horseHit, bookHit,
        ExclusiveForgeHit, levelupHit, startupHit, killHit, destinyHit, magicWeaponHit, starUpLockObj, killLockObj;
    // Lists, controls, effects.
    Handle<WuJiangDetailWuJiangList> wuJiangList;
    Handle<YaoShuiPropList> yaoshuiList;
    Handle<FingerMove> fingerMove;
    Handle<UIPageTable> pageTable;
    Handle<UI3DFX> uiFx, leftFX, rightFX, killFx, anifx, fx;
    /// The holder of most growth pages (the window's own object when the template has none).
    Handle<GameObject> windows;
    Handle<ZevDestinyList> destinyList;
    Handle<GameObject> starUpObj, weaponUpObj, equipUpObj, skillUpObj, fightSoulObj, bookTechObj, horseObj,
        destinyUpOnj;

    void ZevInitOther() override;
    void ZevDoActive() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoEnable() override;
    void ZevDoShow3D() override;
    void ZevdoHide() override;
    void ZevdoUnhide() override;
    void ZevDeActive() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("WuJiangDetail"); }

    void ZevOnDetail(const Ref<WuJiangBase>& info);
    void MoveNext();
    void MoveBefore();
    void ZevLoadWuJiangs(const List<Ref<WuJiangBase>>& wuJiangs, const Text& detailName);
    [[nodiscard]] int32_t ZevFindIndex(const Text& detailName) const;
    void ZevLoad3D(const Ref<ZevWuJiang>& wuJiang);
    void ZevLoadDetailValue(const Ref<ZevWuJiang>& detail);
    void ZevLoadDetail(const Ref<ZevWuJiang>& wuJiang);
    void ZevLoadOtherDetail(const Ref<ZevWuJiang>& detail);
    void ZevloadFavorability(const Ref<ZevWuJiang>& detail);
    void OnPageChanged(int32_t index);
    void OnStarupZevClickBack(int32_t index);
    void ZevChangeWindow(const Handle<GameObject>& activeWindow);
    void ZevHideObj();
    void ZevUpdateWuJiangInfo(const Text& wuJiangName);

    void ZevLoadHint(const Ref<ZevWuJiang>& detail);
    void ZevLoadBtns(const Ref<ZevWuJiang>& detail);
    static void ZevLoadBtn(const Handle<GameObject>& btn, bool isEnable);
    void ClickLevelup();
    void ZevLoadYaoShui(const Ref<ZevWuJiangInitResp>& resp);
    void OnYaoShuiZevClick(const Ref<ZevYaoShuiItem>& item);
    void ZevLevelUp(int32_t yaoshuiID);
    void ZevZevOnYaoShuiAdd(const Ref<ZevYaoShuiItem>& item);
    void ZevWujiangLevelUP(bool isAuto);
    /// The battle-spirit page's add button: the drop guide for the potion, refreshing through UpdateValue.
    void OnAddZevClick(const Ref<ZevYaoShuiItem>& yaoshuiItem);
    /// Shows or hides the growth buttons by their gates instead of greying them (offered to other screens).
    void ZevLoadIsHideBtn();
    /// After a star-up on its page: the new star effects, then the star-up sound and effect on the model.
    void ZevAfterStarUp();
    void ZevStarup();
    void ZevPropUpdate();
    void ZevShowFightAdd();
    void ZevPlayWujiangBreakUpFx();
    [[nodiscard]] bool ShowHint(const Variant&) const { return canShowCloth; }
    [[nodiscard]] bool ShowHintKill(const Variant&) const { return showKillUpFinished; }

    void OnCloseBtnZevClick(const Variant& sender);
    void OnLevelupZevClick(const Variant& sender);
    void OnStarupZevClick(const Variant& sender);
    void OnLevelUpOneBtnZevClick(const Variant& sender);
    void OnautoLevelUpBtnZevClick(const Variant& sender);
    void OnwujiangdetailBtnZevClick(const Variant& sender);
    void OnCloseAttributeDetailZevClick(const Variant& sender);
    void OnCloseExpAddZevClick(const Variant& sender);
    void ClickLevelupBy(const Variant&) { ClickLevelup(); }
    /// Opens the sworn window over the others, for the current general, refreshing the panel afterwards.
    void OnSworn_BtnZevClick(const Variant& sender);
    void ZevUpdatePrestigeInfo();
    /// The weapon page's after-upgrade callback: the weapon-up effect on the model.
    void ZevAfterWeaponUp();
    /// The star-up page's panel callback: true shows the attribute panel and refreshes, false hides it.
    void ZevOnPanelActive(bool active);

    // Actions: the growth pages and the windows the buttons open (wujiang_detail_actions.cpp).
    void OnBreakupZevClick(const Variant& sender);
    void ZevWeaponup();
    void OnEquipupZevClick(const Variant& sender);
    void ZevEquipup();
    void OnSkillupZevClick(const Variant& sender);
    void ZevSkillup();
    void OnFightSoulZevClick(const Variant& sender);
    void ZevClickFightSoul();
    void OnSoulBtnZevClick(const Variant& sender);
    void OnHorseBtnZevClick(const Variant& sender);
    void HorseClick();
    void OnBookBtnZevClick(const Variant& sender);
    void OnExclusiveForgeBtnZevClick(const Variant& sender);
    void OnMagicWeaponBtnZevClick(const Variant& sender);
    void OnShowSkillBtnZevClick(const Variant& sender);
    void OnWujiangInhertBtnZevClick(const Variant& sender);
    void OnDescendantBtnZevClick(const Variant& sender);
    void OnBackgroundZevClick(const Variant&) {}
    /// A growth page closing: the attribute panel that the equipment page covers shows again (else the
    /// window's buttons stay hidden with it).
    void ZevClickBackground(const Variant&);
    /// The weapon page is up and reports itself showing (queried by name).
    [[nodiscard]] bool ZevShowBreakHint(const Variant&) const;
    /// The button panel is shown (queried by name).
    [[nodiscard]] bool ZevShowSkillHint(const Variant&) const;

    // Battle spirit (wujiang_detail_kill.cpp).
    void OnKillUpBtnZevClick(const Variant& sender);
    /// Any battle-spirit potion of the facade's list is held.
    [[nodiscard]] bool ZevHasKillItem() const;
    /// One result line of a level-up: a value of at least 1 adds "name +value", odd lines (counted from 1) to
    /// the first label, even ones to the second.
    void ZevSetVal(int32_t val, const char* desp, int32_t& count);
    void OnKillCloseZevClick(const Variant& sender);
    void OnKillStretchZevClick(const Variant& sender);
    void OnKillUpDetailBtnZevClick(const Variant& sender);
    void OnCloseWujiangkillDetailZevClick(const Variant& sender);
    /// The battle-spirit page loaded with the current general, the refresh and the potion's add button.
    void ZevLoadKillPage();

    // Destinies (wujiang_detail_destiny.cpp).
    /// Those that can rise first, then by id.
    static List<Ref<ZevDestiny>>& SortDestinyList(List<Ref<ZevDestiny>>& destinies);
    /// The destiny list refilled with the current general's destinies, sorted.
    void ZevLoadDestinyList();
    void OnDestinyDetailClick(const Ref<ZevDestiny>& destiny);
    void RefreshDestinyList(const Ref<ZevDestiny>& item);

    // Actions: formation, favourability, sworn, lock (wujiang_detail_social.cpp).
    void OnFormationBtnZevClick(const Variant& sender);
    /// The formation window's confirm: [general names, strategist skill ids].
    void ZevChangeFormation(const std::vector<Variant>& names);
    void OptimizeFormationFinished();
    void OnFavorability_BtnZevClick(const Variant& sender);
    void OnCloseFavorability_BtnZevClick(const Variant& sender);
    void OnGift_BtnZevClick(const Variant& sender);
    void ZevUpdateSwornInfo(const Ref<UseGiftResp>& resp);
    void OnSureSworn_BtnZevClick(const Variant& sender);
    void OnCancelSworn_BtnZevClick(const Variant& sender);
    void OnSwornReply(const Ref<SwornResp>& resp);
    void OnLockWuJiangZevClick(const Variant& sender);
    void OnLockReply(const Ref<ZevLockWuJiangResp>& resp);

    // Routines (real time).
    static Routine FightAdd(Handle<wujiangdetailZevUIManager> self, int64_t finalVal);
    static Routine ShowLevelUpSuccess(Handle<wujiangdetailZevUIManager> self);
    /// The upgrade effect on the hand points of the weapon's hand type, then the new weapon models.
    static Routine PlayWeaponUp(Handle<wujiangdetailZevUIManager> self);
    /// On one hand point: the effect takes the old weapon's shape, the old weapon goes, onFinish, then
    /// the effect goes.
    static Routine PlayWeaponUpFx(Handle<wujiangdetailZevUIManager> self, Handle<GameObject> pivot,
                                  std::function<void()> onFinish);
    /// The sworn or marriage result, typed out, then the sworn window.
    static Routine ShowAni(Handle<wujiangdetailZevUIManager> self);
    /// The battle-spirit level-up show; its panel stays until the player closes it.
    static Routine ShowKillLevelUp(Handle<wujiangdetailZevUIManager> self);

private:
    /// Loads the detail of the general `name` again; a reply with the detail is kept and handed to `shown` while
    /// the window lives.
    void ReloadDetail(const Text& name, std::function<void(const ZevWuJiangInitResp&)> shown);
    void TakeWidgets();
    void Wire();
    void OnLevelupReply(int32_t status, bool single, int32_t yaoshuiID);
    void OnLevelupManyReply(int32_t status);
    void AfterLevelupList();
    void CacheItemTemplates();
    [[nodiscard]] bool Refuse(int32_t level, int32_t stageId, const char* levelKey, const char* stageKey) const;
    [[nodiscard]] const ZevWuJiang* Current() const;
    /// The strip's checked general, else the current general's summary in the list, else null.
    [[nodiscard]] Ref<WuJiangBase> CheckedWuJiang() const;
    /// Refuses with its toast below the player level alone.
    [[nodiscard]] bool RefuseLevel(int32_t level, const char* levelKey) const;
    [[nodiscard]] Handle<GameObject> PageParent();
};
} // namespace zev
