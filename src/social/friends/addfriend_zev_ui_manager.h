#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <map>
#include <string>

namespace zev
{
class ZevAddFriendList;
struct ZevPlayerBaseInfo;
struct ZevPlayerRecord;
/// The add-friend window "ui_win_addfriend": the server's candidates, a new set, a search by the typed text,
/// an application to one candidate or to all. No parameters.
class addfriendZevUIManager final : public UIManager
{
public:
    List<Ref<ZevPlayerRecord>> addFriends;
    std::map<std::string, Ref<ZevPlayerBaseInfo>> players;
    Handle<ui::Input> input;
    Handle<ZevAddFriendList> addFriendList;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("friends"); }
    void ZevDoEnable() override;

    void LoadList();
    void ZevApplyFriend(const Ref<ZevPlayerRecord>& record);
    void ZevFriendDetail(const Text& id);

    void OnRefreshZevClick(const Variant& sender);
    void onSearchZevClick(const Variant& sender);
    void OnApplyOnceZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

private:
    void Fill();
};
} // namespace zev
