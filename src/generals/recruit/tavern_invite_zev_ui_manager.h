#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <vector>

namespace zev
{
class TavernChatRewardProp;
class UI3DFX;
struct TavernItem;
struct ZevTavernInviteResp;
/// The tavern "ui_win_tavernInvite": up to four visitors (generals and traders), talks with them,
/// refreshes by drinks (silver up to a count, then gold) or a feast, and buys more talks within
/// the VIP limit. The server keeps the state; every reply carries it whole.
class TavernInviteZevUIManager final : public UIManager
{
public:
    Ref<ZevTavernInviteResp> myResp;
    Ref<TavernItem> curItem;
    Text curType;
    float showFuncTime = 0;
    std::vector<Handle<GameObject>> tavernItems; // the four visitor cells
    std::vector<Handle<ui::Label>> chatCaptions; // each cell's chat button caption
    Handle<GameObject> chatWindow;
    Handle<GameObject> funcObj;
    Handle<GameObject> chatRewardObj; // the chat panel's reward cell
    Handle<TavernChatRewardProp> chatReward;
    Handle<UI3DFX> fx; // played with the function tip
    Handle<GameObject> viewObj;
    Handle<GameObject> ruleObj;
    Handle<ui::Label> leaveCount, drinkPrice, feastPrice, chatText, chatPrice;
    Handle<ui::Sprite> drinkIcon;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("tavernInvite"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevAfterReloadValue() override;

    void ZevInitValue(Action onFinished);
    void ZevLoadValue();
    void ZevEventItemClick(const Ref<TavernItem>& item);
    void ZevRefreshEvent(int32_t needPrice);
    /// The head frame of a grade (1 to 4) from "atlas_head"; another grade keeps the sprite's name.
    static void ZevBindFrame(int32_t eventLevel, ui::Sprite* sprite);

    void OnDrinkBtnZevClick(const Variant& sender);
    void OnFeastBtnZevClick(const Variant& sender);
    void OnSureZevClick(const Variant& sender);
    void OnCloseZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
    void OnRuleZevClick(const Variant& sender);
    void OnBtnCloseFuncTipZevClick(const Variant& sender);
};
} // namespace zev
