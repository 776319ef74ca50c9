#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "generals/cards/zev_destiny_item.h"
#include "ui/lists/zev_list_base.h"
#include "ui/popups/desc_prop.h"
#include "ui/ui_manager.h"

#include <array>
#include <cstdint>

namespace zev
{
struct ZevDestiny;

/// The popup "ui_win_destinyunlock": newly completed destinies one after the other, each popping in; a tap
/// on the close button or the shade shows the next, and after the last closes the popup. Opened with [the
/// destinies].
class destinyunlockZevUIManager final : public UIManager
{
public:
    static constexpr const char* WindowName = "ui_win_destinyunlock";

    Handle<ZevDestinyItem> item;
    List<Ref<ZevDestiny>> destinies = List<Ref<ZevDestiny>>::New();
    std::size_t index = 0;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;
    void OncloseZevClick(const Variant& sender);

private:
    void ShowNext();
    static Routine PopIn(Handle<destinyunlockZevUIManager> self, Ref<ZevDestiny> destiny);
};
} // namespace zev
