#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/panels/zev_jiangli_ui_base.h"

#include <functional>

namespace zev
{
class ZevLoginGiftList;
struct ZevLoginGiftItem;
struct ZevLoginGiftResp;

/// The reward centre's login gift tab ("ui_win_logingift"): one gift per login day; as the level gift tab.
class logingiftZevUIManager final : public ZevJiangLiUIBase<logingiftZevUIManager>
{
public:
    static constexpr const char* PanelTemplate = "ui_win_logingift";
    static constexpr const char* RowTemplate = "ui_item_logingift";

    Handle<ZevLoginGiftList> LoginGiftList;
    Ref<ZevLoginGiftResp> loginGiftResp;

    static void Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                     std::function<void(GameObject*)> cacheObj);

    void Awake() override;
    void ZevLoadValue() override;
    void ZevInitLoginGift();
    void ZevBindLoginGift();
    void OnGetBtnZevClick(const Ref<ZevLoginGiftItem>& item);
};
} // namespace zev
