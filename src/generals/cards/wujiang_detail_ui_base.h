#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace zev
{
class OnClickWrapper;
struct ZevWuJiang;
/// What every growth page over the general detail window shares: its main and success panels, its close
/// button, the general it shows (the general cache's object) and the refresh it calls after a change.
/// Pages are cached in their own asset group, apart from the detail window's, and freed with the page.
class WuJiangDetailPage : public Behaviour
{
public:
    /// The asset group of the page templates.
    static constexpr const char* PageGroup = "wujiangdetail";

    Handle<ui::Panel> panel;
    Handle<ui::Panel> successPanel;
    Handle<OnClickWrapper> closeBtnZevClick;
    Ref<ZevWuJiang> wuJiang;
    std::function<void()> onPropUpdate;

    /// Panels 0 and 1 of the page's panel list and its first click wrapper; pages bind theirs after.
    void Awake() override;
    void OnDestroy() override;

    /// Fills the page from `wuJiang`; every page overrides it.
    virtual void ZevLoadValue() {}
    /// Activates the page and its panel, takes the general and the refresh, fills the page and binds the
    /// close button. The base ignores subType.
    virtual void Show(const Ref<ZevWuJiang>& wuJ, std::function<void()> update, int32_t subType);
    /// Refills the page for another general without binding the close button again.
    virtual void ChangeWuJiang(const Ref<ZevWuJiang>& wuJ);
    virtual void OnCloseBtnZevClick(const Variant& sender);

    /// Sets the object's local x, keeping y and z.
    static void SetPositionX(const Handle<GameObject>& obj, float x);

protected:
    /// After a change the page made: the owner's refresh, then the top bar's counts.
    void SayPropsChanged();
    /// The drop guide over the window on top: where to get `count` of the material `item` for the page's general;
    /// `onGained` refreshes the page when some came. Nothing without a general or a window on top.
    void ShowDropGuide(const Text& item, int32_t count, std::function<void()> onGained);
    /// A spend of the pages to the SDK's statistics: the player's server and role without the account id; nothing
    /// before the player is in.
    static void ReportPageSpend(int32_t amount, const Text& reason, int32_t balance);

    using PageFactory = std::function<WuJiangDetailPage&(GameObject&)>;
    /// The kept page object when it is alive (activated), else a new instance of the template under the
    /// parent once cached; then the page component (added when missing) to onDone.
    static void ShowPage(const Handle<GameObject>& parent, const Handle<GameObject>& kept,
                         const std::string& templateName, const PageFactory& factory,
                         std::function<void(WuJiangDetailPage&)> onDone);
    static void CreatePage(const Handle<GameObject>& parent, const std::string& templateName, PageFactory factory,
                           std::function<void(WuJiangDetailPage&)> onDone);
};

/// The base of one page type T (T derives from it): the class-level Show and CreateObj hand the page of
/// type T to the callback.
template <class T> class WuJiangDetailUIBase : public WuJiangDetailPage
{
public:
    using Done = std::function<void(T&)>;

    /// The callback is required: the detail window keeps the page object it hands over.
    static void Show(const Handle<GameObject>& parent, const Handle<GameObject>& kept, const std::string& templateName,
                     Done onDone)
    {
        ShowPage(parent, kept, templateName, &Factory,
                 [onDone = std::move(onDone)](WuJiangDetailPage& page)
                 {
                     if (onDone)
                         onDone(static_cast<T&>(page));
                 });
    }
    static void CreateObj(const Handle<GameObject>& parent, const std::string& templateName, Done onDone)
    {
        CreatePage(parent, templateName, &Factory,
                   [onDone = std::move(onDone)](WuJiangDetailPage& page)
                   {
                       if (onDone)
                           onDone(static_cast<T&>(page));
                   });
    }
    /// Show for the general: `prepare` (when given) readies the page, the page shows `wuJ` at `subType` with
    /// `update` as its refresh, then `keep` (when given) gets the page object.
    static void ShowKept(const Handle<GameObject>& parent, const Handle<GameObject>& kept,
                         const std::string& templateName, const Ref<ZevWuJiang>& wuJ, int32_t subType,
                         std::function<void()> update, std::function<void(const Handle<GameObject>&)> keep,
                         Done prepare = nullptr)
    {
        Show(parent, kept, templateName,
             [wuJ, subType, update = std::move(update), keep = std::move(keep), prepare = std::move(prepare)](T& page)
             {
                 if (prepare)
                     prepare(page);
                 page.Show(wuJ, update, subType);
                 if (keep)
                     keep(Handle<GameObject>(page.gameObject()));
             });
    }
    /// ChangeWuJiang on the page of obj, when it has one.
    static void ChangeWuJiang(const Handle<GameObject>& obj, const Ref<ZevWuJiang>& wuJ)
    {
        if (GameObject* object = obj.Get())
            if (T* page = object->GetComponent<T>())
                page->ChangeWuJiang(wuJ);
    }
    using WuJiangDetailPage::ChangeWuJiang;
    using WuJiangDetailPage::Show;

private:
    static WuJiangDetailPage& Factory(GameObject& object)
    {
        if (T* page = object.GetComponent<T>())
            return *page;
        return object.AddComponent<T>();
    }
};
} // namespace zev
