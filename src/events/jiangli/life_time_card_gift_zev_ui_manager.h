#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "events/jiangli/panel_steps.h"
#include "ui/panels/zev_jiangli_ui_base.h"

namespace zev
{
struct LifeTimeCardResp;

/// The lifetime card's gift pack "ui_win_lifetimecardgift": buy it (through a card purchase) or claim it; a
/// pack holding a general's soul offers his skills. Parameters: none, or [the opener's refresh action].
/// Parts: labels 0 description, 1 button text; objects 0 the button, 1-4 cells, 5 the skill button; effects 0, 1.
class LifeTimeCardGiftZevUIManager final : public jiangli::GiftPackWindow
{
public:
    static constexpr const char* Group = "lifetimecardgift";

    Handle<ui::Label> desp, btnlabel;
    Handle<GameObject> btn, showSkillBtn;
    jiangli::Cells receiveList;
    Ref<LifeTimeCardResp> myResp;
    Text wuJiangName;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void LoadValue(Action onFinished);
    void BindValue();
    void UpdateValue();
    void OnLingquBtnZevClick(const Variant& sender);
    void OnShowSkillBtnZevClick(const Variant& sender);
};
} // namespace zev
