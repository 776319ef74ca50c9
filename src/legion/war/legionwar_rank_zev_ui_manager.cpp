#include "legion/war/legionwar_rank_zev_ui_manager.h"

#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "legion/legion_common.h"
#include "legion/zev_legion_flag.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/legion_war.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/zev_loading.h"

#include <memory>
#include <string>

namespace zev
{
using namespace legion;

namespace
{
void BindShadeClose(std::function<void()> close)
{
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction([close = std::move(close)](Handle<GameObject>) { close(); });
}

void Cache(const char* group, const char* asset, std::function<void()> then)
{
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, group, nullptr, std::move(then), {asset});
    else
        then();
}
} // namespace

// Ranking

void ZevlegionWarRankItem::Awake()
{
    const GameObject& root = gameObject();
    firstRankObj = ObjectAt(root, 0);
    rankObj = ObjectAt(root, 1);
    selectObj = ObjectAt(root, 2);
    rankPic = SpriteAt(root, 0);
    legionPic = SpriteAt(root, 1);
    rankLbl = LabelAt(root, 0);
    legionName = LabelAt(root, 1);
    legionWinCount = LabelAt(root, 2);
}

void ZevlegionWarRankItem::ZevDoBindValue(const Ref<LegionWarRankItem>& item)
{
    if (!item)
        return;
    const bool top = item->rank >= 1 && item->rank <= 3;
    SetActive(firstRankObj, top);
    SetActive(rankObj, !top);
    if (top)
    {
        if (ui::Sprite* badge = rankPic.Get())
        {
            badge->spriteName = "ui_paihangbang_xiao" + std::to_string(item->rank);
            badge->MakePixelPerfect();
        }
    }
    else
        SetText(rankLbl, std::to_string(item->rank));
    SetPlayerText(legionName,
                  LocFormat("legionwar_enemyLegionNameFormat", {item->zone.str(), item->legionName.str()}).str());
    SetText(legionWinCount, std::to_string(item->winCount));
    ZevBindLegionFlag(legionPic.Get(), item->icon);
    SetActive(selectObj, item->zone.str() + "#" + std::to_string(item->legionId) == myLegionID.str());
}

Component& ZevLegionWarRankList::EnsureItem(GameObject& row)
{
    return *Ensure<ZevlegionWarRankItem>(Handle<GameObject>(row)).Get();
}

void ZevLegionWarRankList::ZevBindValue(const Ref<LegionWarRankItem>& val, GameObject& row)
{
    if (auto* item = row.GetComponent<ZevlegionWarRankItem>())
        item->myLegionID = myLegionID;
    ZevListBase::ZevBindValue(val, row);
}

void LegionWarRankZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    rankList = Ensure<ZevLegionWarRankList>(ObjectAt(gameObject(), 0));
    myRankLbl = LabelAt(gameObject(), 0);
}

void LegionWarRankZevUIManager::ZevDoAfterEnable()
{
    BindShadeClose(WhileAlive(*this, [this] { OnCloseBtnZevClick(Variant()); }));
}

void LegionWarRankZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t count = pars ? pars.Count() : 0;
    myResp = count > 0 ? pars[0].AsShared<ZevLegionWarRankResp>() : nullptr;
    myLegionInfo = count > 1 ? pars[1].AsShared<ZevLegionInfo>() : nullptr;
    myLegionInitData = count > 2 ? pars[2].AsShared<ZevInitLegionWarResp>() : nullptr;
    const Handle<LegionWarRankZevUIManager> self(*this);
    Cache(Group, "ui_item_legionWarRank",
          [self, onFinished = std::move(onFinished)]
          {
              if (auto* w = self.Get())
                  w->ZevLoadValue(w->myResp);
              if (onFinished)
                  onFinished();
          });
}

void LegionWarRankZevUIManager::ZevLoadValue(const Ref<ZevLegionWarRankResp>& reply)
{
    SetText(myRankLbl, std::to_string(myLegionInitData ? myLegionInitData->winCount : 0));
    ZevLegionWarRankList* list = rankList.Get();
    if (!list)
        return;
    const ZevHttpWrapper* facade = Facade();
    list->myLegionID = Text((facade ? facade->ZevserverDbName.str() : std::string()) + "#" +
                            std::to_string(myLegionInfo ? myLegionInfo->id : 0));
    list->UpdateList(reply ? reply->items : List<Ref<LegionWarRankItem>>::New(), 0, false);
    list->Reposition();
}

void LegionWarRankZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Situation

void ZevlegionwarSituationItem::Awake()
{
    const GameObject& root = gameObject();
    isEnemyObj = ObjectAt(root, 0);
    icon = SpriteAt(root, 0);
    nameLbl = LabelAt(root, 0);
    killCountLbl = LabelAt(root, 1);
    AliveCountLbl = LabelAt(root, 2);
    rewardCountLbl = LabelAt(root, 3);
}

void ZevlegionwarSituationItem::ZevDoBindValue(const Ref<ZevLegionWarRewardItem>& item)
{
    if (!item)
        return;
    SetActive(isEnemyObj, !item->isOurTeam);
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), item->headTexture, false);
    SetPlayerText(nameLbl, item->nickName.str());
    SetText(killCountLbl, std::to_string(item->killCount));
    SetText(AliveCountLbl, std::to_string(item->aliveCount));
    SetText(rewardCountLbl, std::to_string(item->expectedRewards));
}

Component& ZevlegionwarSituationList::EnsureItem(GameObject& row)
{
    return *Ensure<ZevlegionwarSituationItem>(Handle<GameObject>(row)).Get();
}

void legionWarSituationZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    situationList = Ensure<ZevlegionwarSituationList>(ObjectAt(gameObject(), 0));
}

void legionWarSituationZevUIManager::ZevDoAfterEnable()
{
    BindShadeClose(WhileAlive(*this, [this] { OnCloseBtnZevClick(Variant()); }));
}

void legionWarSituationZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    legionInfo = pars && pars.Count() > 0 ? pars[0].AsShared<ZevLegionInfo>() : nullptr;
    const Handle<legionWarSituationZevUIManager> self(*this);
    // Either the answer or the failure finishes the opening, once.
    auto finish = std::make_shared<Action>(std::move(onFinished));
    auto done = [finish]
    {
        if (Action action = std::exchange(*finish, nullptr))
            action();
    };
    Cache(Group, "ui_item_legionwarSituation",
          [self, done]
          {
              auto* w = self.Get();
              ZevHttpWrapper* facade = Facade();
              if (!w || !facade)
              {
                  done();
                  return;
              }
              auto request = MakeRef<ZevLegionWarReq>();
              request->legionId = w->legionInfo ? w->legionInfo->id : 0;
              facade->ZevHttpRequest<ZevLegionWarReq, ZevLegionWarRewardResp>(
                  Text(std::string(RequestName::LegionWarReward)), request,
                  [self, done](const Ref<ZevLegionWarRewardResp>& reply)
                  {
                      if (auto* win = self.Get())
                      {
                          win->rewards = reply ? reply->items : List<Ref<ZevLegionWarRewardItem>>::New();
                          win->ZevLoadValue();
                      }
                      done();
                  },
                  [self, done]
                  {
                      if (auto* win = self.Get())
                      {
                          win->rewards = List<Ref<ZevLegionWarRewardItem>>::New();
                          win->ZevLoadValue();
                      }
                      done();
                  });
          });
}

void legionWarSituationZevUIManager::ZevLoadValue()
{
    if (ZevlegionwarSituationList* list = situationList.Get())
    {
        list->UpdateList(rewards, 0, false);
        list->Reposition();
    }
}

void legionWarSituationZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(ZevlegionWarRankItem);
ZEV_REGISTER_TYPE(ZevLegionWarRankList);
ZEV_REGISTER_TYPE(LegionWarRankZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &LegionWarRankZevUIManager::OnCloseBtnZevClick);
ZEV_REGISTER_TYPE(ZevlegionwarSituationItem);
ZEV_REGISTER_TYPE(ZevlegionwarSituationList);
ZEV_REGISTER_TYPE(legionWarSituationZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &legionWarSituationZevUIManager::OnCloseBtnZevClick);
} // namespace zev
