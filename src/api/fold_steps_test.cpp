/*
 * Checks both forms of the reply guard by calling the handlers directly, without sending a
 * request. The first test runs the form with a null-reply choice over three cases; the second
 * records the order of the calls of both forms, before and after the facade is destroyed. Handlers
 * have to be built while the facade exists, because building one takes a reference to it.
 */
#include "api/api_testing.h"
#include "api/fold_steps.h"
#include "protocol/messages/requests.h"

#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
class FoldStepsTest : public FacadeTest
{
protected:
    void DestroyFacade()
    {
        engine.world().Destroy(wrapper->gameObject());
        Frame();
        wrapper = nullptr;
        server = nullptr;
    }
};
} // namespace

TEST_F(FoldStepsTest, TheGuardFoldsWhileTheFacadeLivesAndANullReplyOnlyWhenAsked)
{
    struct Case
    {
        const char* name;
        bool withReply;
        NullReply nullReply;
        bool folded;
    };
    const Case cases[] = {
        {"a reply", true, NullReply::Skip, true},
        {"no reply, skipped", false, NullReply::Skip, false},
        {"no reply, folded", false, NullReply::Fold, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        bool folded = false;
        ZevHttpWrapper* seen = nullptr;
        auto handler = FoldWhileAlive<ServerAccept>(
            *wrapper,
            [&](ZevHttpWrapper& w, const Ref<ServerAccept>&)
            {
                folded = true;
                seen = &w;
            },
            c.nullReply);
        handler(c.withReply ? MakeRef<ServerAccept>() : Ref<ServerAccept>());
        EXPECT_EQ(folded, c.folded);
        // A fold that ran must have been given this very facade; one that did not run leaves seen
        // null.
        EXPECT_EQ(seen, c.folded ? wrapper : nullptr);
    }
}

TEST_F(FoldStepsTest, AFoldAfterTheFacadeIsGoneDoesNothingButTheCallerStillHearsTheEnd)
{
    std::vector<std::string> steps;
    auto record = [&steps](const char* step) { return [&steps, step](auto&&...) { steps.emplace_back(step); }; };
    auto plain = FoldWhileAlive<ServerAccept>(*wrapper, record("fold"), NullReply::Fold);
    auto answering = FoldWhileAlive<ServerAccept>(*wrapper, record("fold"), record("then"));

    answering(MakeRef<ServerAccept>());
    answering(nullptr);
    EXPECT_EQ(steps, (std::vector<std::string>{"fold", "then", "then"}));

    steps.clear();
    DestroyFacade();
    plain(MakeRef<ServerAccept>());
    plain(nullptr);
    answering(MakeRef<ServerAccept>());
    // plain stays silent even with NullReply::Fold, since the guard needs a living facade before
    // that choice counts.
    EXPECT_EQ(steps, (std::vector<std::string>{"then"}));
}
} // namespace zev::testing
