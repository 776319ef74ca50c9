#pragma once

#include "city/frame/base_zev_ui_manager.h"
#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
class OnClickWrapper;
class UIPageTable;
class ZevHorsePackageList;
class ZevReceivedItemScrollList;
struct ZevHorseBase;
struct ZevHorsePackageItem;
struct ZevHorseSoul;
/// The horse bag ("ui_win_horsepackage", reached from the inventory's bottom bar): the horses the server lists
/// for the bag and the horse pieces, on two tabs; a complete stack of pieces is combined into a horse, a horse
/// is decomposed after a preview of its yield. The window keeps both lists while open and changes them from
/// the replies; the pieces are asked for once per opening, on the first visit of their tab. Every rebuild
/// selects the first entry.
class horsepackageZevUIManager final : public BaseZevUIManager
{
public:
    static constexpr const char* WindowName = "ui_win_horsepackage";
    static constexpr const char* CellTemplate = "ui_item_horsepackage";

    enum class ZevETABTYPE : int32_t
    {
        Horse = 0,
        HorseSoul = 1,
    };

    Handle<ZevHorsePackageList> packageContentList;
    Handle<ZevReceivedItemScrollList> horseRewardList;
    Handle<UIPageTable> pageTable;
    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> frame;
    Handle<ui::Label> title;
    Handle<ui::Label> level;
    Handle<ui::Label> count;
    Handle<ui::Label> desc;
    Handle<GameObject> soul;
    Handle<GameObject> compoundBtn;
    Handle<GameObject> decomposeBtn;
    Handle<GameObject> sureDecompose;

    List<Ref<ZevHorseBase>> horseList = List<Ref<ZevHorseBase>>::New();
    List<Ref<ZevHorseSoul>> horseSoulList = List<Ref<ZevHorseSoul>>::New();
    List<Ref<ZevHorsePackageItem>> currentItems = List<Ref<ZevHorsePackageItem>>::New();
    Ref<ZevHorsePackageItem> currentItem;
    ZevETABTYPE currentType = ZevETABTYPE::Horse;
    bool initedSoul = false;

    /// Objects 0 the grid, 1 the soul mark, 2 and 3 the two buttons, 4 the confirmation panel, 5 the preview
    /// list; page table 0; sprites 0 icon, 1 frame; labels 0 title, 1 level, 2 count, 3 description; click
    /// relays 0 the panel's background, 1 close, 2 sure, 3 cancel.
    void ZevInitOther() override;
    /// Asks for the horses; the window opens once they are shown (also after an error, empty).
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    /// Repositions the grid (in place of the main effect).
    void ZevDoShowUI() override;
    /// The city behind the window.
    void ZevDoShow3D() override;

    void OncompoundZevClick(const Variant& sender);
    void OndecomposeZevClick(const Variant& sender);
    void OnSureDecomposeBtnZevClick(const Variant& sender);
    void OnCloseDecomposeBtnZevClick(const Variant& sender);
    void OnItemZevClick(const Ref<ZevHorsePackageItem>& entry);
    /// Tab 1 the horses, 2 the pieces; another index keeps the tab.
    void ZevOnPageChanged(int32_t index);
    /// Rebuilds the shown tab from the kept lists (the pieces asked for first on their first visit).
    void ZevUpdateValue();

    /// Horses by level, then star, both descending; pieces with every complete stack first (complete stacks
    /// tie), then by what is missing, then star and count descending.
    static void ZevSortList(List<Ref<ZevHorsePackageItem>>& items, ZevETABTYPE type);

private:
    void ZevInitValue();
    void ShowSouls();
};
} // namespace zev
