/*
 * Runs the template reader, the asset decoder, the type registry and scene loading through a live
 * Engine and checks the objects that result. A few small components are registered under test
 * names, and one popup text that uses them feeds several tests: it is instantiated, written back,
 * decoded and copied. Where whole instances are compared, Describe flattens each into one string,
 * with references written as paths inside their own instance, so equal strings mean equal content.
 * Scene tests queue a load and then call Step, because the switch happens inside the frame.
 * LogCapture objects are created before the calls whose messages they count.
 */
#include "engine/assets/asset_codec.h"
#include "engine/async_operation.h"
#include "engine/base/handle.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/world.h"
#include "testing/template_builder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace zev
{
namespace
{
// Carries one property of each plain kind the popup sets: text, integer, float and vector. It is
// not final because TplFancyLabel derives from it to test inherited properties.
class TplLabel : public Behaviour
{
public:
    std::string text;
    int32_t depth = 0;
    float alpha = 1;
    Vector3 offset;
    // Written by Awake alone and left out of the registration below, so no template can set it.
    // True means text was already filled when Awake ran.
    bool awakeSawText = false;
    void Awake() override { awakeSawText = !text.empty(); }
};

// Holds references in both shapes, a list of object handles and a single component handle, so that
// path lookup and remapping are tested for each.
class TplList final : public Behaviour
{
public:
    std::vector<Handle<GameObject>> items;
    Handle<TplLabel> label;
};

class TplFancyLabel final : public TplLabel
{
public:
    bool bold = false;
};
} // namespace

// The quoted names are what templates use for types and properties. A field without a Property
// entry can't be reached from JSON.
ZEV_REGISTER_TYPE_AS(TplLabel, "test.Label")
    .Property("text", &TplLabel::text)
    .Property("depth", &TplLabel::depth)
    .Property("alpha", &TplLabel::alpha)
    .Property("offset", &TplLabel::offset);
ZEV_REGISTER_TYPE_AS(TplList, "test.List").Property("items", &TplList::items).Property("label", &TplList::label);
// Base is what lets a "test.FancyLabel" component take "text" as well as its own "bold".
ZEV_REGISTER_TYPE_AS(TplFancyLabel, "test.FancyLabel").Base<TplLabel>().Property("bold", &TplFancyLabel::bold);

namespace
{
// The type names are written in mixed case on purpose, since lookup ignores it. Paths start below
// the root, so the title is "@window/title" without "ui_win_popup", and "#test.label[0]" picks the
// first such component on it. The root's list names objects that appear later in the text, so
// references can only be bound once those children exist.
const char* const PopupJson = R"({
  "name": "ui_win_popup", "layer": 5, "pos": [1, 2, 3], "euler": [0, 90, 0], "scale": [2, 2, 2],
  "components": [{"type": "TEST.LIST", "items": ["@window/title", "@window/close"],
                  "label": "@window/title#test.label[0]"}],
  "children": [{"name": "window", "children": [
      {"name": "title", "tag": "Title",
       "components": [{"type": "test.Label", "text": "Hello", "depth": 3, "alpha": 0.5, "offset": [1, 0, 0]}]},
      {"name": "close", "active": false,
       "components": [{"type": "test.FancyLabel", "text": "x", "bold": true}]}]}]
})";
} // namespace

TEST(TemplateTest, JsonInstantiatesIntoLiveObjectsWithPropertiesAndReferences)
{
    Engine engine;
    auto tpl = Template::FromJson(PopupJson, "popup.json");
    ASSERT_TRUE(tpl) << tpl.error().message;
    GameObject& parent = engine.CreateObject("root");
    GameObject& popup = engine.world().Instantiate(**tpl, &parent.transform());

    EXPECT_EQ(popup.name, "ui_win_popup(Clone)");
    EXPECT_EQ(popup.layer(), 5);
    EXPECT_EQ(popup.transform().parent(), &parent.transform());
    EXPECT_EQ(popup.transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_NEAR(popup.transform().localEulerAngles().y, 90, 1e-3);
    Transform* title = popup.transform().Find("window/title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->gameObject().name, "title"); // only the root gets the suffix
    EXPECT_EQ(title->tag(), "Title");
    auto* label = title->GetComponent<TplLabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "Hello");
    EXPECT_EQ(label->depth, 3);
    // Exact comparison holds because 0.5 has an exact binary form; a value such as 0.1 would need
    // care over float and double.
    EXPECT_EQ(label->alpha, 0.5f);
    EXPECT_EQ(label->offset, Vector3(1, 0, 0));
    EXPECT_TRUE(label->awakeSawText); // properties are set before Awake
    EXPECT_EQ(label->origin(), ComponentOrigin::Template);

    auto* list = popup.GetComponent<TplList>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->items.size(), 2u);
    EXPECT_EQ(list->items[0], Handle<GameObject>(title->gameObject()));
    // The target is inactive, and the reference still has to find it.
    EXPECT_EQ(list->items[1]->name, "close");
    EXPECT_FALSE(list->items[1]->activeSelf());
    EXPECT_EQ(list->label, Handle<TplLabel>(label));
    auto* fancy = list->items[1]->GetComponent<TplFancyLabel>();
    ASSERT_NE(fancy, nullptr);
    EXPECT_TRUE(fancy->bold);
    EXPECT_EQ(fancy->text, "x"); // a base property
}

