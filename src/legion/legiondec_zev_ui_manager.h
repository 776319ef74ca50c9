#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <functional>

namespace zev
{
struct ZevChangeDecResp;
struct ZevLegionInfo;
/// The declaration window "ui_win_legiondec"; opened only by name. Parameters: [0] the legion record
/// (copied), [1] the action that receives the changed legion.
class legiondecZevUIManager final : public UIManager
{
public:
    using UpdateAction = std::function<void(const Ref<ZevLegionInfo>&)>;
    static constexpr const char* Group = "legionDec";

    Ref<ZevLegionInfo> legionInfo;
    UpdateAction doUpdate;
    Handle<ui::Input> decInput;
    Handle<ui::Label> countLabel;

    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;

    void ZevOnInputChange();
    void OnSureBtnZevClick(const Variant& sender);
    void OnCloseZevClick(const Variant& sender);

private:
    void OnChangeDecReply(const Ref<ZevChangeDecResp>& reply);
    void OnInputEvent(ui::Input* input);
};
} // namespace zev
