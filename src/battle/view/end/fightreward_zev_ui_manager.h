#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/panels/zev_jiangli_ui_base.h"

#include <functional>

namespace zev
{
struct ZevFightRewardItem;
struct ZevFightRewardResp;
class ZevFightRewardList;

/// The reward centre's fight-power page ("ui_win_fightreward"): steps of the player's team fight (his five
/// strongest generals), each claimable once. A claim refreshes the list, the top bar and the reward centre and
/// shows the received items in the popup kept on the panel.
class fightrewardZevUIManager final : public ZevJiangLiUIBase<fightrewardZevUIManager>
{
public:
    static constexpr const char* PanelTemplate = "ui_win_fightreward";
    static constexpr const char* RowTemplate = "ui_item_fightreward";
    static constexpr float PopupX = -113;
    static constexpr float PopupY = 33;

    Handle<ZevFightRewardList> fightRewardList;
    Ref<ZevFightRewardResp> fightRewardResp;

    /// Shows the page under parent (reusing panelObj when given) with the centre's refresh action; the panel
    /// object goes to cacheAction so that the centre can keep it.
    static void Show(GameObject* parent, GameObject* panelObj, std::function<void()> updateAction,
                     std::function<void(GameObject*)> cacheAction);

    void Awake() override;
    void ZevLoadValue() override;
    void ZevInitPayGift();
    void ZevBindPayGift();
    void OnGetBtnZevClick(const Ref<ZevFightRewardItem>& item);

private:
    void OnClaimed(const Ref<ZevFightRewardItem>& item, int32_t status, int32_t goldBefore,
                   const List<Text>& wuJiangNames);
};
} // namespace zev
