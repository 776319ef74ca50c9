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
class OnClickWrapper;
class SkeletonPlayer;
class UI3DFX;
class UIPageTable;
class ZevFightSoulList;
struct FightSoul;
struct FightSoulItem;
struct ZevCheckedFightSoulItem;
struct ZevWuJiang;
/// The soul worn in one position, in the level-up panel (before or after).
struct FightSoulSuccessSide
{
    Handle<ui::Label> levelNum, levelText, value;
    Handle<ui::Sprite> frame, icon;
};

/// The equip and devour screen of one fight-soul position ("ui_win_eatsoul"): the worn soul, the bag in five
/// filter pages, equip / swap / unload, devouring checked souls or experience souls with a preview of the level
/// they would give, and the level-up panel. Opened with [the general, the position, the opener's refresh].
class eatsoulZevUIManager final : public UIManager
{
public:
    static constexpr const char* WindowName = "ui_win_eatsoul";
    static constexpr const char* RowTemplate = "ui_item_fightsoul";
    /// A worn soul at this level or above is not fed by this screen (the server's own cap is another value).
    static constexpr int32_t maxLevel = 10;
    using Row = Ref<ZevCheckedFightSoulItem>;

    // The worn soul.
    Handle<ui::Sprite> frame, icon;
    Handle<ui::Label> levelNum, levelText, expValue, title, quality, attr;
    Handle<ui::Slider> expSlider;
    Handle<GameObject> attrPanel;
    Handle<UI3DFX> expEffect;
    // The bag and the buttons.
    Handle<ZevFightSoulList> list;
    Handle<GameObject> eatBtn, selectBtn, equipBtn;
    Handle<ui::Label> eatBtnL, equipBtnL, tip, capacity, eatExp;
    Handle<UIPageTable> pageTable;
    // The level-up panel and the rising fight power.
    Handle<GameObject> successPanel, fightAddPanel;
    Handle<SkeletonPlayer> levelUpAnim;
    Handle<ui::Label> successType, fightAdd;
    FightSoulSuccessSide from, to;

    Ref<ZevWuJiang> wuJiang;
    int32_t pos = 0;
    Action onUpdate;
    Ref<FightSoul> fromSoul;
    int32_t oldFightVal = 0;
    int32_t index = 1;
    /// The rows of the current page, shared with the list when there is one.
    std::vector<Row> rows;
    /// Whether the equip and eat buttons take clicks (their colliders follow).
    bool equipEnabled = true, eatEnabled = false;

    eatsoulZevUIManager();

    void ZevInitOther() override;
    static constexpr const char* Group = "EatSoul";
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoAfterEnable() override;
    void ZevDoShowUI() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void ZevLoadDetail();
    void DoOnPageShow(int32_t pageIndex, const Handle<GameObject>& sender);
    void ZevDoItemClick(const Row& row);
    void ZevCheckBtnStatus(const Row& row);
    void ZevcheckEatBtnStatus();
    void ZevShowEatExp();
    void ZevupdateLevel(int32_t eatExpSum);

    void OnEquipBtnZevClick();
    void OnEatBtnZevClick();
    void OnSelectBtnZevClick();
    void OnSuccessCloseZevClick();
    void OnCloseBtnZevClick();

    /// The soul worn in the position, or null when it is empty.
    [[nodiscard]] Ref<FightSoul> Worn() const;
    /// Whether a position of the general other than `except` (-1: none) wears a soul of that type.
    [[nodiscard]] bool TypeWorn(int32_t type, int32_t except) const;

private:
    void ReloadPage() { DoOnPageShow(index, {}); }
    /// Once the row template is in: the general's soul and the page of souls.
    void ShowSouls();
    /// After a soul went on or came off: the souls again, the owner's refresh and the fight gained.
    void ShowSoulChanged();
    void RebindRow(const Row& row);
    void SetEquipEnabled(bool enabled);
    void SetEatEnabled(bool enabled);
    void ShowWornWidgets(bool shown);
    void Zeveatsoul();
    void ZevautoEatExp();
    void EatOneExp(const Row& row);
    void AfterExpEat(bool success, bool levelled, const std::vector<Ref<FightSoulItem>>& changed);
    void ZevShowSuccess();
    void BindSide(const FightSoulSuccessSide& side, const FightSoulItem& soul);
    void PlayExpEffect();
    void ZevFightAdd();
    [[nodiscard]] int32_t FightNow() const;
    [[nodiscard]] Row FindRow(int32_t soulId) const;
    static Routine FightAdd(Handle<eatsoulZevUIManager> self, int32_t oldVal, int32_t finalVal);
};
} // namespace zev
