#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>

namespace zev
{
struct ZevLegionPacketLog;
namespace ui
{
class Label;
} // namespace ui

/// One share of a red packet ("ui_item_legionpacketlog"): the picker (label 0), his gold (label 1) and the band
/// of odd rows (object 0).
class ZevlegionpacketlogItem final : public ZevListItemBase<Ref<ZevLegionPacketLog>>
{
public:
    Handle<ui::Label> nickName, count;
    Handle<GameObject> fengge;
    int32_t Index = -1; ///< the log's place in the list's data; -1 when it is not there

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevLegionPacketLog>& val) override;
};

class ZevlegionpacketlogList final : public ZevListBase<Ref<ZevLegionPacketLog>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legionpacketlog"); }
    Component& EnsureItem(GameObject& row) override;
    /// Tells the row its place (found by identity) before it shows the log.
    void ZevBindValue(const Ref<ZevLegionPacketLog>& val, GameObject& row) override;
};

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
