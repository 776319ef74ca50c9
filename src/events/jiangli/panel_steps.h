#pragma once

// The steps the reward-centre panels and their gift-pack windows share: parts by position, the four reward
// cells, the claim's gold note and gain report, and the received-items popup kept by the panel.

#include "city/kit/window_kit.h"
#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

namespace zev
{
class OnClickWrapper;
class TextureLoader;
class UI3DFX;
class UIPageTable;
class ZevPayGiftItemRewardProp;
struct ZevRewardItem;
namespace jiangli
{
using Cells = std::array<Handle<ZevPayGiftItemRewardProp>, 4>;

/// Reward cells on objects first .. first + 3 of root (added where the template has none).
Cells CellsAt(GameObject& root, std::size_t first);
/// Cell i shows reward i at natural size, or hides when there is none.
void BindCells(const Cells& cells, const List<Ref<ZevRewardItem>>& items);
Handle<UI3DFX> FxAt(GameObject& root, std::size_t i);
Handle<UIPageTable> PageTableAt(GameObject& root, std::size_t i);
/// The texture of position i, with its loader.
Handle<TextureLoader> TextureAt(GameObject& root, std::size_t i);
void OnClick(const Handle<OnClickWrapper>& click, std::function<void()> action);

/// Shows the paged panel P from its template with its row template, back on its first page; the panel takes the
/// opener's refresh, and the opener keeps the panel's object.
template <class P>
void ShowOnFirstPage(GameObject* parent, GameObject* obj, std::function<void()> update,
                     std::function<void(GameObject*)> cacheObj)
{
    P::ZevShow(parent, obj, Text(P::PanelTemplate),
               [update = std::move(update), cacheObj = std::move(cacheObj)](P& panel)
               {
                   const Handle<GameObject> object(panel.gameObject());
                   P::Page::pageIndex = 0;
                   panel.ZevShow(update);
                   if (cacheObj)
                       cacheObj(object.Get());
               },
               {P::RowTemplate});
}

/// What a claim notes before its request.
struct ClaimNote
{
    int32_t gold = 0;
    List<Text> names;
};
[[nodiscard]] ClaimNote NoteClaim();
/// Reports the gold gained since the note, when it rose.
void ReportGain(const ClaimNote& note, const std::string& reason);

/// Shows items in the popup kept in viewObj, or in a new one under parent that is kept there (and placed at
/// (-113, 33) when place).
void ShowReceived(GameObject& parent, Handle<GameObject>& viewObj, const List<Ref<ZevRewardItem>>& items,
                  const List<Text>& names, bool place);
/// Shows items over the window, pausing it, in the popup kept in the window's viewObj; a new popup is kept there
/// while the window lives.
void ShowReceivedOver(UIManager& window, Handle<GameObject>& viewObj, const List<Ref<ZevRewardItem>>& items,
                      const List<Text>& names);

/// What the month and lifetime card gift windows share: both effects play as the window shows, a click on the
/// shade closes it, and it keeps its received-items popup and its opener's refresh.
class GiftPackWindow : public UIManager
{
public:
    Handle<UI3DFX> fx, rewardFx;
    Handle<GameObject> viewObj;
    std::function<void()> onUpdate;

    void ZevDoShowUI() override;
    void ZevDoAfterEnable() override;
    /// Steps back from the sender, or from the window without one.
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace jiangli
} // namespace zev
