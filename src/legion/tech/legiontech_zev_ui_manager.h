#pragma once

#include "core/text.h"
#include "engine/base/variant.h"
#include "legion/tech/legion_tech_panel.h"
#include "ui/ui_manager.h"

namespace zev
{
/// The technology window "ui_win_legiontech". Parameters: [0] the "InitLegionTech" reply, [1] the legion record.
class legiontechZevUIManager final : public LegionTechPanel<UIManager>
{
public:
    static constexpr const char* Group = "legiontech";

    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoAfterEnable() override;

    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
