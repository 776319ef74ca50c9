/*
 * Checks that classes are found by name whatever the letter case, and that only successful
 * requests are remembered. Two probe classes are registered for the purpose, and the fixture gives
 * each test a new Engine and helper, so the cache starts empty.
 */
#include "core/code_helper.h"
#include "engine/engine.h"
#include "engine/type_registry.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class RootSetupProbe final : public Behaviour
{
};
class OtherProbe final : public Behaviour
{
};
} // namespace
ZEV_REGISTER_TYPE(RootSetupProbe);
ZEV_REGISTER_TYPE(OtherProbe);

class CodeHelperTest : public testing::Test
{
protected:
    Engine engine;
    // Must stay below engine: members are initialised in declaration order, and this one creates
    // its object there.
    CodeHelper& helper = engine.CreateObject("codeHelper").AddComponent<CodeHelper>();
};

TEST_F(CodeHelperTest, IsTheRegisteredSingletonOfItsObject)
{
    EXPECT_EQ(CodeHelper::instance(), &helper);
}

TEST_F(CodeHelperTest, FindsAClassWhateverTheLetterCaseAndRemembersEachSpellingApart)
{
    const TypeInfo* want = TypeRegistry::Find<RootSetupProbe>();
    // A null here would let the comparisons below pass on failed look-ups.
    ASSERT_NE(want, nullptr);
    for (const char* spelling : {"RootSetupProbe", "rootsetupprobe", "ROOTSETUPPROBE"})
    {
        SCOPED_TRACE(spelling);
        EXPECT_EQ(helper.GetType(spelling), want);
        EXPECT_EQ(helper.types.at(spelling), want);
    }
    // The keys are exact texts, so three spellings of one class make three entries.
    EXPECT_EQ(helper.types.size(), 3u);
}

TEST_F(CodeHelperTest, AnUnknownNameGivesNoneEveryTimeAndIsNeverRemembered)
{
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(helper.GetType("NoSuchWindow"), nullptr);
    EXPECT_EQ(helper.GetType(""), nullptr);
    EXPECT_TRUE(helper.types.empty());
}

TEST_F(CodeHelperTest, ARepeatedRequestIsAnsweredFromTheCache)
{
    ASSERT_NE(helper.GetType("RootSetupProbe"), nullptr);
    const TypeInfo* other = TypeRegistry::Find<OtherProbe>();
    // A deliberately wrong entry tells a cached answer from a fresh search.
    helper.types["RootSetupProbe"] = other; // the registry would still say RootSetupProbe
    EXPECT_EQ(helper.GetType("RootSetupProbe"), other);
}

TEST_F(CodeHelperTest, AFoundClassCreatesItsComponentOnAnObject)
{
    // The lower-case first letter sends this through the case-folding search before the component
    // is created.
    const TypeInfo* type = helper.GetType("rootSetupProbe");
    ASSERT_NE(type, nullptr);
    GameObject& root = engine.CreateObject("root");
    Component* made = type->AddTo(root);
    EXPECT_NE(dynamic_cast<RootSetupProbe*>(made), nullptr);
}
} // namespace zev