// Compares two written forms with each other rather than with PopupJson, whose spacing and omitted
// fields need not match what ToJson writes.
TEST(TemplateTest, JsonRoundTripKeepsTheTree)
{
    auto first = Template::FromJson(PopupJson);
    ASSERT_TRUE(first);
    auto second = Template::FromJson((*first)->ToJson());
    ASSERT_TRUE(second);
    EXPECT_EQ((*second)->ToJson(), (*first)->ToJson());
    // The indexes lead to window, close, its fancy label, then "bold". The type name is held apart
    // from the properties, so "text" is 0 and "bold" is 1. Comparing with Variant(true) also
    // checks that the value stayed a boolean.
    EXPECT_EQ((*second)->root().children[0].children[1].components[0].properties[1].second, Variant(true));
}

TEST(TemplateTest, UnknownTypesLeaveAMissingComponentAndUnknownPropertiesWarnOnce)
{
    Engine engine;
    LogCapture log;
    auto tpl = TemplateBuilder("thing").Add("NoSuchType").Add("test.Label", {{"colour", "red"}}).Build();
    GameObject& first = engine.world().Instantiate(*tpl);
    // The second instance is made only for the counts below: they stay at 1 because the lookups,
    // and their messages, belong to the template and not to each instance.
    engine.world().Instantiate(*tpl);
    // The placeholder keeps the unknown name, so the object still shows which component it lacks.
    auto* missing = first.GetComponent<MissingComponent>();
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->typeName, "NoSuchType");
    EXPECT_TRUE(log.Contains(LogType::Error, "unknown component type 'NoSuchType'"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "no property 'colour'"));
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_EQ(log.Count(LogType::Warning), 1);
}

TEST(TemplateTest, BadJsonIsRefusedWithWhereItWentWrong)
{
    struct Case
    {
        std::string json;
        std::string fragment;
    };
    // Each fragment pins the reason for the refusal, and "a/b" in the third also pins the node
    // path: the fault lies in child b of root a. The last four are well-formed JSON that breaks a
    // rule of the template format.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {R"({"name":"a","layer":40})", "\"layer\" must be an integer 0..31"},
        {R"({"name":"a","children":[{"name":"b","pos":[1,2]}]})", "a/b: \"pos\" must be three numbers"},
        {R"({"name":"a","components":[{"text":"x"}]})", "every component needs a \"type\""},
        {R"({"name":"a","components":[{"type":"T","v":{"x":1}}]})", "objects are not property values"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.json);
        auto tpl = Template::FromJson(c.json, "bad.json");
        ASSERT_FALSE(tpl);
        EXPECT_NE(tpl.error().message.find("bad.json"), std::string::npos);
        EXPECT_NE(tpl.error().message.find(c.fragment), std::string::npos) << tpl.error().message;
    }
    // Builds 100 nested nodes around an innermost empty one. The brackets balance, so the text is
    // valid JSON and only the limit of 64 levels can refuse it.
    std::string deep;
    for (int i = 0; i < 100; ++i)
        deep += R"({"name":"n","children":[)";
    deep += "{}";
    for (int i = 0; i < 100; ++i)
        deep += "]}";
    EXPECT_FALSE(Template::FromJson(deep));
}

