#pragma once

#include "city/frame/base_zev_ui_manager.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zev
{
class Routine;
class SkeletonPlayer;
class UI3DFX;
class ZevTitleScript;
struct ZevLookForInitResp;
struct ZevLookForResp;
struct ZevLookForRespItem;
/// The recruitment window "ui_win_lookfor": gold and silver single and ten-draws with their free
/// states and countdowns, read from the facade's cached recruitment record itself (the facade's
/// clock lowers it), then the reveal of the drawn items one by one: generals through
/// "ui_win_showwujiang", souls of seven or more as their general, other items popping into their
/// cells. A tap after the last item brings the draw panel back.
class lookforZevUIManager final : public BaseZevUIManager
{
public:
    Handle<GameObject> right;
    Handle<GameObject> continueObj;
    Handle<GameObject> hei;
    Handle<ZevTitleScript> one;
    std::vector<Handle<ZevTitleScript>> ten;
    Handle<ZevTitleScript> icon;
    Handle<GameObject> goFreeTime;
    Handle<ui::Label> freeTime;
    Handle<GameObject> free;
    Handle<GameObject> goMoney;
    Handle<ui::Label> money;
    Handle<ui::Label> tenmoney;
    Handle<GameObject> tendesp;
    Handle<UI3DFX> goldFx0;
    Handle<UI3DFX> goldFx1;
    Handle<GameObject> goSilverFreeTime;
    Handle<ui::Label> silverFreeTime;
    Handle<GameObject> silverFree;
    Handle<ui::Label> silverFreeCount;
    Handle<GameObject> goSilverMoney;
    Handle<ui::Label> silverMoney;
    Handle<ui::Label> silverTenmoney;
    Handle<UI3DFX> silverFx0;
    Handle<UI3DFX> silverFx1;
    Handle<GameObject> closeBtn;
    Handle<ui::TextureWidget> background;
    bool ShowFreeTime = false;
    bool ShowSilverFreeTime = false;
    Ref<ZevLookForResp> resp;
    int32_t index = 0;
    bool inLookFor = false;
    Ref<ZevLookForInitResp> myInitResp;
    Action backAction;
    Handle<SkeletonPlayer> skeletonAni;

    /// The most cells a reveal fills; later items of a longer reply are not shown.
    static constexpr int32_t MaxCells = 10;

    void ZevInitOther() override;
    void ZevDoActive() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("lookforWuJiang"); }
    void ZevDeActive() override;
    void ZevDoEnable() override;
    void ZevdoUnhide() override;
    void ZevDoShowUI() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevAfterReloadValue() override;

    void OnlookforZevClick(const Variant& sender);
    void OnlookfortenZevClick(const Variant& sender);
    void OnsilverlookforZevClick(const Variant& sender);
    void OnsilverlookfortenZevClick(const Variant& sender);
    void OnbackgroundZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

    [[nodiscard]] bool ShowHint(const Variant& obj) const;
    [[nodiscard]] bool ZevShowHintClose(const Variant& obj) const;

    void ZevDoRefreshUI();
    void ZevShowFree();
    void ZevShowSilverFree();
    void ZevShowTimeEx();
    void ZevShowSilverTimeEx();
    /// "NextLookForFreeTime" with the whole hours (past 23 too), minutes and seconds of the time.
    [[nodiscard]] static std::string CountdownText(int64_t milliseconds);

    void ZevDoLookFor(bool isEnable, int32_t count);
    void ZevDoSilverLookFor(bool isEnable, int32_t count);
    void ZevOnRespSuccess(const Ref<ZevLookForResp>& reply);

    void DoOnbackgroundZevClick(bool isAuto);
    /// The number of items the reveal shows: what arrived, at most the ten cells.
    [[nodiscard]] int32_t RevealCount() const;

private:
    void ZevShowCommon();
    void ZevShowNeedMoney();
    void ZevShowSilverNeedMoney();
    void StartCountdowns();
    void ShowPanelAfterFailure(bool silver);
    void RevealCurrent();
    void ZevLoad3D(const Ref<ZevLookForRespItem>& item, bool showContinue);
    void OnZhaohuanFinished(const Ref<ZevLookForRespItem>& item, bool showContinue, bool isNew);
    void ShowSoul(const Ref<ZevLookForRespItem>& item);
    void ShowTenCellsUpTo(int32_t last);
    [[nodiscard]] GameObject* TopBarSender();
    void SetTopBar(bool shown);

    static Routine ShowTime(Handle<lookforZevUIManager> self);
    static Routine ShowSilverTime(Handle<lookforZevUIManager> self);
    static Routine ShowSoulFX(Handle<lookforZevUIManager> self, Handle<ZevTitleScript> cell, Action onFinished);
    static Routine DelayDoOnbackgroundZevClick(Handle<lookforZevUIManager> self);
};
} // namespace zev
