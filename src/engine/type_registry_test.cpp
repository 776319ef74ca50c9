/*
 * Checks that the type registry gives the same result however and whenever a type is looked up,
 * and that clashing registrations leave the first entry standing. Three classes get identical
 * steps through one macro; Answers turns an entry into text lines by reading its lists and then
 * driving a live component, so two entries compare with one equality. The first test depends on
 * order: one type is looked up by name, then the list is built, and the others are fetched after
 * that. The second test registers its types while running, to watch the log and extend a finished
 * entry.
 */
#include "engine/base/ascii.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
class RegBase : public Behaviour
{
public:
    int32_t level = 0;
    // Handlers leave their mark here; Answers prints it after a call to show which one ran.
    std::string called;
    void OnBaseTap() { called = "base tap"; }
};

// Three types registered alike: one asked for first, one last, one never by itself.
class RegFirst final : public RegBase
{
public:
    // speed and target are declared in each of the three classes, not in RegBase, so &T::speed in
    // the macro names a member of T itself.
    float speed = 0;
    Handle<GameObject> target;
    void OnTap() { called = "tap"; }
    void OnValue(const Variant& v) { called = v.ToString(); }
};

class RegLast final : public RegBase
{
public:
    float speed = 0;
    Handle<GameObject> target;
    void OnTap() { called = "tap"; }
    void OnValue(const Variant& v) { called = v.ToString(); }
};

class RegNever final : public RegBase
{
public:
    float speed = 0;
    Handle<GameObject> target;
    void OnTap() { called = "tap"; }
    void OnValue(const Variant& v) { called = v.ToString(); }
};

class RegTwice final : public Behaviour
{
public:
    int32_t a = 0;
    int32_t b = 0;
};

class RegOther final : public Behaviour
{
};
} // namespace

// level and OnBaseTap are registered here alone, so the derived types can answer for them only
// through Base<RegBase>().
ZEV_REGISTER_TYPE_AS(RegBase, "reg.Base").Property("level", &RegBase::level).Handler("OnBaseTap", &RegBase::OnBaseTap);

// One macro keeps the three registrations identical, so a difference in their answers can't come
// from the steps. doubled has no field of its own: setting 10 stores level 5 and reads back 10,
// while an odd 7 would store 3 and read back 6.
#define ZEV_REG_ALIKE(T, typeName)                                                                                     \
    ZEV_REGISTER_TYPE_AS(T, typeName)                                                                                  \
        .Base<RegBase>()                                                                                               \
        .ExecutionOrder(-5)                                                                                            \
        .Property("speed", &T::speed)                                                                                  \
        .Property("target", &T::target)                                                                                \
        .Property(                                                                                                     \
            "doubled", [](const T& self) { return Variant(self.level * 2); },                                          \
            [](T& self, const Variant& v) { self.level = v.AsInt() / 2; })                                             \
        .Handler("OnTap", &T::OnTap)                                                                                   \
        .Handler("OnValue", &T::OnValue)                                                                               \
        .Handler("OnTwice",                                                                                            \
                 [](T& self, std::span<const Variant> args) -> Variant                                                 \
                 {                                                                                                     \
                     self.called = "twice " + std::to_string(args.size());                                             \
                     return Variant(2);                                                                                \
                 })
ZEV_REG_ALIKE(RegFirst, "reg.First");
ZEV_REG_ALIKE(RegLast, "reg.Last");
ZEV_REG_ALIKE(RegNever, "reg.Never");
#undef ZEV_REG_ALIKE

namespace
{
// Everything a caller can learn of an entry, read through a live component of it.
template <class T> std::vector<std::string> Answers(const TypeInfo* type)
{
    // The entry's own name is left out of the lines, as it would make equal entries compare
    // unequal.
    std::vector<std::string> out;
    if (!type)
        return {"missing"};
    out.push_back("base " + (type->base() ? type->base()->name : std::string("none")));
    out.push_back("order " + std::to_string(type->executionOrder) + " steps " + std::to_string(type->steps) +
                  (type->factory ? " creatable" : " abstract"));
    for (const auto& p : type->properties)
        out.push_back("property " + p.name + (p.isReference ? " reference" : ""));
    for (const auto& h : type->handlers)
        out.push_back("handler " + h.name);

    Engine engine;
    GameObject& object = engine.CreateObject("o");
    auto* created = dynamic_cast<T*>(type->AddTo(object));
    if (!created)
        return {"not created"};
    // level comes before doubled because both write the same field. Each value is read back right
    // after it is set, so level reports 3 before doubled changes it to 5.
    const std::vector<std::pair<std::string_view, Variant>> sets = {
        {"level", Variant(3)}, {"speed", Variant(1.5f)}, {"doubled", Variant(10)}, {"target", Variant()}};
    for (const auto& [name, value] : sets)
    {
        const PropertyInfo* p = type->FindProperty(name);
        if (!p)
        {
            out.push_back("no property " + std::string(name));
            continue;
        }
        p->set(*created, value);
        out.push_back(std::string(name) + " = " + p->get(*created).ToString());
    }
    // Three of the names differ in case from their registered spelling, so they are found only by
    // the case-insensitive look-up. The two arguments of ONTWICE make called read "twice 2".
    const std::vector<std::pair<std::string_view, std::vector<Variant>>> calls = {
        {"ontap", {}},
        {"OnValue", {Variant(std::string("v"))}},
        {"ONTWICE", {Variant(1), Variant(2)}},
        {"onbasetap", {}}};
    for (const auto& [name, args] : calls)
    {
        const HandlerInfo* h = type->FindHandler(name, Case::Insensitive);
        if (!h)
        {
            out.push_back("no handler " + std::string(name));
            continue;
        }
        const Variant result = h->call(*created, args);
        out.push_back(std::string(name) + " -> " + created->called + " " + result.ToString());
    }
    return out;
}
} // namespace