namespace
{
// Walks from the object up through its parents, putting each name in front, until it meets the
// root by address. For the popup's title the path grows from "title" to "window/title" and returns
// "@window/title". The root itself gives "@", and a null object gives "none".
std::string PathWithin(const GameObject* object, const GameObject& root)
{
    if (!object)
        return "none";
    std::string path;
    for (const Transform* at = &object->transform(); at; at = at->parent())
    {
        // Tested before the name is added, so the root's own name stays out of the path, as in
        // template references.
        if (at == &root.transform())
            return "@" + path;
        path = at->gameObject().name + (path.empty() ? "" : "/" + path);
    }
    // The parents ran out without meeting the root, so the path holds the names up to the top of
    // another tree.
    return "outside:" + path; // a reference that left its own instance
}

// Everything the popup's instance holds, its references as paths inside the instance they belong to.
void Describe(const GameObject& object, const GameObject& root, std::ostringstream& out)
{
    const Transform& at = object.transform();
    out << object.name << ' ' << object.activeSelf() << ' ' << object.layer() << ' ' << object.tag << ' '
        << at.localPosition().x << ',' << at.localPosition().y << ',' << at.localPosition().z << ' '
        << at.localEulerAngles().y << ' ' << at.localScale().x << " [";
    // awakeSawText is part of the text, so an instance whose Awake ran before its properties were
    // set would not match the others.
    if (const auto* label = object.GetComponent<TplLabel>())
        out << "label " << label->text << ' ' << label->depth << ' ' << label->alpha << ' ' << label->offset.x
            << ' ' << label->awakeSawText << ' ';
    if (const auto* fancy = object.GetComponent<TplFancyLabel>())
        out << "fancy " << fancy->bold << ' ';
    if (const auto* list = object.GetComponent<TplList>())
    {
        out << "list";
        // Get yields a pointer that PathWithin accepts even when null, so an unbound entry shows
        // up as "none" instead of vanishing.
        for (const auto& item : list->items)
            out << ' ' << PathWithin(item.Get(), root);
        // The handle is tested first because an unset one must not be dereferenced. Only the
        // owning object's path is written, not which component on it.
        out << " label " << (list->label ? PathWithin(&list->label->gameObject(), root) : "none") << ' ';
    }
    out << "] {";
    // The same root is passed down at every depth, so references stay relative to the whole
    // instance. Children are written in sibling order, which makes that order part of the
    // comparison.
    for (int32_t i = 0; i < at.childCount(); ++i)
        Describe(at.GetChild(i)->gameObject(), root, out);
    out << "} ";
}

std::string Described(const GameObject& instance)
{
    std::ostringstream out;
    Describe(instance, instance, out);
    return out.str();
}
} // namespace

