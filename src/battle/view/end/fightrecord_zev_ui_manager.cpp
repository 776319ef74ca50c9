/*
 * Shows a list of fight records that the opener hands in, filling the rows only after the row
 * asset has been cached. ZevInitOther has to run before ZevDoInitShow, which writes the flag and
 * click handlers into the list component found there. The reply is kept in the window, because
 * ZevLoadValue reads it later from the caching callback. The list is held by handle, so each use
 * resolves it again and skips the list work when it is gone.
 */
#include "battle/view/end/fightrecord_zev_ui_manager.h"

#include "battle/view/end/zev_fight_record_list.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "resources/object_cache.h"
#include "ui/template_containers.h"
#include "ui/zev_loading.h"

#include <utility>

namespace zev
{
void fightrecordZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    const auto* objects = gameObject().GetComponent<ObjectListContainer>();
    // With no container or an empty one, recordList stays unset and the later methods simply show
    // no rows.
    GameObject* root = objects && !objects->pars.empty() ? objects->pars[0].Get() : nullptr;
    if (!root)
        return;
    ZevFightRecordList* list = root->GetComponent<ZevFightRecordList>();
    // An existing list component is reused; adding one unconditionally would leave two on the same
    // object.
    recordList = Handle<ZevFightRecordList>(list ? *list : root->AddComponent<ZevFightRecordList>());
}

void fightrecordZevUIManager::ZevDoAfterEnable()
{
    // The shadow is reached through a shared instance, so the close action is guarded by this
    // window's lifetime.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseZevClick(Variant(sender)); }));
}

void fightrecordZevUIManager::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    if (ZevFightRecordList* list = recordList.Get())
        list->Reposition();
}

void fightrecordZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const auto count = pars.IsNull() ? size_t{0} : pars.Count();
    // A missing or null reply becomes an empty one, so ZevLoadValue still runs UpdateList with
    // zero records.
    fightRecordResp = count > 0 ? pars[0].AsShared<ZevPVPFightRecordResp>() : nullptr;
    if (!fightRecordResp)
        fightRecordResp = MakeRef<ZevPVPFightRecordResp>();
    if (ZevFightRecordList* list = recordList.Get())
    {
        // The flag is written on every show: with only the reply passed it becomes false, whatever
        // an earlier show had set.
        list->ZevIsRank = count > 1 && pars[1].AsBool();
        if (count > 2)
        {
            const auto action = pars[2].AsShared<RecordAction>();
            // A null shared action turns into an empty function, which replaces both row handlers.
            RecordAction onRecord = action ? *action : RecordAction();
            list->SetOnDetailZevClick(onRecord);
            list->OnRevengeAction = onRecord;
        }
        list->SetOnBtnZevClick(Weak(*this, &fightrecordZevUIManager::OnHurtRecordZevClick));
    }
    auto loaded = WhileAliveThen(
        *this, [this] { ZevLoadValue(); }, std::move(onFinished));
    // Without a cache the callback runs at once, so the rows are still filled and the opener's
    // onFinished is not lost.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, ZevgroupName().str(), {}, std::move(loaded), {"ui_item_fightrecord"});
    else
        loaded();
}

void fightrecordZevUIManager::ZevLoadValue()
{
    ZevFightRecordList* list = recordList.Get();
    if (!list || !fightRecordResp)
        return;
    list->UpdateList(fightRecordResp->records, 0, false);
    list->Reposition();
}

void fightrecordZevUIManager::OnHurtRecordZevClick(const Ref<ZevFightRecord>& record)
{
    if (!record)
        return;
    Pars pars = Pars::New();
    // Copies the list but shares its elements: later additions to the record's own list do not
    // reach the opened window.
    pars.Add(Variant::Shared(std::make_shared<List<Ref<ZevHurtRecord>>>(record->hurtRecords)));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_hurtinfo"), pars, true, nullptr);
}

void fightrecordZevUIManager::OnCloseZevClick(const Variant& sender)
{
    ZevReturnBack(sender.AsHandle<GameObject>(), nullptr);
}

ZEV_REGISTER_TYPE(fightrecordZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseZevClick", &fightrecordZevUIManager::OnCloseZevClick);
} // namespace zev
