#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "events/jiangli/panel_steps.h"

namespace zev
{
class ZevReceivedItemScrollList;
struct ZevFirstPayGiftResp;
namespace ui
{
class Label;
}

/// The first-recharge gift "ui_win_firstpaygift": its rewards and one button (recharge, claim, claimed).
/// Parameters: [the opener's refresh], or [none, true] from the battle end, which hides the skill button.
/// Parts: label 0 the button text; objects 0 the button, 1 the reward area, 2 the skill button; effects 0, 1.
class firstpaygiftZevUIManager final : public jiangli::GiftPackWindow
{
public:
    static constexpr const char* Group = "firstpaygift";

    Handle<ui::Label> btnLabel;
    Handle<GameObject> btn, showSkillBtn;
    Handle<ZevReceivedItemScrollList> rewardList;
    Ref<ZevFirstPayGiftResp> firstPayGiftResp;
    Text wuJiangName;
    bool bShowSkillBtn = true;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;

    void BindValue();
    void SetButton();
    void OnPayBtnZevClick(const Variant& sender);
    void OnShowSkillBtnZevClick(const Variant& sender);
};
} // namespace zev
