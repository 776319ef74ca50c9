#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "legion/zevlegionpacketlog_list.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct ZevLegionPacketLog;
/// The red packet just opened, "ui_win_legionpacket": the sender, the gold the player got, the shares taken and
/// the packet's total, with who got how much. Parameters: [0] the sender's nickname, [1] the gold got, [2] the
/// shares taken, [3] all shares, [4] the list of ZevLegionPacketLog, [5] the packet's gold in all.
class legionpacketZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "legionPacket";

    Handle<ui::Label> nickName, gold, count, totalGold;
    Handle<ZevlegionpacketlogList> logList;
    List<Ref<ZevLegionPacketLog>> logs;

    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;

    void OnSureBtnZevClick(const Variant& sender);
};
} // namespace zev
