#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "events/jiangli/panel_steps.h"
#include "ui/panels/zev_jiangli_ui_base.h"

namespace zev
{
struct ZevMonthCardResp;

/// The month card's gift pack "ui_win_monthcardgift": buy it (through a card purchase) or claim it.
/// Parameters: none, or [the opener's refresh action, true] from the main city. Parts: labels 0 cards bought,
/// 1 button text; object 0 the button, 1-4 the cells; effects 0 and 1.
class monthcardgiftZevUIManager final : public jiangli::GiftPackWindow
{
public:
    static constexpr const char* Group = "monthcardgift";

    Handle<ui::Label> despCountLabel, btnlabel;
    Handle<GameObject> btn;
    jiangli::Cells receiveList;
    Ref<ZevMonthCardResp> myResp;
    bool isMain = false;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void ZevLoadValue(Action onFinished);
    void ZevBindValue();
    void ZevUpdateValue();
    void OnLingquBtnZevClick(const Variant& sender);
    void OnDetailsBtnZevClick(const Variant& sender);
};
} // namespace zev
