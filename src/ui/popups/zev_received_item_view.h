#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "protocol/messages/shared_records.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
class GameObject;
class OnClickWrapper;
class SkeletonReplay;
class UI3DFX;
class ZevReceivedItemScrollList;
namespace ui
{
class Panel;
} // namespace ui

/// The celebration popup shown after anything grants items, from "ui_win_receiveditemview" (group
/// "receiveditemview"): the items in a grid (five fight souls or more in the fight-soul grid), the
/// store button when a received currency has a shop page, the general reveal window for received
/// generals, and the skeleton's animation. Callers keep the popup object from onFinished and pass
/// it back as viewObj to show it again. Parts from the template's containers: panels 0 popup,
/// 1 texts; objects 0 item grid, 1 fight-soul grid; click wrappers 0 close, 1 store; effects 0 left,
/// 1 right; the skeleton at "Panel/joylog/joylog". Main thread only.
class ZevReceivedItemView final : public Behaviour
{
public:
    using Items = List<Ref<ZevRewardItem>>;
    using Names = List<Text>;
    using Action = std::function<void()>;
    using Created = std::function<void(GameObject*)>;

    Handle<ui::Panel> panel;
    Handle<ui::Panel> textPanel;
    Handle<ZevReceivedItemScrollList> itemList;
    Handle<ZevReceivedItemScrollList> fightSoulList;
    Handle<OnClickWrapper> sureBtnZevClick;
    Handle<OnClickWrapper> storeBtnZevClick;
    Handle<UI3DFX> leftFX;
    Handle<UI3DFX> rightFX;
    Handle<SkeletonReplay> skeleton;

    /// The shop page the store button opens; empty hides the button.
    std::string storeType;
    Action Delegate_CloseClickMethed;
    Action Delegate_StoreClickMethed;
    /// Run whenever the popup hides.
    Action otherShow;

    /// Shows items in viewObj, or in a new popup under parent that is handed to onFinished;
    /// OnCloseZevClickMethed runs after the close button. isPause changes nothing.
    static void ShowReceivedItemView(GameObject* parent, GameObject* viewObj, const Items& items,
                                     const Names& allWuJiangNames, Created onFinished, Action OnCloseZevClickMethed,
                                     bool isPause = false);
    /// The same with otherShow (kept only by a new popup) instead of a close action.
    static void ShowReceivedItemView(GameObject* parent, GameObject* viewObj, const Items& items,
                                     const Names& allWuJiangNames, Created onFinished, bool isPause = false,
                                     Action otherShow = {});
    /// The first form with an action run after the store button.
    static void ShowRecivedItemViewAndSetBtnEvent(GameObject* parent, GameObject* viewObj, const Items& items,
                                                  const Names& allWuJiangNames, Created onFinished,
                                                  Action OnCloseZevClickMethed, Action OnStoreZevClickMethed,
                                                  bool isPause = false);

    void Awake() override;
    void OnDestroy() override;

    /// isDepthChange places the panels above the current window.
    void ZevShow(const Items& items, const Names& allWuJiangNames, bool isPause, bool isDepthChange);
    void ZevHide();
    /// Binds the buttons and finds the store page of the first shop currency among the items.
    void ZevBindValue(const Items& items);
    void OnCloseBtnZevClick(Handle<GameObject> sender);
    void OnStoreBtnZevClick(Handle<GameObject> sender);

private:
    struct Form;
    static void Show(GameObject* parent, GameObject* viewObj, const Items& items, const Names& allWuJiangNames,
                     const Form& form);
    void FillList(ZevReceivedItemScrollList& list, const Items& items, bool isDepthChange, int32_t base);
    void RevealGenerals(const Items& items, const Names& allWuJiangNames);
    static Routine RepositionNextFrame(Handle<ZevReceivedItemScrollList> list);
};

} // namespace zev
