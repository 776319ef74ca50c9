/*
 * Carries the texts over one target from request to recycling. ZevAddText makes an item at once
 * and queues it; Update moves queued entries into mList at a paced rate, positions them and
 * recycles the finished ones. Both lists hold only handles, while the instances are children of
 * this object, which is how a rebind or a clear finds them all. ZevBindObject supplies the
 * template name ZevCreate needs, so it comes before the first add. UpdateIdle tells whether Update
 * would have nothing to change.
 */
#include "ui/hud/zev_hud_text.h"

#include "core/debuger.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "resources/object_cache.h"
#include "ui/hud/hud_position.h"
#include "ui/hud/hud_type_lookup.h"
#include "ui/hud/zev_hud_text_item_base.h"

#include <string>

namespace zev
{
void ZevHUDText::ZevBindObject(Camera* targetCamera, Camera* hudCamera, std::string textName, float textHeight,
                               float textOffset)
{
    gameCamera = targetCamera ? Handle<Camera>(*targetCamera) : Handle<Camera>();
    uiCamera = hudCamera ? Handle<Camera>(*hudCamera) : Handle<Camera>();
    // Waiting and shown items are both children, so this returns them all; emptying the lists then
    // leaves no entry pointing at an instance already given back.
    ZevRecycleChildren();
    waitQueue.clear();
    mList.clear();
    textItemName = std::move(textName);
    // With zero here the first text does not wait for an earlier one: at game time 10 the gap is
    // 10 s, well above the longest interval of 0.3 s.
    lastTime = 0;
    height = textHeight;
    TextOffset = textOffset;
}

bool ZevHUDText::GetBDestory() const
{
    return IsDestroyed() || gameObject().IsPendingDestroy();
}

void ZevHUDText::ZevAddText(const Pars& pars, std::string_view itemType)
{
    if (GetBDestory() || !enabled())
        return;
    if (!gameObject().activeSelf())
        gameObject().SetActive(true);
    bool visible = false;
    // The anchor is shared: ZevShouldHide makes each shown item re-anchor on its next move, so an
    // add also shifts the texts already on screen.
    startPos = ZevCalcPos(visible);
    ZevEntry entry = ZevCreate(itemType);
    if (!entry.script)
        return;
    entry.script->transform().SetLocalPosition({0, TextOffset, 0});
    entry.pars = pars;
    waitQueue.push_back(std::move(entry));
}

ZevHUDText::ZevEntry ZevHUDText::ZevCreate(std::string_view itemType)
{
    ObjectCache* cache = ObjectCache::instance();
    if (textItemName.empty() || !cache)
        return {};
    GameObject* instance = cache->CreateObject(textItemName, false, &transform());
    if (!instance)
        return {};
    instance->transform().SetParent(&transform(), false);
    instance->transform().SetLocalPosition({});
    instance->transform().SetLocalRotation(Quaternion::identity());
    instance->transform().SetLocalScale(Vector3::one());
    instance->SetLayer(gameObject().layer());
    auto* item = detail::GetOrAddKind<ZevHudTextItemBase>(*instance, itemType);
    if (!item)
    {
        cache->Recycle(instance);
        return {};
    }
    // OnDisable switches item scripts off, so a reused instance may arrive disabled.
    item->SetEnabled(true);
    item->SetZevowner(this);
    return {Handle<ZevHudTextItemBase>(*item), {}};
}

void ZevHUDText::ZevDelete(const ZevEntry& entry)
{
    if (ZevHudTextItemBase* item = entry.script.Get())
        if (ObjectCache* cache = ObjectCache::instance())
            cache->Recycle(&item->gameObject());
}

void ZevHUDText::ZevClearText()
{
    waitQueue.clear();
    ZevRecycleChildren();
    mList.clear();
}

void ZevHUDText::ZevClearQueue()
{
    waitQueue.clear();
}

void ZevHUDText::ZevRecycleChildren()
{
    ObjectCache* cache = ObjectCache::instance();
    // Recycling takes a child off the list being walked, so the children are copied first.
    std::vector<GameObject*> children;
    children.reserve(transform().children().size());
    // The newest first: each leaves the end of the child list, so a clear of many texts stays linear.
    for (auto child = transform().children().rbegin(); child != transform().children().rend(); ++child)
        children.push_back(&(*child)->gameObject());
    for (GameObject* child : children)
    {
        if (cache)
            cache->Recycle(child);
        else
            child->world().Destroy(*child);
    }
}

Vector3 ZevHUDText::ZevCalcPos(bool& isVisible)
{
    const HudPosition at = CalcHudPosition(target.Get(), height, gameCamera.Get(), uiCamera.Get(), disableIfInvisible);
    isVisible = at.visible;
    if (isVisible != mIsVisible)
        ZevSetVisible(isVisible);
    return at.position;
}

void ZevHUDText::ZevSetVisible(bool val)
{
    mIsVisible = val;
    for (const ZevEntry& entry : mList)
        if (ZevHudTextItemBase* item = entry.script.Get())
            item->gameObject().SetActive(val);
}

void ZevHUDText::Start()
{
    if (!target)
    {
        Debuger::Log(Text("Expected to have 'target' set to a valid transform"), LogLevel::Error);
        SetEnabled(false);
        return;
    }
    ZevSetVisible(false);
}

void ZevHUDText::Update()
{
    const float now = Time::time();
    // Visibility follows the target every frame; the anchor only moves when a text is added.
    bool visible = false;
    (void)ZevCalcPos(visible);
    if (!waitQueue.empty())
    {
        // The front entry counts too: five waiting give 0.06 s and one gives 0.3 s, so a burst
        // starts fast and slows down.
        const float interval = BurstTime / static_cast<float>(waitQueue.size());
        if (now - lastTime > interval)
        {
            ZevEntry entry = std::move(waitQueue.front());
            waitQueue.pop_front();
            // An entry whose item is gone is dropped without touching lastTime, so the next one is
            // not delayed by it.
            if (ZevHudTextItemBase* item = entry.script.Get())
            {
                lastTime = now;
                item->SetZevStartTime(now);
                item->ZevShow(entry.pars);
                // ZevShow activates the item, which has to be undone while the target is out of
                // view.
                if (!mIsVisible)
                    item->gameObject().SetActive(false);
                entry.pars = {};
                mList.push_back(std::move(entry));
            }
        }
    }
    // Backwards, so an erase shifts only entries already visited.
    for (size_t i = mList.size(); i-- > 0;)
    {
        ZevHudTextItemBase* item = mList[i].script.Get();
        if (!item)
        {
            mList.erase(mList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (item->ZevShouldHide(now, TotalTime))
        {
            // Copied because after the erase a reference into mList would name another entry or
            // lie past the end.
            const ZevEntry done = mList[i];
            mList.erase(mList.begin() + static_cast<std::ptrdiff_t>(i));
            ZevDelete(done);
        }
        else
            item->ZevUpdatePos(startPos, TextOffset, now, TotalTime);
    }
    if (mList.empty() && waitQueue.empty())
        gameObject().SetActive(false);
}

bool ZevHUDText::UpdateIdle() const
{
    // An empty holder switches itself off in its step.
    if (!waitQueue.empty() || mList.empty())
        return false;
    // A change of visibility needs a real Update to switch the items on or off.
    if (CalcHudPosition(target.Get(), height, gameCamera.Get(), uiCamera.Get(), disableIfInvisible).visible !=
        mIsVisible)
        return false;
    const float now = Time::time();
    for (const ZevEntry& entry : mList)
    {
        const ZevHudTextItemBase* item = entry.script.Get();
        if (!item || !item->ZevIdleAt(startPos, TextOffset, now, TotalTime))
            return false;
    }
    return true;
}

void ZevHUDText::OnDisable()
{
    // The loop below dereferences without a check, so dead handles go first.
    std::erase_if(mList, [](const ZevEntry& e) { return !e.script; });
    for (const ZevEntry& entry : mList)
        entry.script->SetEnabled(false);
    waitQueue.clear();
}

ZEV_REGISTER_TYPE(ZevHUDText)
    .Property("disableIfInvisible", &ZevHUDText::disableIfInvisible)
    .Property("height", &ZevHUDText::height)
    .Property("TextOffset", &ZevHUDText::TextOffset);
} // namespace zev
