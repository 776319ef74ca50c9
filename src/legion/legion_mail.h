#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/ui_manager.h"

#include <functional>
#include <string>

namespace zev
{
struct ZevChangeDecResp;
struct ZevLegionInfo;
struct ZevPlayerBaseInfo;
struct ZevSelfInfo;
struct ZevSendMailReq;
struct ZevSendMailResp;
namespace ui
{
class Input;
class Label;
} // namespace ui

namespace legion
{
/// The warning key a mail text is refused with (the legion's mail was sent, too short, too long), or empty.
[[nodiscard]] Text MailRefusal(const ZevLegionInfo& legion, const std::string& text);
/// The legion mail of that text: the sender's name and duty in the summary, forbidden words masked.
[[nodiscard]] Ref<ZevSendMailReq> MailOf(const ZevLegionInfo& legion, const ZevSelfInfo* self,
                                         const ZevPlayerBaseInfo* me, const std::string& text);
} // namespace legion

/// The mail page of the legion window (a component on the page, added on its first show).
class LegionMailDetailUIManager final : public Behaviour
{
public:
    using FinishAction = std::function<void(const Ref<ZevLegionInfo>&)>;

    Ref<ZevLegionInfo> legionInfo; ///< its own copy, made on every bind
    Ref<ZevSelfInfo> selfInfo;
    Ref<ZevPlayerBaseInfo> myInfo;
    FinishAction OnFinish;

    Handle<ui::Input> input;
    Handle<GameObject> sendMail, clearMail;
    Handle<ui::Label> count;

    void Awake() override;
    void ZevBindValue(const Ref<ZevLegionInfo>& info, const Ref<ZevSelfInfo>& self,
                      const Ref<ZevPlayerBaseInfo>& baseInfo, FinishAction onFinished);
    void ZevCheckBtn();
    void OnInputValuChange();
    void OnClearMailZevClick();
    void OnSendMailZevClick();

private:
    void OnInputEvent(ui::Input* input);
    bool awake = false;
};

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
