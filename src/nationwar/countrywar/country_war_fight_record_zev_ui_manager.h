#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/ui_manager.h"

namespace zev
{
class CountryWarFightRecordList;

/// The player's recent fights "ui_win_CountryWarFightRecord", over the shade; shown only once
/// "CountryWarFightRecord" answered. Slot: object 0 the list.
class CountryWarFightRecordZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "CountryWarFightRecord";

    Handle<CountryWarFightRecordList> m_FightRecordList;

    CountryWarFightRecordZevUIManager() { ShowShadow = true; }

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoAfterEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
