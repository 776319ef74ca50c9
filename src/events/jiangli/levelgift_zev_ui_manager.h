#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/panels/zev_jiangli_ui_base.h"

#include <functional>

namespace zev
{
class ZevLevelGiftList;
struct ZevLevelGiftItem;
struct ZevLevelGiftResp;

/// The reward centre's level gift tab ("ui_win_levelgift"): one gift per level reached, claimed one per request.
/// Keeps the facade's cached list from its first load; only claims rebind the rows. Object 0 the row list.
class levelgiftZevUIManager final : public ZevJiangLiUIBase<levelgiftZevUIManager>
{
public:
    static constexpr const char* PanelTemplate = "ui_win_levelgift";
    static constexpr const char* RowTemplate = "ui_item_levelgift";

    Handle<ZevLevelGiftList> levelGiftList;
    Ref<ZevLevelGiftResp> levelGiftResp;

    static void Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                     std::function<void(GameObject*)> cacheObj);

    void Awake() override;
    void ZevLoadValue() override;
    void ZevInitPayGift();
    void ZevBindPayGift();
    void OnGetBtnZevClick(const Ref<ZevLevelGiftItem>& item);
};
} // namespace zev
