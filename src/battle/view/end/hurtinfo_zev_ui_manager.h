#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <vector>

namespace zev
{
struct ZevHurtRecord;
struct ZevHurtRecordItem;
class ZevHurtInfoList;
class UIPageTable;
class UIPageItem;
namespace ui
{
class Label;
}

/// "ui_win_hurtinfo": both sides' damage (page 3) or healing (page 4) as bars against the battle's best value,
/// one tab per battle when several were fought. Parameter: the damage records (a shared list).
class hurtinfoZevUIManager final : public UIManager
{
public:
    static constexpr int32_t DamagePage = 3;
    static constexpr int32_t HealingPage = 4;

    Handle<ZevHurtInfoList> myList, enemyList;
    Handle<UIPageTable> pageTable, pageType;
    std::vector<Handle<UIPageItem>> pageItems;
    Handle<ui::Label> myDesp, enemyDesp;
    int32_t indexStatistics = DamagePage;
    List<Ref<ZevHurtRecord>> hurtRecords = List<Ref<ZevHurtRecord>>::New();
    Ref<ZevHurtRecord> curRecord;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("hurtinfo"); }
    void ZevDoAfterEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void ZevOnPageChanged(int32_t index, const Handle<GameObject>& page);
    void ZevShowPageInfo(int32_t index, const Handle<GameObject>& page);
    void ZevBindValue();
    void OnmyDetailZevClick(const Variant& sender);
    void OnenemyDetailZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

private:
    void Present();
    void ShowDetail(int32_t side, const Variant& sender);
};
} // namespace zev
