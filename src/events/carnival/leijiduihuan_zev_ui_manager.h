#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "events/carnival/carnival_panel_support.h"
#include "events/carnival/third_activity_list.h"

namespace zev
{
struct ThirdActivity;
struct ThirdSingleActivity;

/// The accumulated exchange (type 13): rows in the server's order, the horse lists replaced by the reply.
class leijiduihuanZevUIManager final : public JiaNianHuaUIBase
{
public:
    static constexpr const char* ClassName = "leijiduihuanZevUIManager";
    Handle<thirdActivityList> leijiduihuanItemList;

    static void Show(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                     const Ref<ThirdActivity>& data);
    void Awake() override;
    void LoadValue() override;
    void BindLeiJiDuiHuanGift();
    void InitLeiJiDuiHuanGift() { BindLeiJiDuiHuanGift(); }
    void OnGetBtnClick(const Ref<ThirdSingleActivity>& row);
};
} // namespace zev
