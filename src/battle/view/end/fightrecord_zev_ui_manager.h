#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"

#include <functional>

namespace zev
{
struct ZevFightRecord;
struct ZevPVPFightRecordResp;
class ZevFightRecordList;

/// "ui_win_fightrecord": the player's recent PVP fights as the opening mode's reply has them; each row opens the
/// fight's damage statistics. Parameters: the reply (shared), the ranked-ladder flag and, optionally, the mode's
/// action on a record (a shared std::function<void(Ref<ZevFightRecord>)>), which rows run as their detail and
/// revenge actions. The list is not asked of the server again.
class fightrecordZevUIManager final : public UIManager
{
public:
    using RecordAction = std::function<void(Ref<ZevFightRecord>)>;

    Handle<ZevFightRecordList> recordList;
    Ref<ZevPVPFightRecordResp> fightRecordResp;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("FightRecord"); }
    void ZevDoAfterEnable() override;
    void ZevDoShowUI() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void ZevLoadValue();
    void OnHurtRecordZevClick(const Ref<ZevFightRecord>& record);
    void OnCloseZevClick(const Variant& sender);
};
} // namespace zev
