#pragma once

// What both damage windows share: the best values of a record, its sides and their lists.

#include "battle/view/end/end_row_widgets.h"
#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "ui/template_containers.h"
#include "ui/zev_loading.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
struct ZevHurtRecord;
struct ZevHurtRecordItem;
class UIManager;

/// The largest damage over both lists; 0 when nothing is above 0.
[[nodiscard]] int64_t ZevMaxVal(const List<Ref<ZevHurtRecordItem>>& mine, const List<Ref<ZevHurtRecordItem>>& enemy);
/// The largest healing over both lists; 0 when nothing is above 0.
[[nodiscard]] int64_t ZevMaxTreatVal(const List<Ref<ZevHurtRecordItem>>& mine,
                                     const List<Ref<ZevHurtRecordItem>>& enemy);

namespace hurt_windows
{
/// The list on the window's object-list entry, added when missing.
template <class L> Handle<L> ListOn(GameObject& window, size_t entry)
{
    GameObject* root = zev::At(window, &ObjectListContainer::pars, entry).Get();
    if (!root)
        return {};
    L* list = root->GetComponent<L>();
    return Handle<L>(list ? *list : root->AddComponent<L>());
}

/// Caches the window's group with its row template, then runs loaded (at once without a cache).
void Cache(UIManager& window, const char* rowTemplate, std::function<void()> loaded);

/// A click on the shade closes the window.
template <class W> void CloseOnShade(W& window)
{
    const Handle<W> self(window);
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            [self](Handle<GameObject> sender)
            {
                if (W* w = self.Get())
                    w->OnCloseBtnZevClick(Variant(sender));
            });
}

/// The record's list of one side; an empty list without a record.
const List<Ref<ZevHurtRecordItem>>& Side(const Ref<ZevHurtRecord>& record, bool enemy);

/// The list shows a copy of the items from its top.
template <class L> void Show(const Handle<L>& list, const List<Ref<ZevHurtRecordItem>>& items)
{
    if (L* l = list.Get())
        l->UpdateList(List<Ref<ZevHurtRecordItem>>(std::vector<Ref<ZevHurtRecordItem>>(items.begin(), items.end())), 0,
                      false);
}
} // namespace hurt_windows
} // namespace zev
