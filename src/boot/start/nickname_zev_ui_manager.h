#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"

#include <vector>

namespace zev
{
namespace ui
{
class Label;
} // namespace ui
struct ServerAccept;
struct ZevSetNicknameResponse;

/// The naming window ("ui_win_nickname") of a new role: tells the zone server that a role is being created,
/// proposes random names from the text assets "name1" and "name2", checks the chosen one, sends it and, once
/// the server accepts it, makes the main city the home window. Parameters: the zone's database name and the
/// publisher channel. A window behaviour on the template's instance; main thread only.
class nicknameZevUIManager final : public UIManager
{
public:
    Handle<ui::Label> label;      ///< the name being edited (label 0)
    std::vector<Text> lineArray1; ///< first name parts
    std::vector<Text> lineArray2; ///< second name parts; empty when "name2" is missing or empty
    Text zone;
    Text channel;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("ui_win_nickname"); }
    /// Sends "EnterCreateRole"; the window is ready once the name parts are cached and a name is proposed. A
    /// failed request leaves it unfinished (the facade shows the error).
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    /// A random name: a first part followed by a second part, or a first part alone without second parts.
    [[nodiscard]] Text ZevGetNickName() const;
    void OnRandomNickNameZevClick(const Variant& sender);
    /// Checks the label's name (width, blanks, forbidden words) and sends it.
    void OnConfirmNickNameZevClick(const Variant& sender);
    void ZevAfterSetNickName(const Text& name, const Text& error, const Ref<ZevSetNicknameResponse>& reply);

private:
    void ZevAfterEnterCreateRole(Action onFinished);
    void ZevAfterNamesCached(const Action& onFinished);
    /// A one-button warning: "tip", the text, "sure"; no action.
    void Warn(const Text& localizedText);
    /// Leaves the window, then goes home (or, when the guide check failed, back to the zone choice).
    void Leave(bool toZoneChoice);
};
} // namespace zev
