#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "generals/recruit/wise_skills_display_zev_ui_manager.h"

#include <functional>

namespace zev
{
class ZevWangZheBaseWindow;
struct WuJiangBase;
struct ZevCrossPvpInfo;
struct ZevFormation;

/// The cross-server formation window "ui_win_CrossPvpFormation": edits copies of the three teams and saves them
/// with "ChangeCrossFormation"; the answer replaces the main window's teams and refreshes its counts. Closing or
/// a failed save leaves the main window's teams alone. Parameters: [the main window's team list, the owned
/// generals, the team check, the refresh callback].
class CrossPvpFormationZevUIManager final : public WiseSkillsDisplayZevUIManager
{
public:
    using FormationCheck = std::function<bool(List<Ref<ZevFormation>>)>;
    using FormationBack = std::function<void(Ref<ZevCrossPvpInfo>)>;

    Handle<GameObject> window;
    Handle<ZevWangZheBaseWindow> wangzheWindow;
    List<Ref<ZevFormation>> formations = List<Ref<ZevFormation>>::New();
    List<Ref<ZevFormation>> tempList = List<Ref<ZevFormation>>::New();
    List<Ref<WuJiangBase>> wuJiangs = List<Ref<WuJiangBase>>::New();
    FormationCheck checkFormationValid;
    FormationBack doRefresh;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("CrossPvpFormation"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;

    void ZevLoadValue();
    void OnChangeFormationZevClick(const Variant& sender);
    void OnOptimizeBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
