#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"

#include <string>
#include <utility>
#include <vector>

namespace zev
{
class Routine;
namespace ui
{
class Grid;
}

/// The languages the list offers, in table order: the code and the localization key of its name. A row
/// counts only with exactly its code and one name cell; a code already listed is skipped.
[[nodiscard]] std::vector<std::pair<Text, Text>> ListedLanguages();

/// The language window ("ui_win_ChangeLanguage"), opened from the start window before login: one cell per
/// language of table "language"; choosing another one stores it, saves the preferences, shows the busy
/// indicator and quits after 1 s so that the next start speaks it.
class ChangeLanguageZevUIManager final : public UIManager
{
public:
    using Component::DisplayName; // the object's own, beside the private one of a language code
    Handle<ui::Grid> grid;
    std::vector<std::pair<std::string, Text>> LanguageStr; ///< code and display name, in list order

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("ChangeLanguage"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void ShowView();
    /// A language cell's click.
    void ChooseLanguage(const Text& code);
    void OnBtnCloseZevClick(const Variant& sender);

private:
    [[nodiscard]] Text DisplayName(const Text& code) const;
    static Routine QuitAfterSave(Handle<ChangeLanguageZevUIManager> self);
};
} // namespace zev
