#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
class UIPageTable;
class ZevApprenticesList;
class ZevMasterList;
struct Descendant;
struct WuJiangBase;
struct ZevWuJiang;
/// The master and apprentice window "ui_win_MasterApprentices": the generals that have apprentices by country,
/// the selected master's apprentices (current or graduated), bonus lines and model, slot purchases and
/// graduations. Parameter [0], optionally the name of the general to select.
class MasterApprenticesZevUIManager final : public UIManager
{
public:
    List<Ref<WuJiangBase>> allWujiang = List<Ref<WuJiangBase>>::New();
    Ref<WuJiangBase> currentWuJ;
    Text wujiangName = Text("");
    int32_t index = 1;
    Handle<GameObject> cfwCam, ruleObj, obj, brgTexture;
    Handle<UIPageTable> wujiangPageTable, pageTable;
    Handle<ZevMasterList> masterList;
    Handle<ZevApprenticesList> apprenticesList;
    Handle<ui::Label> apprenticeCount, totalValue;

    [[nodiscard]] Text ZevgroupName() override { return Text("MasterApprentices"); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevdoHide() override;
    void ZevDeActive() override;

    void OnWujiangPageChanged(int32_t index);
    void OnApprenticePageChanged(int32_t i);
    void OnMasterClick(const Ref<WuJiangBase>& general);
    void LoadApprenticesList(int32_t i);
    void LoadWujiangAddValue();
    void LoadRightView();
    void OnApprenticeActive(const Ref<Descendant>& descendant);
    void ZevLoad3D(const Ref<ZevWuJiang>& detail);

    void OnBuyPosCountBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
    void OnRuleBtnZevClick(const Variant& sender);

    /// The bonus lines of a master: each own line with its partner line when that is above 0.
    [[nodiscard]] static Text BonusLines(const WuJiangBase& master);
};
} // namespace zev
