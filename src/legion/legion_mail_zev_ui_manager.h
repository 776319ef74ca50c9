#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "legion/legion_mail_detail_ui_manager.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct ZevLegionInfo;
struct ZevPlayerBaseInfo;
struct ZevSelfInfo;
struct ZevSendMailResp;
/// The legion mail in a window of its own, "ui_win_legionMail"; opened only by name. Parameters: [0] the
/// legion record (copied), [1] the player's standing, [2] his profile, [3] the action told of a sent mail.
class legionMailZevUIManager final : public UIManager
{
public:
    Ref<ZevLegionInfo> legionInfo;
    Ref<ZevSelfInfo> selfInfo;
    Ref<ZevPlayerBaseInfo> myInfo;
    LegionMailDetailUIManager::FinishAction OnFinish;

    Handle<ui::Input> input;
    Handle<GameObject> sendMail, clearMail;
    Handle<ui::Label> count;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;

    void OnInputValuChange();
    void OnClearMailZevClick(const Variant& sender);
    void OnSendMailZevClick(const Variant& sender);
    void OnCloseZevClick(const Variant& sender);

private:
    void OnSendMailReply(const Ref<ZevSendMailResp>& reply);
    void CheckBtn();
    void OnInputEvent(ui::Input* input);
};
} // namespace zev
