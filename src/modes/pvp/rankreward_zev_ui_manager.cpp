/*
 * Shows the reward bands of a ranking and opens the list at the player's own band. ZevInitOther
 * finds the list and title label; ZevDoInitShow reads the parameters, has the row template cached
 * and then lets ZevLoadValue fill the window. The title is static, so a caller can set it before
 * the window exists, and ZevDeActive puts the default back for the next opening.
 */
#include "modes/pvp/rankreward_zev_ui_manager.h"

#include "city/kit/window_kit.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "modes/close_on_shade_click.h"
#include "modes/mode_kit.h"
#include "modes/mode_reads.h"
#include "modes/pvp/pvp_widgets.h"
#include "modes/pvp/zev_rank_reward_list.h"
#include "protocol/codec.h"
#include "protocol/messages/arena.h"
#include "resources/object_cache.h"
#include "ui/script_values.h"
#include "ui/zev_loading.h"

#include <string>

namespace zev
{
using modekit::ParText;

// Takes the message itself or a script's encoded bytes. Null means that the value held neither;
// bytes that fail to decode give an empty answer instead.
Ref<ZevCheckRewardResp> rankrewardZevUIManager::AnswerOf(const Variant& par)
{
    if (Ref<ZevCheckRewardResp> resp = par.AsShared<ZevCheckRewardResp>())
        return resp;
    const std::optional<std::vector<uint8_t>> bytes = ScriptValueHooks::PbBytes(par);
    if (!bytes)
        return nullptr;
    auto read = Parse<ZevCheckRewardResp>(std::span<const uint8_t>(bytes->data(), bytes->size()));
    if (!read)
    {
        LogWarning("rankreward: the script's reward answer does not decode; no bands are shown");
        return MakeRef<ZevCheckRewardResp>();
    }
    return *read;
}

int32_t rankrewardZevUIManager::StartIndex(const ZevCheckRewardResp& resp)
{
    if (!resp.records)
        return 0;
    // Null bands are counted too, so that the index matches the position in records. Both limits
    // are inclusive: rank 7 with bands 1-1, 2-2, 3-3 and 4-10 gives 3.
    int32_t index = 0;
    for (const Ref<ZevRewardRecord>& band : *resp.records)
    {
        if (band && band->minRank <= resp.myRank && resp.myRank <= band->maxRank)
            return index;
        ++index;
    }
    return 0;
}

void rankrewardZevUIManager::ZevInitOther()
{
    modekit::ShowAsPopup(*this);
    const GameObject& root = gameObject();
    rewardList = pvp::Ensure<ZevRankRewardList>(pvp::ObjectAt(root, 0));
    if (Transform* t = root.transform().Find("window/title/title"))
        if (auto* label = t->gameObject().GetComponent<ui::Label>())
            titleLb = Handle<ui::Label>(*label);
}

void rankrewardZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t count = pars ? pars.Count() : 0;
    // Parameters are the answer, the hint key and the label key; missing ones reset their field,
    // so nothing stays from an earlier opening.
    rewardResp = count > 0 ? AnswerOf(pars[0]) : nullptr;
    rankHint = count > 1 ? ParText(pars[1]) : Text("");
    rankLabel = count > 2 ? ParText(pars[2]) : Text("");
    if (title.IsNullOrEmpty())
        title = kit::Loc("mailmain_jiangli");
    // Caching may end after the window is gone, hence the guarded callback. Without a cache it
    // runs at once.
    auto loaded = WhileAliveThen(
        *this, [this] { ZevLoadValue(rewardResp); }, onFinished);
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(loaded), {"ui_item_rankreward"});
    else
        loaded();
}

void rankrewardZevUIManager::ZevLoadValue(const Ref<ZevCheckRewardResp>& resp)
{
    if (ZevRankRewardList* list = rewardList.Get())
    {
        // The rank and caption keys go in before UpdateList, so they are in place when the rows
        // are filled.
        list->ZevCurrentBank = resp ? resp->myRank : 0;
        list->ZevRankHint = rankHint;
        list->ZevRankLabel = rankLabel;
        const List<Ref<ZevRewardRecord>> bands =
            resp && resp->records ? resp->records : List<Ref<ZevRewardRecord>>::New();
        list->UpdateList(bands, resp ? StartIndex(*resp) : 0, false);
    }
    SetText(titleLb, title.str());
}

void rankrewardZevUIManager::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    if (ZevRankRewardList* list = rewardList.Get())
        list->Reposition();
}

void rankrewardZevUIManager::ZevDoAfterEnable()
{
    CloseOnShadeClick(*this, &rankrewardZevUIManager::OnCloseBtnZevClick);
}

void rankrewardZevUIManager::ZevDeActive()
{
    title = kit::Loc("mailmain_jiangli");
}

void rankrewardZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// The handler is registered under its name as text, so renaming the method means changing the
// string as well.
ZEV_REGISTER_TYPE(rankrewardZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &rankrewardZevUIManager::OnCloseBtnZevClick);
} // namespace zev
