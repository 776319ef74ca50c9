#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
class ZevHuSongItemProp;
struct ZevHuBaoItem;
struct ZevHuSongItem;

/// The escort detail "ui_win_hubaodetail": picks a convoy for an idle slot on three cards, then its guards in
/// the formation window, and starts it. Parameters: [the slot record, the opener's refresh after a start].
class hubaodetailZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "HuBaoDetail";
    static constexpr size_t CardCount = 3;

    std::vector<Handle<ZevHuSongItemProp>> props;
    Ref<ZevHuBaoItem> huBaoItem;
    Ref<ZevHuSongItem> currentItem;
    List<Ref<ZevHuSongItem>> items = List<Ref<ZevHuSongItem>>::New();
    Action updateValue;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoAfterEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void ZevLoadValue();
    void OnItemZevClick(const Ref<ZevHuSongItem>& item);
    void OnSureZevClick(const Variant& sender);
    /// The formation window's confirm: [general names by slot, strategist skill ids, their records].
    void ZevOnFormationGuard(const VariantList& obj);
    void OnCloseBtnZevClick(const Variant& sender);

    /// The choice a window opens on: type Silver at grade High, else the first one (null for none).
    [[nodiscard]] static Ref<ZevHuSongItem> FirstChoice(const List<Ref<ZevHuSongItem>>& choices);
};
} // namespace zev
