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
struct ZevWangZheRankPlayerInfo;
namespace ui
{
class Label;
} // namespace ui

namespace wangzhe
{
/// The read-only detail made from an opponent.
[[nodiscard]] Ref<ZevWangZheRankPlayerInfo> DetailOf(const ZevWangZheOpp& opp);
/// The battle start of the opponent and versus windows: "WangZheBattle" with the board's changed flag, the
/// loading screen, `backLevel` windows back, then the launcher with the series of battles.
void StartBattle(UIManager& window, const Ref<ZevWangZheOpp>& opp, const Ref<ZevWangZhePB>& info, bool changed,
                 int32_t backLevel, List<Ref<LevelInfo>>* levelInfos);
} // namespace wangzhe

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

/// The read-only view "ui_win_wangzheoppformation" of another king player's formations, hidden by his rank.
/// Parameter: [the player's king detail].
class wangzheoppformationZevUIManager final : public UIManager
{
public:
    Handle<ui::Label> title;
    Handle<ZevWangZheBaseWindow> baseWindow;
    Ref<ZevWangZheRankPlayerInfo> playerInfo;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("WangZheOppFormation"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;
    void OnCloseBtnZevClick(const Variant& sender);
};

/// Plays the window's effects: the first, then a frame later the second versus effect and after it the other.
Routine ShowFx(Handle<UI3DFX> fx, Handle<UI3DFX> vsFx1, Handle<UI3DFX> vsFx2);
} // namespace zev
