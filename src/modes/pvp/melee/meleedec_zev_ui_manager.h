#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/ui_manager.h"

#include <cstddef>
#include <functional>
#include <string>

namespace zev
{
struct ZevMeleePvpInfo;
namespace ui
{
class Input;
class Label;
} // namespace ui

/// "ui_win_meleedec", the player's melee declaration: edited, checked for length, sent with forbidden words
/// masked, and on the reply handed back to the opener after this window has closed. Parameters: [the melee
/// state, the update action taking the edited copy (or null)].
class MeleedecZevUIManager final : public UIManager
{
public:
    using UpdateAction = std::function<void(Ref<ZevMeleePvpInfo>)>;

    static constexpr size_t MinLength = 8;
    static constexpr size_t MaxLength = 60;
    /// The counter's shown bound; the confirmation accepts up to `MaxLength`.
    static constexpr size_t CountShown = 30;

    Ref<ZevMeleePvpInfo> meleePvpInfo;
    UpdateAction doUpdate;
    Handle<ui::Input> decInput;
    Handle<ui::Label> countLabel;

    void ZevInitOther() override;
    void ZevDoAfterEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void OnInputChange(ui::Input* input);
    void OnSureBtnZevClick(const Variant& sender);
    void OnCloseZevClick(const Variant& sender);

    /// The counter's text for a declaration.
    [[nodiscard]] static std::string CountText(const std::string& declaration);
};
} // namespace zev