TEST(TemplateTest, ATemplateDecodedOnceMakesTheSameInstancesAsTwoParses)
{
    const std::string_view text(PopupJson);
    // The decoder takes bytes, so the characters are viewed as uint8_t without a copy; text has to
    // outlive the call.
    auto decoded = DecodeAsset(AssetKind::Template,
                               std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    ASSERT_TRUE(decoded.ok()) << decoded.error().message;
    const auto& asset = static_cast<const TemplateAsset&>(**decoded);
    // A null tree here would mean the decoder accepted the text but the reader refused it.
    ASSERT_NE(asset.parsed, nullptr);
    EXPECT_EQ(asset.json, text);
    auto first = Template::FromJson(text);
    auto second = Template::FromJson(text);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(asset.parsed->ToJson(), (*first)->ToJson());

    Engine engine;
    World& world = engine.world();
    // Two instances come from the one decoded tree and two from separate parses, so anything the
    // first instantiation changed in the shared tree would show in the second.
    const GameObject& sharedOne = world.Instantiate(*asset.parsed);
    const GameObject& sharedTwo = world.Instantiate(*asset.parsed);
    const GameObject& parsedOne = world.Instantiate(**first);
    const GameObject& parsedTwo = world.Instantiate(**second);
    const std::string want = Described(parsedOne);
    // Guards the comparisons below: four instances with every reference unbound would also
    // describe alike.
    EXPECT_NE(want.find("list @window/title @window/close label @window/title"), std::string::npos) << want;
    EXPECT_EQ(Described(parsedTwo), want);
    EXPECT_EQ(Described(sharedOne), want);
    EXPECT_EQ(Described(sharedTwo), want);
    // The second instance of the shared tree is its own: its references point into it, not into the first.
    EXPECT_NE(&sharedOne, &sharedTwo);
    // items[0] is the title, its parent is the window, and the parent of that must be this
    // instance's root.
    EXPECT_EQ(sharedTwo.GetComponent<TplList>()->items[0]->transform().parent()->parent(), &sharedTwo.transform());
}

// A pack's decoder builds the tree it reads a template from as the JSON library's own parse builds it: a key
// written twice keeps its first place and its last value, numbers keep their kind, and what the library refuses is
// refused.
TEST(TemplateTest, TheDecodedTreeIsTheOneTheJsonLibraryParses)
{
    // One text in two pieces, outside the list, where a missing comma would look the same.
    const char* const numbersAndNesting =
        R"({"components":[{"type":"T","i":-3,"u":18446744073709551615,"big":9007199254740993,"f":0.1,)"
        R"("e":1e-7,"z":-0.0,"s":"\u00e9\n","l":[[1,[2.5,"q"]],[],null,true]}],"children":[{},{"name":"c"}]})";
    // 18446744073709551615 is 2^64 - 1 and fits only an unsigned integer; 9007199254740993 is 2^53
    // + 1, which a double can't hold, so a detour through floating point would show. In the text
    // with two names, "b" wins, and the label's "text" becomes "y" but stays ahead of "depth".
    // Where "children" is written twice the later empty list wins. Trailing text, a trailing comma
    // and a missing colon are there to be refused.
    const char* const texts[] = {
        PopupJson,
        R"({"name":"a","name":"b","components":[{"type":"test.Label","text":"x","depth":1,"text":"y"}]})",
        numbersAndNesting,
        R"({"children":[{"name":"k","children":[{"name":"l","layer":3,"layer":4}]}],"children":[]})",
        R"({"unknown":{"deep":[{"x":[1,2,{"y":null}]}]},"name":"u","pos":[1,2,3],"pos":[4,5,6]})",
        R"({"a":1} x)",
        R"({"a":1,})",
        R"({"a" 1})",
        "",
    };
    for (const std::string_view text : texts)
    {
        SCOPED_TRACE(text);
        auto decoded = DecodeAsset(AssetKind::Template,
                                   std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
        auto byLibrary = Template::FromJson(text, "t.json");
        // With exceptions turned off, the library returns a discarded value for bad text instead
        // of throwing. Its verdict picks the expected outcome, so a new text can join the list
        // without a flag.
        if (nlohmann::ordered_json::parse(text, nullptr, false).is_discarded())
        {
            ASSERT_FALSE(decoded.ok());
            EXPECT_NE(decoded.error().message.find("not valid JSON"), std::string::npos) << decoded.error().message;
            ASSERT_FALSE(byLibrary);
            // The reader was given a source name, so its whole message is known; for the decoder
            // only the reason is checked.
            EXPECT_EQ(byLibrary.error().message, "t.json: not valid JSON");
            continue;
        }
        ASSERT_TRUE(decoded.ok()) << decoded.error().message;
        ASSERT_TRUE(byLibrary) << byLibrary.error().message;
        const auto& parsed = static_cast<const TemplateAsset&>(**decoded).parsed;
        ASSERT_NE(parsed, nullptr);
        EXPECT_EQ(parsed->ToJson(), (*byLibrary)->ToJson());
    }
}

// The decoder refuses what is not a template at all; text it takes that the reader refuses keeps no tree, and the
// reader says why where a record is made of it.
TEST(TemplateTest, ADecodedTemplateTheReaderRefusesKeepsNoTree)
{
    // Valid JSON with an object at its root, which is enough for the decoder, but 40 lies outside
    // the layer range 0..31.
    const std::string text = R"({"name":"a","layer":40})";
    auto decoded =
        DecodeAsset(AssetKind::Template, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    ASSERT_TRUE(decoded.ok()) << decoded.error().message;
    const auto& asset = static_cast<const TemplateAsset&>(**decoded);
    EXPECT_EQ(asset.parsed, nullptr);
    EXPECT_EQ(asset.json, text);
    // The text kept in the asset is read again under a source name of the caller's choice. In the
    // message, "ui/a" is that source and the following "a" is the node's path.
    auto read = Template::FromJson(asset.json, "ui/a");
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().message, "ui/a: a: \"layer\" must be an integer 0..31");

    // The first is valid JSON but an array, not an object; the second breaks off inside a list;
    // the third has a second value after the root.
    for (const std::string bad : {"[1]", "{\"a\":[1,}", "{\"a\":1} {}"})
    {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(
            DecodeAsset(AssetKind::Template, std::span(reinterpret_cast<const uint8_t*>(bad.data()), bad.size())));
    }
}

TEST(TemplateTest, CopyingALiveObjectCopiesPropertiesAndRemapsInnerReferences)
{
    Engine engine;
    auto tpl = Template::FromJson(PopupJson);
    ASSERT_TRUE(tpl);
    GameObject& original = engine.world().Instantiate(**tpl);
    // Changes the live title label, not the template, so the copy can show "Changed" only if it
    // reads the object's present state.
    original.GetComponentInChildren<TplLabel>()->text = "Changed";
    GameObject& outside = engine.CreateObject("outside");
    // Becomes entry 2, after the two from the template, and points outside the tree being copied.
    original.GetComponent<TplList>()->items.push_back(Handle<GameObject>(outside));

    GameObject& copy = engine.world().Instantiate(original);
    // The original already ends in "(Clone)", and copying adds the suffix again without removing
    // the old one.
    EXPECT_EQ(copy.name, "ui_win_popup(Clone)(Clone)");
    auto* list = copy.GetComponent<TplList>();
    ASSERT_NE(list, nullptr);
    Transform* title = copy.transform().Find("window/title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(list->items[0], Handle<GameObject>(title->gameObject())); // inside: remapped
    EXPECT_EQ(list->items[2], Handle<GameObject>(outside));             // outside: kept
    EXPECT_EQ(title->GetComponent<TplLabel>()->text, "Changed");
    EXPECT_EQ(list->label, Handle<TplLabel>(title->GetComponent<TplLabel>()));
}

TEST(TypeRegistryTest, LooksUpTypesWithoutRegardToCase)
{
    // Equal pointers show that lookup by name and by C++ type reach the same TypeInfo.
    EXPECT_EQ(TypeRegistry::FindType("TEST.label"), TypeRegistry::Find<TplLabel>());
    EXPECT_EQ(TypeRegistry::FindType("test.LABEL")->name, "test.Label");
    EXPECT_EQ(TypeRegistry::FindType("test.nothing"), nullptr);
    Engine engine;
    GameObject& object = engine.CreateObject("o");
    // Adding by name returns a base pointer, so the cast is what proves the right class was made.
    EXPECT_NE(dynamic_cast<TplLabel*>(object.AddComponent("Test.Label")), nullptr);
    LogCapture log;
    // Adding an unknown type directly gives null and an error, whereas a template leaves a
    // MissingComponent in its place.
    EXPECT_EQ(object.AddComponent("Unknown.Type"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "no such type"));
}

namespace
{
// Its handlers write to called, so a test can tell which function a looked-up handler really ran.
class Window : public Behaviour
{
public:
    std::string called;
    void OnCloseClick() { called = "base close"; }
};

class MainWindow final : public Window
{
public:
    void OnOkClick() { called = "ok"; }
    // Not an override: it has its own C++ name and replaces the base handler only through the
    // registration below.
    void OnCloseClickDerived() { called = "derived close"; }
};
} // namespace

ZEV_REGISTER_TYPE(Window).Handler("OnCloseClick", &Window::OnCloseClick);
// "OnCloseClick" is registered again here with another function. The base keeps its entry, so the
// result depends on the derived type being searched first.
ZEV_REGISTER_TYPE_AS(MainWindow, "mainWindow")
    .Base<Window>()
    .Handler("OnOkClick", &MainWindow::OnOkClick)
    .Handler("OnCloseClick", &MainWindow::OnCloseClickDerived);

TEST(TypeRegistryTest, FindsHandlersDerivedFirstAndRefusesCaseOnlyClashes)
{
    const TypeInfo* type = TypeRegistry::FindType("MAINWINDOW");
    ASSERT_NE(type, nullptr);
    Engine engine;
    auto& window = engine.CreateObject("w").AddComponent<MainWindow>();
    // The lower-case name matches only because case is ignored; the same name with Case::Exact
    // finds nothing further down.
    const HandlerInfo* close = type->FindHandler("oncloseclick", Case::Insensitive);
    ASSERT_NE(close, nullptr);
    close->call(window, {});
    EXPECT_EQ(window.called, "derived close");
    EXPECT_EQ(type->FindHandler("oncloseclick", Case::Exact), nullptr);
    EXPECT_NE(type->FindHandler("OnOkClick", Case::Exact), nullptr);

    LogCapture log;
    // Built by hand and used only in this test, so the clash leaves the registered types alone.
    // The int type merely satisfies the constructor.
    TypeInfo scratch{std::type_index(typeid(int))};
    scratch.name = "scratch";
    // A null function is enough, as the handler is only added by name and not called here.
    EXPECT_TRUE(detail::AddHandler(scratch, {"OnTap", nullptr}));
    // Lookups that ignore case could not tell "ONTAP" from "OnTap", so the second is refused when
    // it is added.
    EXPECT_FALSE(detail::AddHandler(scratch, {"ONTAP", nullptr}));
    EXPECT_TRUE(log.Contains(LogType::Error, "differ in more than case"));
}

TEST(SceneTest, LoadingASceneReplacesAllButTheKeptRoots)
{
    Engine engine;
    World& world = engine.world();
    std::vector<std::string> events;
    engine.scenes().Register("Game", TemplateBuilder("GameRoot").Child(TemplateBuilder("hud")).Build(),
                             [&] { events.push_back("hook in " + engine.scenes().activeScene().name); });
    engine.scenes().sceneLoaded.push_back([&](const Scene& s) { events.push_back("loaded " + s.name); });
    GameObject& boot = world.CreateObject("boot");
    world.KeepAcrossScenes(boot);
    // A handle does not keep its object alive; it turns false once the object is destroyed, which
    // is how the test sees the old scene go.
    const Handle<GameObject> old(world.CreateObject("old"));

    // Only queues the load: the old object is still there until Step runs the frame.
    engine.scenes().LoadScene("Game");
    EXPECT_TRUE(old); // loads in the teardown phase
    engine.Step(0.1f);
    EXPECT_FALSE(old);
    EXPECT_EQ(engine.scenes().activeScene().name, "Game");
    EXPECT_NE(world.Find("GameRoot/hud"), nullptr);
    EXPECT_NE(world.Find("boot"), nullptr);
    // Comparing the whole list checks the order, hook before sceneLoaded, and that each ran once.
    // Both already see "Game" as the active scene.
    EXPECT_EQ(events, (std::vector<std::string>{"hook in Game", "loaded Game"}));

    LogCapture log;
    // An unregistered name is reported at the call itself, with no Step needed.
    engine.scenes().LoadScene("Nowhere");
    EXPECT_TRUE(log.Contains(LogType::Error, "Scene 'Nowhere' is not registered"));
}

TEST(SceneTest, AChildIsKeptWithAKeptRootAndRefusedUnderAnother)
{
    Engine engine;
    World& world = engine.world();
    // A scene may be registered without a template; loading it still clears the old objects.
    engine.scenes().Register("Game", nullptr);
    GameObject& kept = world.CreateObject("kept");
    world.KeepAcrossScenes(kept);
    GameObject& under = world.CreateObject("under");
    under.transform().SetParent(&kept.transform(), false);
    GameObject& loose = world.CreateObject("loose");
    GameObject& child = world.CreateObject("child");
    child.transform().SetParent(&loose.transform(), false);
    const Handle<GameObject> keptChild(under);
    const Handle<GameObject> looseChild(child);

    LogCapture log;
    world.KeepAcrossScenes(under); // as a singleton on a child marks its own object
    // Checked before the next call, which does warn, so the count speaks for the kept child alone.
    EXPECT_EQ(log.Count(LogType::Warning), 0);
    world.KeepAcrossScenes(child);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Only root objects are kept across scenes; 'child' has a parent"));

    engine.scenes().LoadScene("Game");
    engine.Step(0.1f);
    // Survival follows the root: the first child stays with "kept", while the other goes with
    // "loose", since the refused call did not mark it.
    EXPECT_TRUE(keptChild);
    EXPECT_FALSE(looseChild);
}

// The first Step switches the scene and the second marks the operation done, so code waiting on
// the operation resumes with the new scene already active.
TEST(SceneTest, AnAsyncLoadCompletesOneFrameLater)
{
    Engine engine;
    engine.scenes().Register("Battle", nullptr);
    auto op = engine.scenes().LoadSceneAsync("Battle");
    engine.Step(0.1f);
    EXPECT_EQ(engine.scenes().activeScene().name, "Battle");
    EXPECT_FALSE(op->isDone());
    engine.Step(0.1f);
    EXPECT_TRUE(op->isDone());
}
} // namespace zev
