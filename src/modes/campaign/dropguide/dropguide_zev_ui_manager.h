#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <optional>

namespace zev
{
class ZevDropGuideList;
class ZevDropItemList;
struct ZevDropGuideResp;
struct ZevDropSourceItem;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// The drop guide "ui_win_dropguide": where an item is won. Lists the sources the server names, opens a pane
/// with the drops of a reachable stage source, sweeps it, or leads to the stage, the mode, a shop or a window
/// of table "specialChange". Parameters: [0] the item id, [1] the count needed (0 when none), [2] the opener's
/// refresh (may be none).
class dropguideZevUIManager final : public UIManager
{
public:
    static constexpr const char* WindowName = "ui_win_dropguide";
    static constexpr const char* Group = "DropGuide";

    /// What a source opens: the window by name with its parameters.
    struct Jump
    {
        Text window;
        Pars pars;
        bool before3D = false;
    };

    Handle<ui::Sprite> icon, frame, soul, jinengshu, jiangling;
    Handle<ui::Label> title, count;
    Handle<ZevDropGuideList> dropGuideList;
    Handle<GameObject> mainWindow, detailWindow;
    Handle<ZevDropItemList> itemList;
    Handle<GameObject> saoDang, qianWang, closeLeft, closeRight;
    Ref<ZevDropGuideResp> resp;
    Text itemName = Text("");
    int32_t needCount = 0;
    Ref<ZevDropSourceItem> current;
    Action UpdateValue;

    /// Labels 0 title, 1 count; sprites 0 icon, 1 frame, 2 soul badge, 3 skill-book badge, 4 jiangling badge;
    /// objects 0 the source list, 1 the main pane, 2 the detail pane, 3 the drop list, 4 sweep, 5 go,
    /// 6 and 7 the left and right close buttons.
    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoAfterEnable() override;

    void ZevLoadValue(const Ref<ZevDropGuideResp>& reply);
    void ZevOnDetail(const Ref<ZevDropSourceItem>& source);
    void ZevReposition(const Ref<ZevDropSourceItem>& source);
    /// After a sweep: the opener's refresh, the load step again from the kept reply, the current row rebound.
    void ZevDoUpdate();

    void OnSaoDangZevClick(const Variant& sender);
    void OnTiaoZhanZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
    void OnBackBtnZevClick(const Variant& sender);

    /// The count text: the owned against the needed count, or "dropCount" when nothing is needed.
    [[nodiscard]] static std::string CountText(int32_t owned, int32_t needed);
    /// The go button's target of a source by its type; none for the types without one.
    [[nodiscard]] static std::optional<Jump> JumpOf(const Ref<ZevDropSourceItem>& source, const Action& updateValue);
    /// The window of a row of table "specialChange"; none when the row names none or its class is unknown.
    [[nodiscard]] static std::optional<Jump> TableJump(const Text& rowKey, bool* replace);

private:
    void OpenShop(const char* tab);
    void OpenTableJump(const Text& rowKey);
};
} // namespace zev
