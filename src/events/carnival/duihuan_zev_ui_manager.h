#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "events/carnival/carnival_panel_steps.h"
#include "events/carnival/carnival_panel_support.h"
#include "events/carnival/third_activity_list.h"

namespace zev
{
struct ThirdActivity;
struct ThirdSingleActivity;

/// The exchange (type 11, "ui_win_duihuan"): materials for an item, without confirmation; the rows that can
/// still be exchanged come first, and the order is recomputed after every exchange.
class duihuanZevUIManager final : public JiaNianHuaUIBase
{
public:
    static constexpr const char* ClassName = "duihuanZevUIManager";
    Handle<thirdActivityList> duihuanItemList;

    static void Show(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                     const Ref<ThirdActivity>& data);
    void Awake() override;
    void LoadValue() override;
    void BindDuiHuanGift();
    void InitDuiHuanGift() { BindDuiHuanGift(); }
    void OnGetBtnClick(const Ref<ThirdSingleActivity>& row);
};
} // namespace zev
