#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/routine.h"
#include "generals/recruit/wise_skills_display_zev_ui_manager.h"
#include "ui/ui_manager.h"

#include <cstdint>

namespace zev
{
class UI3DFX;
class ZevWangZheBaseWindow;
struct LevelInfo;
struct ZevWangZheOpp;
struct ZevWangZhePB;
namespace ui
{
class Label;
} // namespace ui

/// The versus window "ui_win_wangzhevs" of a revenge: one fixed opponent against the player's boards.
/// Parameters: [a copy of the king state, the opponent, windows to go back before the battle].
class wangzhevsZevUIManager final : public UIManager
{
public:
    Handle<ui::Label> oppName;
    Handle<ZevWangZheBaseWindow> oppWindow, myWindow;
    Handle<UI3DFX> fx, vsFx1, vsFx2;
    Ref<ZevWangZhePB> info;
    Ref<ZevWangZheOpp> opp;
    List<Ref<LevelInfo>> levelInfos = List<Ref<LevelInfo>>::New();
    int32_t backLevel = 1;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("WangZheVs"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;

    void ZevLoadValue();
    void OnOppDetailZevClick(const Variant& sender);
    void OnFightBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
