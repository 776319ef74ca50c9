#pragma once

#include "api/social/social_windows_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social.h"
#include "ui/lists/zev_list_base.h"
#include "ui/template_containers.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace zev
{
/// What the candidate and application rows share: nickname, level, VIP text and badge, head; the button is
/// the first click wrapper.
class ZevPlayerRecordRow : public ZevListItemBase<Ref<ZevPlayerRecord>>
{
public:
    Handle<ui::Label> title, level, vip1;
    Handle<ui::Sprite> icon;
    Handle<GameObject> vip;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevPlayerRecord>& record) override;
};

namespace detail
{
/// The list component on the template's first object, added when the template has none.
template <class L> Handle<L> AddList(const GameObject& root)
{
    GameObject* host = At(root, &ObjectListContainer::pars, 0).Get();
    if (!host)
        return {};
    L* list = host->GetComponent<L>();
    return Handle<L>(list ? *list : host->AddComponent<L>());
}

/// Fills the list with the records (first row in view, no slide-in) and lays it out.
template <class L> void Show(const Handle<L>& list, const List<Ref<ZevPlayerRecord>>& records)
{
    if (L* l = list.Get())
    {
        l->UpdateList(records ? records : List<Ref<ZevPlayerRecord>>::New(), 0, false);
        l->Reposition();
    }
}

/// Removes every record of that player, from the last to the first.
void RemovePlayer(List<Ref<ZevPlayerRecord>>& records, const Text& id);
/// The text, empty for none.
[[nodiscard]] std::string TextOf(const Text& text);

/// The profile from the window's own map, fetched with "FriendDetail" once, then shown over the window, which
/// deactivates once the detail window is up.
template <class W> void OpenPlayerDetail(W& window, const Text& id)
{
    auto open = WhileAlive(window,
                           [live = &window](const Ref<ZevPlayerBaseInfo>& profile)
                           {
                               UIManager::Pars pars = UIManager::Pars::New();
                               pars.Add(Variant::Shared(profile));
                               live->ZevShowWindowWithOthersHide(
                                   Handle<GameObject>(live->gameObject()), Text("ui_win_playerdetail"), pars, true,
                                   WhileAlive(*live, [live] { live->gameObject().SetActive(false); }));
                           });
    if (const auto found = window.players.find(TextOf(id)); found != window.players.end())
    {
        open(found->second);
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevFriendDetail(*facade, id,
                         WhileAlive(window,
                                    [live = &window, id, open](const Ref<ZevPlayerBaseInfo>& profile)
                                    {
                                        if (!profile)
                                            return;
                                        live->players.emplace(TextOf(id), profile);
                                        open(live->players[TextOf(id)]);
                                    }));
}
} // namespace detail
} // namespace zev
