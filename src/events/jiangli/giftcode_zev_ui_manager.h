#pragma once

#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/panels/zev_jiangli_ui_base.h"

#include <functional>
#include <string>

namespace zev
{
class OnClickWrapper;
namespace ui
{
class Input;
}

/// The reward centre's gift code tab ("ui_win_giftcode"): the typed code, trimmed, is sent for the server to
/// check. The input empties on every load. Input 0 the code; click 0 the redeem button.
class giftcodeZevUIManager final : public ZevJiangLiUIBase<giftcodeZevUIManager>
{
public:
    static constexpr const char* PanelTemplate = "ui_win_giftcode";

    Handle<ui::Input> input;
    Handle<OnClickWrapper> giftCodeBtn;

    static void Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                     std::function<void(GameObject*)> cacheObj);

    void Awake() override;
    void ZevLoadValue() override;
    void OnGiftCodeBtnZevClick(const Variant& sender);
};
} // namespace zev
