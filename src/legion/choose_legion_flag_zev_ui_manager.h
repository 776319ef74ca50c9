#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/ui_manager.h"

#include <functional>

namespace zev
{
class ZevLegionFlagList;
struct ZevLegionFlag;

/// The flag chooser "ui_win_ChooseLegionFlag": hands the chosen flag's name to the action it was opened with.
/// Parameters: [0] the action taking the flag's name.
class ChooseLegionFlagZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "ChooseLegionFlag";

    Handle<GameObject> scrollView;
    Handle<ZevLegionFlagList> legionList;
    std::function<void(const Text&)> chooseFlagAction;

    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevAfterReloadValue() override;

    void OnSelectFlagZevClick(const Ref<ZevLegionFlag>& flag);
    void OnCloseZevClick(const Variant& sender);

private:
    void BindShade();
};
} // namespace zev
