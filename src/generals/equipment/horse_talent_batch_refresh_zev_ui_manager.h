#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
class HorseTalentBatchRefreshOwnItem;
class HorseTalentRefreshResultList;
class UI3DFX;
struct ZevHorseTalentRefreshResp;
struct ZevSysInfo;
struct ZevWuJiang;
/// The batch talent refresh window ("ui_win_horseTalentBatchRefresh"): ten refreshes bought at once, the
/// candidate sets listed, one kept or all dropped. Opened by the horse page with [the general, the refresh
/// scroll's item id, the page's talents-changed handler, its locks-changed handler, its list of locked slots];
/// the lock list stays the page's own, so the page sees every lock changed here.
class HorseTalentBatchRefreshZevUIManager final : public UIManager
{
public:
    static constexpr const char* WindowName = "ui_win_horseTalentBatchRefresh";
    static constexpr const char* RowTemplate = "ui_item_horseTalentBatchRefresh";

    std::vector<Handle<HorseTalentBatchRefreshOwnItem>> ownTalentItems;
    Handle<HorseTalentRefreshResultList> refreshResultList;
    Handle<GameObject> btn1, btn2, juanZhouCostObj, goldCostObj;
    Handle<ui::Label> juanZhouPrice, goldPrice, fightAdd;
    Handle<UI3DFX> refreshFx;
    Handle<ui::Panel> fightAddPanel;

    Ref<ZevWuJiang> wuJiang;
    Ref<ZevSysInfo> sysInfo;
    int32_t goldRefreshCost = 0;
    int32_t goldLockCost = 0;
    bool isInRefresh = false;
    Text useMatName;
    Action updateTalentAction;
    Action updateTalentLockStatus;
    Ref<std::vector<int32_t>> selectedTalentIds = MakeRef<std::vector<int32_t>>();
    int32_t oldFightVal = 0;
    int32_t newFightVal = 0;

    void ZevInitOther() override;
    static constexpr const char* Group = "HorseTalentBatchRefresh";
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoAfterEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void ZevLoadValue();
    void ZevBindInfo();
    void ZevOnLockClick(HorseTalentBatchRefreshOwnItem& cell);
    void OnRefreshBtnZevClick(const Variant& sender);
    void OnSureBtnZevClick(const Variant& sender);
    void OnCancelBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
    /// True when no candidate sets wait for a choice, so the window may close.
    [[nodiscard]] bool ZevCheckSaveStatus() const { return !isInRefresh; }
    void ZevShowFightAdd();

private:
    void ListResults(const ZevHorseTalentRefreshResp& resp);
    void KeepChecked();
    void ClearResults();
    [[nodiscard]] int32_t FightNow() const;
    [[nodiscard]] int32_t GoldPrice() const;
    static Routine FightAdd(Handle<HorseTalentBatchRefreshZevUIManager> self);
};
} // namespace zev
