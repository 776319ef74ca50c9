#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"

#include <vector>

namespace zev
{
struct ZevChangeNicknameResp;
namespace ui
{
class Input;
class Label;
} // namespace ui

/// The key of the first rule a new name breaks: the role-naming rules (width, blanks, the word filter), and an
/// empty name, which the word filter's key refuses too; null when the name may be sent.
[[nodiscard]] Text RenameFailure(const Text& name);

/// The rename window ("ui_win_changename"): a proposed random name the player may edit, the price line, and
/// the rename paid in gold (0 is free); too little gold leads to recharge instead of the server. Opened with
/// the main city's player refresh and the player information window's name refresh.
class changenameZevUIManager final : public UIManager
{
public:
    Handle<ui::Label> nickname;      ///< label 0
    Handle<ui::Label> consumeTip;    ///< label 1
    Handle<ui::Input> nicknameInput; ///< input 0, when the template lets the name be typed
    Action onUpdate;
    Action onUpdatePlayerName;
    std::vector<Text> lineArray1;
    std::vector<Text> lineArray2;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("ui_win_changename"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;

    [[nodiscard]] Text Name() const;
    void SetName(const Text& name);
    void BindPrice();
    void OnRenamed(const ZevChangeNicknameResp& reply);

    void OnRandomNickNameZevClick(const Variant& sender);
    void OnConfirmNickNameZevClick(const Variant& sender);
    void OncloseBtnZevClick(const Variant& sender);
};
} // namespace zev
