#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/routine.h"
#include "generals/recruit/wise_skills_display_zev_ui_manager.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <vector>

namespace zev
{
class UI3DFX;
class ZevWangZheBaseWindow;
class ZevWangZheOneOppScript;
struct LevelInfo;
struct ZevWangZheOpp;
struct ZevWangZhePB;
namespace ui
{
class Label;
} // namespace ui

/// The opponent window "ui_win_wangzheopp": three opponents from "SelectWangZheOpp", the picked one's board
/// against the player's, a new search, the opponent's detail and the challenge. Parameters: [the main window's
/// copy of the king state (used as is), whether its board changed the formations].
class wangzheoppZevUIManager final : public WiseSkillsDisplayZevUIManager
{
public:
    std::vector<Handle<ZevWangZheOneOppScript>> opps;
    Handle<ui::Label> oppName;
    Handle<ZevWangZheBaseWindow> oppWindow, myWindow;
    Handle<UI3DFX> fx, vsFx1, vsFx2;
    Ref<ZevWangZhePB> info;
    Ref<ZevWangZheOpp> opp;
    List<Ref<LevelInfo>> levelInfos = List<Ref<LevelInfo>>::New();
    bool isChanged = false;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("WangZheOpp"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoAfterEnable() override;

    void ZevDoLoadValue(Action onFinished);
    void OnSelectZevClick(int32_t index, const Ref<ZevWangZheOpp>& opp);
    void ZevLoadFormation();
    void OnResearchZevClick(const Variant& sender);
    void OnOppDetailZevClick(const Variant& sender);
    void OnFightBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
