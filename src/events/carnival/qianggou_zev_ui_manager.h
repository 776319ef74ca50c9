#pragma once

#include "api/events/carnival_windows_api.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "events/carnival/jia_nian_hua_purchase.h"

namespace zev
{
/// The zone flash sale (type 17, "ui_win_qianggou"): gift packs for gold after a gold check and a confirmation;
/// the reply's counts of the player and of the zone go into the stored row.
class qianggouZevUIManager final : public JiaNianHuaPurchase<qianggouZevUIManager>
{
public:
    static constexpr const char* ClassName = "qianggouZevUIManager";
    static constexpr const char* WindowTemplate = "ui_win_qianggou";
    static constexpr auto Buy = &ZevGetLimitTimeZoneAccGift;
    static constexpr bool UpdatesZoneCount = true;
    static Ref<FourthActivity>& Record() { return JiaNianHuaState::qianggouItems; }

    Handle<fourthActivityList>& qianggouItemList = itemList;

    void BindQiangGouGift() { BindGift(); }
    void InitQiangGouGift() { BindGift(); }
    void OnGetBtnZevClick(const Ref<FourthSingleActivity>& row) { OnGetBtnClick(row); }
};
} // namespace zev
