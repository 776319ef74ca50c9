/*
 * Tests Manifest through its public calls: the order of transitive dependencies, case handling,
 * refusals and a very long chain. Each test builds a manifest with Create and asserts the outcome
 * before using it; the refusal cases then look for a fragment of the error message.
 */
#include "engine/assets/manifest.h"
#include "engine/assets/pack_error.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using ManifestNames = std::vector<std::string>;

TEST(ManifestTest, AnswersTransitiveDependenciesDependenciesFirstInListedOrder)
{
    // ui → common, fonts; common → shaders, textures; fonts → textures; textures → shaders
    auto manifest = Manifest::Create({
        {"ui", {"common", "fonts"}},
        {"common", {"shaders", "textures"}},
        {"fonts", {"textures"}},
        {"textures", {"shaders"}},
        {"shaders", {}},
        {"lonely", {}},
    });
    ASSERT_TRUE(manifest.ok()) << manifest.error().message;
    // From ui the walk enters common first and finishes shaders; textures finds shaders already
    // seen and finishes, then common does. fonts finds textures seen and comes last.
    EXPECT_EQ((*manifest)->AllDependencies("ui"), (ManifestNames{"shaders", "textures", "common", "fonts"}));
    EXPECT_EQ((*manifest)->AllDependencies("fonts"), (ManifestNames{"shaders", "textures"}));
    EXPECT_EQ((*manifest)->AllDependencies("lonely"), ManifestNames{});
    EXPECT_EQ((*manifest)->AllDependencies("missing"), ManifestNames{});
}

TEST(ManifestTest, StoresLowerCaseNamesAndLooksThemUpWithoutCase)
{
    auto manifest =
        Manifest::Create({{"Sources/Product/UI", {"Sources/Product/Common"}}, {"Sources/Product/Common", {}}});
    ASSERT_TRUE(manifest.ok()) << manifest.error().message;
    EXPECT_TRUE((*manifest)->Contains("SOURCES/product/ui"));
    EXPECT_EQ((*manifest)->AllDependencies("sources/product/UI"), ManifestNames{"sources/product/common"});
    EXPECT_EQ((*manifest)->bundles()[0].name, "sources/product/ui");
}

TEST(ManifestTest, RefusesCyclesUnknownDependenciesDuplicatesAndUnsafeNames)
{
    struct Case
    {
        const char* label;
        std::vector<ManifestBundle> bundles;
        const char* want;
    };
    // The want fragment keeps a case from passing when a different check refuses it. The duplicate
    // pair differs only in case, so it also covers lower-casing before the index is filled.
    const Case cases[] = {
        {"cycle", {{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}}, "cycle"},
        {"self", {{"a", {"a"}}}, "itself"},
        {"unknown", {{"a", {"ghost"}}}, "not listed"},
        {"duplicate", {{"a", {}}, {"A", {}}}, "twice"},
        {"unsafe bundle", {{"../a", {}}}, "refused"},
        {"unsafe dependency", {{"a", {"b/../../c"}}}, "refused"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        const auto manifest = Manifest::Create(c.bundles);
        ASSERT_FALSE(manifest.ok());
        EXPECT_NE(manifest.error().message.find(c.want), std::string::npos) << manifest.error().message;
    }
}

TEST(ManifestTest, WalksALongChainWithoutRecursion)
{
    std::vector<ManifestBundle> chain;
    // Each bundle depends on the next, so the walk from b0 holds 20000 frames at its deepest, in a
    // vector rather than on the call stack.
    constexpr int Length = 20000;
    for (int i = 0; i < Length; ++i)
        chain.push_back({"b" + std::to_string(i), i + 1 < Length ? ManifestNames{"b" + std::to_string(i + 1)} : ManifestNames{}});
    auto manifest = Manifest::Create(std::move(chain));
    ASSERT_TRUE(manifest.ok());
    const auto all = (*manifest)->AllDependencies("b0");
    ASSERT_EQ(all.size(), static_cast<size_t>(Length - 1));
    // The end of the chain, b19999, has no dependencies and finishes first; b1, the direct
    // dependency of b0, finishes last. Leaving out b0 itself gives 19999 names.
    EXPECT_EQ(all.front(), "b" + std::to_string(Length - 1));
    EXPECT_EQ(all.back(), "b1");
}
} // namespace
} // namespace zev
