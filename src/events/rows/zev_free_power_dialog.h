#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/hud/zev_hud_title_base.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <functional>

namespace zev
{
class UI3DFX;
struct ZevFreePowerResp;
/// The speech bubble over the free-power screen's general ("ui_item_freepowerdialog"). Parameters: [0] the
/// click callback (a shared ClickAction), [1] the free-power state, [2] the general's item name, [3] the time key.
/// Labels 0 name, 1 text; effect 0; click 0.
class ZevFreePowerDialog final : public ZevHudTitleBase
{
public:
    using ClickAction = std::function<void(Handle<GameObject>)>;

    Handle<ui::Label> lbName, text;
    Handle<UI3DFX> fx;
    Handle<OnClickWrapper> onClickWrapper;
    ClickAction doAction;
    Ref<ZevFreePowerResp> resp;
    Text wujiangName;

    void Awake() override;
    void ZevDoBindValue(const Pars& pars) override;
    void ZevDoUpdateValue(const Pars& pars) override { (void)pars; }
    [[nodiscard]] bool ZevisShouldHide(float time) override
    {
        (void)time;
        return false;
    }
    void ZevDoActionClick(const Handle<GameObject>& sender);
};
} // namespace zev
