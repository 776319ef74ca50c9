#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <string>

namespace zev
{
class ZevLegionFlagList;
struct ZevLegionFlag;
namespace legion
{
/// A legion name's width: one per UTF-16 unit, one more for a unit above 255.
[[nodiscard]] int32_t NameWidth(const std::string& name);
/// The warning key a legion name and declaration are refused with, in the order they are checked, or empty.
[[nodiscard]] Text CreateRefusal(const std::string& name, const std::string& declaration);
} // namespace legion

/// The window "ui_win_createLegion" that founds a legion: name, declaration and flag, for a price in gold.
/// Parameters: [0] the boxed price, [1] the update action handed to the payment window.
class createLegionZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "CreateLegion";

    Handle<ui::Label> gold;
    Handle<ui::Input> nameInput, decInput;
    Handle<ZevLegionFlagList> legionList;
    int32_t goldCount = 0;
    Text flagName = Text("ui_skill_sunjian0");
    Variant updateAction;

    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;

    void OnSelectFlagZevClick(const Ref<ZevLegionFlag>& flag);
    void OncreatelegionZevClick(const Variant& sender);
    void OnCloseZevClick(const Variant& sender);

private:
    void Send(const std::string& name, const std::string& declaration);
};
} // namespace zev
