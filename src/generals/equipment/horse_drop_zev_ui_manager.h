#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "generals/equipment/zevhorse_drop_item.h"
#include "generals/equipment/zevhorse_drop_list.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <optional>
#include <string>

namespace zev
{
class IResTable;
class ZevDropGuideList;
struct ZevDropSourceItem;
/// The horse drop guide ("ui_win_horseDrop", opened by the horse page with its stall refresh): every horse of
/// table "horse" in row order, the first selected at once; a selection asks the server where the horse drops
/// and lists the places; choosing an open place closes the guide, then opens that place's window.
class horseDropZevUIManager final : public UIManager
{
public:
    static constexpr const char* WindowName = "ui_win_horseDrop";
    static constexpr const char* GroupName = "DropHorse";

    /// What a place opens: the window by name with its parameters.
    struct SourceWindow
    {
        Text window;
        Pars pars;
        bool before3D = false;
    };

    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> frame;
    Handle<ui::Label> title;
    Handle<ui::Label> count;
    Handle<ZevhorseDropList> dropHorseList;
    Handle<ZevDropGuideList> itemList;
    Action UpdateValue; ///< the page's refresh, handed on to the horse hunt
    Ref<IResTable> horseTab;

    /// Sprites 0 icon, 1 frame; labels 0 title, 1 count; objects 0 the horse list, 1 the place list.
    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(GroupName); }
    /// Parameter 0: the action handed on to the horse hunt (none allowed).
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void OnCloseZevClick(const Variant& sender);
    /// Lists the table's horses and selects the first (which asks for its places).
    void ZevLoadHorses();
    void ZevOnHorse(const Ref<ZevhorseDrop>& horse);
    void ZevloadSelectVaue(const Text& horseName);
    /// Closes the guide, then opens the place's window; a place of another kind, or whose ids are not
    /// decimal integers where a number is needed, opens nothing (the second case is logged).
    void ZevOnDetail(const Ref<ZevDropSourceItem>& source);

    /// The window of a place by its kind; none for the kinds that open nothing or for unreadable ids (`why`
    /// then names the id).
    [[nodiscard]] static std::optional<SourceWindow> WindowOf(const Ref<ZevDropSourceItem>& source,
                                                              const Action& updateValue, std::string* why);
};
} // namespace zev
