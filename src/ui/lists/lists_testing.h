/*
 * Runs recycling lists inside a live Engine, with prefabs loaded through ResManager and
 * ObjectCache, so that tests cover real row creation, binding and dragging. SetUp has to finish
 * first: it waits for the manager, maps the template names to prefabs and caches them, after which
 * MakeList can create a list. TestList names the row template and picks the row component; the row
 * takes its parts from its containers on Awake and writes bound values to the first label. Shown
 * reads those labels back in display order, so a test can compare them with the expected values
 * after a drag.
 */
#pragma once

// Test-only: the list templates of res/packs/ui_test_lists, cached through the object cache, the
// row classes the test lists use, and helpers that drag a list's content and read its rows.

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "testing/scoped_data_root.h"
#include "testing/step_until.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/lists/zev_select_list_base.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>
#include <string>
#include <vector>

namespace zev::testing
{
/// A small record, compared by identity (it defines no equality).
struct Hero
{
    int32_t id = 0;
    Text name;
};
using HeroRef = Ref<Hero>;

inline std::string Show(int32_t v)
{
    return std::to_string(v);
}
// A null ref gives "-", which keeps a row bound to an empty record apart from a row without a
// label, reported by Shown as "?".
inline std::string Show(const HeroRef& v)
{
    return v ? v->name.str() : std::string("-");
}

/// Takes its parts from the row's containers when it wakes, as the game's rows do.
template <class Base> void WireListRow(Base& row)
{
    // With fewer than two wrappers neither click is set, so a template has to supply both, the
    // detail click first.
    if (const auto* clicks = row.template GetComponent<OnClickContainer>();
        clicks && clicks->onClickWrappers.size() >= 2)
    {
        row.onDetailZevClick = clicks->onClickWrappers[0];
        row.onBtnZevClick = clicks->onClickWrappers[1];
    }
    // Label 0 is left to ValueLabel, which looks it up at bind time; the button's label is the one
    // stored on the row.
    if (const auto* labels = row.template GetComponent<UILabelContainer>(); labels && labels->labels.size() >= 2)
        row.btnLabel = labels->labels[1];
}

// Null when the row has no label container or an empty one, so callers check the result before
// they set text.
inline ui::Label* ValueLabel(const GameObject& row)
{
    const auto* labels = row.GetComponent<UILabelContainer>();
    return labels && !labels->labels.empty() ? labels->labels[0].Get() : nullptr;
}

/// Shows its value on the first label and counts its binds.
template <class T> class TestRow : public ZevListItemBase<T>
{
public:
    // Counted before the label lookup, so a bind on a row without a label still shows up. Nothing
    // here resets it: a reused row keeps its total.
    int32_t binds = 0;
    bool canClickDetail = true;
    bool canClickBtn = true;

    void Awake() override { WireListRow(*this); }
    bool ZevCanClickDetail() override { return canClickDetail; }
    bool ZevCanClickBtn() override { return canClickBtn; }
    void ZevDoBindValue(const T& value) override
    {
        ++binds;
        if (ui::Label* label = ValueLabel(this->gameObject()))
            label->SetText(Show(value));
    }
};

// The check mark is the first object of the row's ObjectListContainer. Without one checkObj stays
// empty, and ZevCheckedListBase then accepts a click on the row even when it is already checked.
template <class T> class TestCheckedRow : public ZevCheckedItemBase<T>
{
public:
    void Awake() override
    {
        WireListRow(*this);
        if (const auto* marks = this->template GetComponent<ObjectListContainer>(); marks && !marks->pars.empty())
            this->checkObj = marks->pars[0];
    }
    void ZevDoBindValue(const T& value) override
    {
        if (ui::Label* label = ValueLabel(this->gameObject()))
            label->SetText(Show(value));
    }
};

// Wires itself instead of calling WireListRow, because one click wrapper is enough here. The
// click, the mark and the button come from separate containers, and a missing one leaves just its
// own handle unset.
template <class T> class TestSelectRow : public ZevSelectItemBase<T>
{
public:
    void Awake() override
    {
        if (const auto* clicks = this->template GetComponent<OnClickContainer>();
            clicks && !clicks->onClickWrappers.empty())
            this->OnClick = clicks->onClickWrappers[0];
        if (const auto* marks = this->template GetComponent<ObjectListContainer>(); marks && !marks->pars.empty())
            this->checkObj = marks->pars[0];
        if (const auto* buttons = this->template GetComponent<UIButtonContainer>();
            buttons && !buttons->buttons.empty())
        {
            this->btn = buttons->buttons[0];
            // This wrapper sits on the button's own object, not in the row's OnClickContainer, so
            // it is found through the button.
            if (ui::Button* b = this->btn.Get())
                if (auto* box = b->template GetComponent<OnClickWrapper>())
                    this->onChecked = Handle<OnClickWrapper>(*box);
        }
    }
    void ZevDoBindValue(const T& value) override
    {
        if (ui::Label* label = ValueLabel(this->gameObject()))
            label->SetText(Show(value));
    }
};

/// A list over T with the test row; the settings a test needs are fields.
template <class T, template <class> class Row = TestRow, template <class> class ListBase = ZevListBase>
class TestList : public ListBase<T>
{
public:
    bool addEmpty = false;
    std::function<T()> makeEmpty;