TEST(TypeRegistryTest, GivesTheSameAnswersForATypeAskedFirstLastOrNever)
{
    const TypeInfo* first = TypeRegistry::FindType("REG.FIRST"); // before any other look-up of this test
    const std::vector<std::string> firstAnswers = Answers<RegFirst>(first);

    const std::vector<const TypeInfo*> all = TypeRegistry::AllTypes(); // builds the one never asked for
    // Searching the list keeps RegNever from being looked up by name or type before its answers
    // are taken.
    const auto never = std::find_if(all.begin(), all.end(), [](const TypeInfo* t) { return t->name == "reg.Never"; });
    ASSERT_NE(never, all.end());
    const TypeInfo* last = TypeRegistry::Find<RegLast>();

    EXPECT_EQ(Answers<RegLast>(last), firstAnswers);
    EXPECT_EQ(Answers<RegNever>(*never), firstAnswers);
    // Needed beside the equalities: three entries that all failed would each give "missing" or
    // "not created" and still compare equal.
    EXPECT_EQ(firstAnswers.front(), "base reg.Base");
    EXPECT_NE(std::find(firstAnswers.begin(), firstAnswers.end(), "doubled = 10"), firstAnswers.end());

    // One entry per type, whichever way it is asked for, and the whole list in folded-name order.
    EXPECT_EQ(first, TypeRegistry::Find<RegFirst>());
    EXPECT_EQ(last, TypeRegistry::FindType("reg.last"));
    EXPECT_EQ(*never, TypeRegistry::FindType(std::type_index(typeid(RegNever))));
    EXPECT_NE(std::find(all.begin(), all.end(), first), all.end());
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(),
                               [](const TypeInfo* a, const TypeInfo* b)
                               { return AsciiLower(a->name) < AsciiLower(b->name); }));
    EXPECT_EQ(TypeRegistry::FindType("reg.nothing"), nullptr);
}

TEST(TypeRegistryTest, KeepsTheFirstOfClashingRegistrationsAndAddsARepeatToIt)
{
    ASSERT_NE(TypeRegistry::FindType("reg.Base"), nullptr); // the registry has been asked before these register
    LogCapture log;
    auto twice = TypeRegistry::Register<RegTwice>("reg.Twice");
    twice.Property("a", &RegTwice::a);
    // Same class and same name apart from case: this adds to the first entry, whose spelling
    // reg.Twice is kept.
    TypeRegistry::Register<RegTwice>("REG.TWICE").Property("b", &RegTwice::b);
    // A different class under a taken name is refused with an error, yet the builder it returns
    // still has to accept the Handler call.
    TypeRegistry::Register<RegOther>("reg.twice")
        .Handler("OnLost", [](RegOther&, std::span<const Variant>) { return Variant(); });
    TypeRegistry::Register<RegTwice>("reg.Renamed");

    const TypeInfo* type = TypeRegistry::FindType("reg.TWICE");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->name, "reg.Twice");
    EXPECT_EQ(type, TypeRegistry::Find<RegTwice>());
    ASSERT_EQ(type->properties.size(), 2u);
    EXPECT_EQ(type->properties[0].name, "a");
    EXPECT_EQ(type->properties[1].name, "b");
    EXPECT_EQ(TypeRegistry::Find<RegOther>(), nullptr);
    EXPECT_EQ(TypeRegistry::FindType("reg.Renamed"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Type name 'reg.twice' is already registered for another type"));
    EXPECT_TRUE(log.Contains(LogType::Error, "Type 'reg.Renamed' is already registered as 'reg.Twice'"));

    // A step given once the entry is built is applied at once.
    twice.Handler("OnLate", [](RegTwice& self, std::span<const Variant>) { return Variant(self.a); });
    // type was fetched before OnLate was added, so finding it here shows the entry is extended in
    // place.
    EXPECT_NE(type->FindHandler("OnLate", Case::Exact), nullptr);
}
} // namespace zev
