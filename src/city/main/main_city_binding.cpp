#include "city/main/main_zev_ui_manager.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "resources/res_manager.h"
#include "ui/controls/button_list.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"

#include <initializer_list>
#include <utility>

namespace zev
{
namespace
{

template <class T>
void BindAll(const std::vector<Handle<T>>& list, std::initializer_list<std::pair<Handle<T>*, int>> to)
{
    for (const auto& [field, index] : to)
        *field = At(list, static_cast<std::size_t>(index));
}

Handle<GameObject> ChildAt(GameObject& root, const char* path)
{
    Transform* found = root.transform().Find(path);
    return found ? Handle<GameObject>(found->gameObject()) : Handle<GameObject>();
}

template <class T> Handle<T> ChildWidget(const Handle<GameObject>& parent, const char* child)
{
    if (!parent)
        return {};
    Transform* found = parent->transform().Find(child);
    T* widget = found ? found->gameObject().GetComponent<T>() : nullptr;
    return widget ? Handle<T>(*widget) : Handle<T>();
}
} // namespace

// The container indices are the contract with the "ui_win_main" template.
void mainZevUIManager::ZevInitOther()
{
    GameObject& self = gameObject();
    if (const auto* labels = self.GetComponent<UILabelContainer>())
        BindAll<ui::Label>(labels->labels, {{&level, 0},
                                            {&nickName, 1},
                                            {&silver, 2},
                                            {&gold, 3},
                                            {&power, 4},
                                            {&maxPower, 5},
                                            {&nextUnlockLabel, 6},
                                            {&fight, 8},
                                            {&vipLevel, 9},
                                            {&giftLeaveTime, 10},
                                            {&activityPveTitle, 11},
                                            {&conditionGiftTimeLabel, 12},
                                            {&tomorrowTime, 14}});
    if (const auto* sliders = self.GetComponent<UISliderContainer>())
        exp = At(sliders->sliders, 0);
    if (const auto* sprites = self.GetComponent<UISpriteContainer>())
        BindAll<ui::Sprite>(sprites->sprites,
                            {{&silverBack, 2}, {&goldBack, 3}, {&powerBack, 4}, {&nextUnlockIcon, 5}, {&head, 6}});
    if (const auto* effects = self.GetComponent<UI3DFxContainer>())
        BindAll<UI3DFX>(effects->ui3dFx, {{&chongzhiBackFx, 0},  {&chongzhiFrontFx, 1}, {&chuzhengFX, 2},
                                          {&mowangFX, 3},        {&goalTaskFx, 4},      {&freePowerFx, 5},
                                          {&mailFx, 6},          {&monthCardGiftFx, 8}, {&rouletteFx, 9},
                                          {&limitWuJiangFx, 10}, {&limitBossFx, 11},    {&diceFx, 13},
                                          {&jubaopenFX, 14},     {&buyGiftFx, 15},      {&lifeTimeCardGiftFx, 16},
                                          {&dailyPayFx, 17},     {&dailyConsumeFx, 18}, {&jianianhuaFx, 19},
                                          {&snowFx, 20},         {&redPackageFx, 21}});
    if (const auto* bars = self.GetComponent<ButtonListContainer>())
        BindAll<ButtonList>(bars->buttonLists, {{&bottomList, 0},
                                                {&secondBottomList, 1},
                                                {&rightList, 2},
                                                {&topRightList, 3},
                                                {&bottomLeftList, 4},
                                                {&conditionGiftList, 5}});
    if (const auto* objects = self.GetComponent<ObjectListContainer>())
    {
        BindAll<GameObject>(objects->pars, {{&zhaoXiangHint, 0},
                                            {&pvpHint, 1},
                                            {&freeLookForHint, 2},
                                            {&huoDongHint, 3},
                                            {&taskHint, 4},
                                            {&dailyRewardHint, 5},
                                            {&jiangLiHint, 6},
                                            {&addBtn, 7},
                                            {&mowangBtn, 8},
                                            {&nextUnlock, 9},
                                            {&jiangCeHint, 10},
                                            {&vipHint, 11},
                                            {&zhangfeiBtn, 12},
                                            {&shrinkObj, 15},
                                            {&packageHint, 19},
                                            {&freePowerObj, 21},
                                            {&secretStoreObj, 22},
                                            {&limitBossBtn, 23},
                                            {&goaltaskHint, 24},
                                            {&jianianhuaHint, 25},
                                            {&createRoleRewardeObj, 27},
                                            {&createRoleGiftHint, 28},
                                            {&snowmanHit, 29},
                                            {&monthCardHint, 30},
                                            {&lifetimeCardHint, 31},
                                            {&firstPayHint, 32},
                                            {&mailHint, 33},
                                            {&huntSoulHint, 34},
                                            {&leiJiLoginHint, 35},
                                            {&caoChuanJieJianHint, 36},
                                            {&daYanSanJuntHint, 37},
                                            {&conditionGiftHint, 38},
                                            {&shadowObj, 39},
                                            {&luaBtnManager, 40},
                                            {&therionBossHint, 41}});
        chatItems = {At(objects->pars, 17), At(objects->pars, 18)};
    }
    freePowerLogo = ChildWidget<ui::Sprite>(freePowerObj, "logo");
    freePowerLabel = ChildWidget<ui::Label>(freePowerObj, "Label");
    storeObj = ChildAt(self, "topwindow/topRight/store");
    chatObj = ChildAt(self, "bottomwindow/leftwindow/Liaotian");
    wiseskillObj = ChildAt(self, "bottomwindow/bottom/buttons/WiseSkillBtn");
    wiseskillHint = ChildAt(self, "bottomwindow/bottom/buttons/WiseSkillBtn/hint");
    payBtn = ChildAt(self, "vip/vip");
    vipBtn = ChildAt(self, "topwindow/topleft/vipRight");
    payAddBtn = ChildAt(self, "topwindow/topleft/value/value/gold/addgold");
    hideTopWindow = true; // the screen carries its own player panel
    if (ResManager* resources = ResManager::instance())
        resources->bInGame = true;
}
} // namespace zev
