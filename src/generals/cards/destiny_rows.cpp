/*
 * Draws destinies as list rows, and in a popup that presents several of them in turn. Each Awake
 * looks up its widgets by fixed positions in the template's containers, and binding then writes
 * only to those that were found. Ownership and stars are read from the general cache through the
 * facade at bind time, so a later change in the cache shows only after another bind. The popup
 * rebinds a single row for each destiny, and its index counts the destinies already started.
 */
#include "generals/cards/destiny_rows.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "core/anim/my_tween.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/sys_info.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/zev_loading.h"

namespace zev
{
namespace
{
// A position past the end gives an empty handle, so a template with fewer widgets leaves the field
// unset; callers test the handle before use.
template <class T> Handle<T> At(const std::vector<Handle<T>>& list, std::size_t i)
{
    return i < list.size() ? list[i] : Handle<T>();
}

// Reuses a component already on the object, so calling it again for the same row does not stack a
// second one.
template <class T> T& Ensure(GameObject& object)
{
    if (T* found = object.GetComponent<T>())
        return *found;
    return object.AddComponent<T>();
}

void Show(const Handle<GameObject>& object, bool active)
{
    if (GameObject* o = object.Get())
        o->SetActive(active);
}

// Falls back to 0 without a facade or system info; a row with a current level of 0 or more then
// counts as being at the top.
int32_t MaxLevel()
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    return facade && facade->ZevSysInfo() ? facade->ZevSysInfo()->destinyMaxLevel : 0;
}
} // namespace

// Being in the cache is not enough: a general can be there without being owned, so the flag
// decides.
bool DestinyOwns(const Text& wuJiangName)
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    const Ref<WuJiangBase> general = facade ? facade->ZevGetWuJiang(wuJiangName) : nullptr;
    return general && general->isWuJiang;
}

// Passes when no general fails, so a destiny without generals meets any star count. With `stars`
// 3, owned generals of 3 and 2 stars fail at the second one.
bool DestinyMeets(const ZevDestiny& destiny, int32_t stars)
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return false;
    for (const Text& name : destiny.wuJiangs)
    {
        const Ref<WuJiangBase> general = facade->ZevGetWuJiang(name);
        if (!general || !general->isWuJiang || general->star < stars)
            return false;
    }
    return true;
}

// ---- Heads ----

void ZevDestinyWuJiangItem::Awake()
{
    GameObject& object = gameObject();
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        logo = At(sprites->sprites, 0);
        frame = At(sprites->sprites, 1);
    }
    if (auto* objects = object.GetComponent<ObjectListContainer>())
        hei = At(objects->pars, 0);
}

void ZevDestinyWuJiangItem::ZevBindValue(const Text& name, bool normalSize)
{
    if (name.IsNullOrEmpty())
    {
        isNull = true;
        itemName = Text("");
        gameObject().SetActive(false);
        return;
    }
    isNull = false;
    itemName = name;
    // Undoes the hiding that an earlier bind with an empty name left on this cell.
    gameObject().SetActive(true);
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), name, normalSize);
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    const Ref<WuJiangBase> general = facade ? facade->ZevGetWuJiang(name) : nullptr;
    const bool owned = general && general->isWuJiang;
    Show(hei, !owned);
    // An unowned general gets the frame of break level 0, whatever level its cache entry carries.
    ZevStarHelper::ZevBindHeadFrame(frame.Get(), owned ? general->breakLevel : 0, false);
}

void ZevDestinyWuJiangItem::BindDesc(bool isDown)
{
    if (DescProp* popup = DescProp::instance())
        popup->ShowDetail(&transform(), itemName, isDown, depth, true);
}

// ---- Row ----

void ZevDestinyItem::Awake()
{
    GameObject& object = gameObject();
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        destinyName = At(labels->labels, 0);
        desc = At(labels->labels, 1);
    }
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        // The template's object list holds the five heads at 0 to 4, followed by the three buttons
        // at 5 to 7; changing the number of heads would shift those positions.
        for (std::size_t i = 0; i < Heads; ++i)
            if (GameObject* cell = At(objects->pars, i).Get())
                wuJiangs[i] = Handle<ZevDestinyWuJiangItem>(Ensure<ZevDestinyWuJiangItem>(*cell));
        levelUpBtn = At(objects->pars, 5);
        levelDetailBtn = At(objects->pars, 6);
        levelMaxBtn = At(objects->pars, 7);
    }
    if (auto* clicks = object.GetComponent<OnClickContainer>())
        onDetailZevClick = At(clicks->onClickWrappers, 0);
}