    Text TemplateName() const override { return Text("ui_item_test"); }
    bool AddEmptyIfNotFull() const override { return addEmpty; }
    // Without makeEmpty the filler is a default T, which for int32_t is 0 and reads the same as a
    // real zero in Shown.
    T CreateEmptyItem() override { return makeEmpty ? makeEmpty() : T{}; }
    Component& EnsureItem(GameObject& row) override
    {
        // Searching first keeps a row that already has its component from getting a second one,
        // and keeps its fields, such as the bind count.
        if (auto* item = row.GetComponent<Row<T>>())
            return *item;
        return row.template AddComponent<Row<T>>();
    }
};

template <class T> using TestCheckedList = TestList<T, TestCheckedRow, ZevCheckedListBase>;
template <class T> using TestSelectList = TestList<T, TestSelectRow, ZevSelectListBase>;

// Counts up from `from`: Numbers(3, 5) gives 5, 6, 7. A negative n would turn into a huge size in
// the cast.
inline List<int32_t> Numbers(int32_t n, int32_t from = 0)
{
    std::vector<int32_t> v(static_cast<size_t>(n));
    std::iota(v.begin(), v.end(), from);
    return List<int32_t>(std::move(v));
}

class ListsTest : public ::testing::Test
{
protected:
    static constexpr const char* Templates[] = {"ui_item_test", "ui_list_test_v", "ui_list_test_h", "ui_list_test_rows",
                                                "ui_list_test_columns"};

    void SetUp() override
    {
        std::filesystem::copy(ZEV_UI_TEST_PACKS, Paths::Persistent(), std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        cache = &engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        // Init is a routine, so the engine must be stepped until the manager reports ready, before
        // the mapping is loaded.
        ASSERT_TRUE(engine.RunUntil([this] { return manager->IsInitialized(); }, DefaultFrameBound));
        std::string mapping;
        std::vector<std::string> names;
        for (const char* name : Templates)
        {
            mapping += std::string(name) + ",Sources/Product/UI/TestLists/" + name + ".prefab\r\n";
            names.emplace_back(name);
        }
        manager->LoadAssetMapping(mapping);
        // CacheAssets reports through a callback; waiting for it means the templates are cached
        // before a test body asks for a list.
        bool cached = false;
        cache->CacheAssets(
            false, "lists", nullptr, [&cached] { cached = true; }, names);
        ASSERT_TRUE(engine.RunUntil([&cached] { return cached; }, DefaultFrameBound));
        UIDelegate::UseMarkChangedHelper();
    }

    // Both hold state outside the fixture. A hook left behind would change the template name that
    // PlaceRow asks for in the next test.
    void TearDown() override
    {
        UIDelegate::Clear();
        UIController::checkWindowHook = {};
    }

    /// An instance of a list template with the list component L on its root.
    template <class L> L& MakeList(const char* templateName)
    {
        GameObject* object = cache->CreateObject(templateName);
        EXPECT_NE(object, nullptr);
        return object->AddComponent<L>();
    }

    // Needs a list whose ZevInit has found its grid, since the handle is dereferenced unchecked.
    static ui::ScrollView& View(ScrollListCore& list) { return *list.grid->scrollView(); }

    /// Moves the content forward (towards the end) by the distance, in steps of at most `step`.
    static void DragForward(ScrollListCore& list, float distance, float step = 10)
    {
        const bool across = list.ScrollsHorizontally();
        // One content move recycles at most one line, so a long drag made in a single jump would
        // leave the rows far behind the view. The last step is cut to what remains: 25 by 10 moves
        // 10, 10 and 5.
        for (float done = 0; done < distance; done += step)
        {
            const float d = std::min(step, distance - done);
            View(list).MoveBy(across ? Vector2{-d, 0} : Vector2{0, d});
        }
    }
    static void DragBack(ScrollListCore& list, float distance, float step = 10)
    {
        const bool across = list.ScrollsHorizontally();
        for (float done = 0; done < distance; done += step)
        {
            // Same steps as DragForward with the sign turned: the content goes right or down,
            // which brings earlier rows into view.
            const float d = std::min(step, distance - done);
            View(list).MoveBy(across ? Vector2{d, 0} : Vector2{0, -d});
        }
    }

    /// What each row in display order shows ("-" for an empty record).
    static std::vector<std::string> Shown(const ScrollListCore& list)
    {
        std::vector<std::string> texts;
        for (const Handle<GameObject>& row : list.items)
        {
            // A destroyed row and a row without a label both read "?", so the result keeps one
            // entry per item and positions still match.
            const ui::Label* label = row ? ValueLabel(*row) : nullptr;
            texts.push_back(label ? label->text() : "?");
        }
        return texts;
    }

    // Declared before the engine so that it is constructed first and destroyed last; the engine
    // and its objects are gone before the data root is.
    ScopedDataRoot dataRoot{"zev-ui-lists"};
    Engine engine;
    ResManager* manager = nullptr;
    ObjectCache* cache = nullptr;
};
} // namespace zev::testing
