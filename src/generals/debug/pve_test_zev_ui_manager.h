#pragma once

// The battle test window "ui_win_PVETest": two formations picked through "ui_win_pveformation", a PVP test
// between them or a PVE test with thirteen coefficients, started through the battle launcher. The set-up
// survives a restart under the preference "PVPTest". Nothing in the game flow opens it.

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "generals/debug/pve_test_data.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <string>
#include <vector>

namespace zev
{
class GameObject;
class WuJiangItem;
struct ZevFormation;
class PVETestZevUIManager final : public UIManager
{
public:
    static constexpr const char* PrefsKey = "PVPTest";
    static constexpr int InputCount = 13;

    Handle<GameObject> FirstFormations, SecondFormations; ///< the two formation panels
    PveTestData Info;
    std::vector<Handle<WuJiangItem>> FirstWujiangs, SecondWujiangs;
    std::vector<Handle<GameObject>> FirstWiseSkills, SecondWiseSkills;
    Handle<ui::Label> FirstFightLabel, SecondFightLabel;
    Handle<GameObject> PveInfo;
    Handle<ui::Toggle> PveCheck;
    std::vector<Handle<ui::Input>> InputInfos;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void ShowUIInfo();
    void OnClickFirstFormation(Handle<GameObject> sender);
    void OnClickSecondFormation(Handle<GameObject> sender);
    /// The formation screen's result: [general ids, strategist ids, strategist records].
    void ZevonFirstFormationChecked(const VariantList& values);
    void ZevonSecondFormationChecked(const VariantList& values);

    void OnCloseBtnZevClick(const Variant& sender);
    void OnPveCheckZevClick(const Variant& sender);
    void OnBeginFhtZevClick(const Variant& sender);

    /// The thirteen input texts in the order of the coefficient record's fields.
    [[nodiscard]] std::vector<std::string> InputTexts() const;

private:
    void OpenFormation(const Ref<ZevFormation>& formation, bool first);
    void FormationChecked(const Ref<ZevFormation>& formation, const VariantList& values);
};
} // namespace zev