void ZevDestinyItem::ZevBindValue(const Ref<ZevDestiny>& destiny, bool normalSize)
{
    if (!destiny)
        return;
    // Heads beyond the destiny's generals are bound to an empty name, which hides them; with three
    // generals, cells 3 and 4 disappear.
    for (std::size_t i = 0; i < Heads; ++i)
        if (ZevDestinyWuJiangItem* head = wuJiangs[i].Get())
            head->ZevBindValue(i < destiny->wuJiangs.Count() ? destiny->wuJiangs[i] : Text(""), normalSize);
    const ZevDestinyLvItem* current = destiny->currentdestinyLv.get();
    if (ui::Label* name = destinyName.Get())
        name->SetText(current ? current->name.str() : std::string());
    // All three buttons are hidden first, so that the choice at the end leaves just one visible
    // when a row is bound again.
    Show(levelUpBtn, false);
    Show(levelMaxBtn, false);
    Show(levelDetailBtn, false);
    bool allOwned = true;
    // Looks at every general of the destiny, also those beyond the five heads, and ignores stars;
    // it affects only the text colour.
    for (const Text& member : destiny->wuJiangs)
        allOwned = allOwned && DestinyOwns(member);
    if (ui::Label* text = desc.Get())
    {
        text->color = *ui::Color::FromHex(allOwned ? "86C23D" : "7CC56B");
        std::string bonus;
        if (current)
        {
            // The row's key is "defcrit"; the upgrade page says "defCrit".
            const auto add = [&bonus](int32_t value, const char* key, const char* format)
            {
                // Zero and negative bonuses are left out, so a destiny with only crit 5 shows the
                // crit part alone.
                if (value > 0)
                    bonus += Format(format, {FormatArg(CityLoc(key)), FormatArg(value)});
            };
            add(current->hurt, "hurt", "{0}+{1}%  ");
            add(current->life, "life", "{0}+{1}% ");
            add(current->crit, "crit", "{0}+{1} ");
            add(current->defCrit, "defcrit", "{0}+{1}");
        }
        text->SetText(bonus);
    }
    const int32_t maxLevel = MaxLevel();
    // The top level is tested first, because such a destiny could also pass the star test.
    // Otherwise the next level's number is the star count asked of each general: rising to level 4
    // needs 4 stars. Without a next level the count is 0, which leaves ownership as the condition.
    if (current && current->lv >= maxLevel)
        Show(levelMaxBtn, true);
    else if (DestinyMeets(*destiny, destiny->nextdestinyLv ? destiny->nextdestinyLv->lv : 0))
        Show(levelUpBtn, true);
    else
        Show(levelDetailBtn, true);
}

Component& ZevDestinyList::EnsureItem(GameObject& row)
{
    return Ensure<ZevDestinyItem>(row);
}

// ---- Unlock popup ----

void destinyunlockZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    if (auto* objects = gameObject().GetComponent<ObjectListContainer>())
        if (GameObject* host = At(objects->pars, 0).Get())
            item = Handle<ZevDestinyItem>(Ensure<ZevDestinyItem>(*host));
}

void destinyunlockZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    destinies = List<Ref<ZevDestiny>>::New();
    // A missing or differently typed first parameter leaves the new list empty; ShowNext then does
    // nothing and the first tap closes the popup.
    if (pars && pars.Count() > 0)
        if (const auto list = pars[0].AsShared<List<Ref<ZevDestiny>>>(); list && *list)
            destinies = *list;
    ShowNext();
    if (onFinished)
        onFinished();
}

void destinyunlockZevUIManager::ZevDoAfterEnable()
{
    // A tap on the shade takes the same path as the close button.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OncloseZevClick(Variant(sender)); }));
}

void destinyunlockZevUIManager::ShowNext()
{
    if (index >= destinies.Count())
        return;
    const Ref<ZevDestiny> destiny = destinies[index];
    // Advances before the animation starts, so `index` already points to the next destiny when a
    // tap arrives.
    ++index;
    StartRoutine("PopIn", PopIn(Handle<destinyunlockZevUIManager>(*this), destiny));
}

// With two destinies, opening shows the first and sets `index` to 1, the first tap shows the
// second and sets it to 2, and the second tap closes the window.
void destinyunlockZevUIManager::OncloseZevClick(const Variant&)
{
    if (index < destinies.Count())
        ShowNext();
    else
        ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Works through a handle instead of `this`, because the window may be gone when the routine
// resumes after a frame; the handle is tested again after each wait.
Routine destinyunlockZevUIManager::PopIn(Handle<destinyunlockZevUIManager> self, Ref<ZevDestiny> destiny)
{
    if (!self)
        co_return;
    if (ZevDestinyItem* row = self->item.Get())
        row->ZevBindValue(destiny, true);
    const float start = Time::realTime();
    while (self && Time::realTime() - start < 0.5f)
    {
        // Doubling the elapsed time maps the half second to the 0 to 1 progress of the easing:
        // after 0.25 s the progress is 0.5.
        const float s = LocalUtils::Animations::MyTween::EaseOutBack(0.1f, 1, (Time::realTime() - start) * 2);
        self->transform().SetLocalScale(Vector3{s, s, s});
        co_await NextFrame();
    }
    // The last frame rarely falls exactly on the half second, so the full scale is set explicitly.
    if (self)
        self->transform().SetLocalScale(Vector3{1, 1, 1});
}

ZEV_REGISTER_TYPE(ZevDestinyWuJiangItem);
ZEV_REGISTER_TYPE(ZevDestinyItem);
ZEV_REGISTER_TYPE(ZevDestinyList);
ZEV_REGISTER_TYPE(destinyunlockZevUIManager)
    .Base<UIManager>()
    .Handler("OncloseZevClick", &destinyunlockZevUIManager::OncloseZevClick);
} // namespace zev
