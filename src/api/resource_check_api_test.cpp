/*
 * Drives the resource check from both ends. With a facade up, the first test calls through the
 * bound hook, reads what reached the fake server, and answers by hand so the callback's arguments
 * can be compared. The second calls the send directly with only an engine present, where the
 * result must be a logged refusal and a silent callback.
 */
#include "api/api_testing.h"
#include "api/facade_hooks.h"
#include "api/resource_check_api.h"
#include "core/hook_registry.h"
#include "engine/base/log.h"
#include "protocol/messages/startup.h"
#include "resources/update/resource_hooks.h"

#include <algorithm>
#include <optional>

namespace zev
{
namespace
{
using testing::FacadeTest;

TEST_F(FacadeTest, TheHotUpdatesCheckGoesOutThroughTheFacadeWithItsDescriptorsFlagsAndItsReplyComesBack)
{
    // Has to come before the call through the hook below; the binder checked at the end shows
    // where the binding was made.
    InstallFacadeHooks();
    auto request = MakeRef<CheckResourceReq>();
    request->version = "1.2.0";
    // Optional, so a callback that never ran differs from one that ran with an empty error.
    std::optional<Text> error;
    Ref<CheckResourceResp> reply;
    ASSERT_TRUE(ResourceHooks::checkResource(request,
                                             [&](const Text& httpErr, const Ref<CheckResourceResp>& resp)
                                             {
                                                 error = httpErr;
                                                 reply = resp;
                                             }));
    const auto sent = api.server->Open("CheckResource");
    ASSERT_TRUE(sent) << "the check goes out under its descriptor's name";
    EXPECT_EQ(sent->message.get(), request.get());
    EXPECT_FALSE(sent->showLoading) << "the descriptor's flags: no busy indicator";
    EXPECT_TRUE(sent->retry);
    EXPECT_FALSE(sent->lua);
    EXPECT_FALSE(ColliderUp()) << "past the queue: no busy collider";

    auto answer = MakeRef<CheckResourceResp>();
    answer->version = "2.0.0";
    sent->answered = true;
    sent->onResponse(Text(), answer);
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->IsNullOrEmpty());
    EXPECT_EQ(reply, answer) << "the bare reply, no envelope";

    const auto hooks = ListHooks();
    const auto listed = std::find_if(hooks.begin(), hooks.end(),
                                     [](const HookInfo& hook)
                                     { return hook.registry == "ResourceHooks" && hook.name == "checkResource"; });
    // Fatal on failure, because the iterator is dereferenced next.
    ASSERT_NE(listed, hooks.end());
    EXPECT_FALSE(listed->empty);
    // Only the prefix up to the colon is compared, so what follows it may change.
    EXPECT_TRUE(listed->binder.starts_with("src/api/resource_check_api.cpp:")) << listed->binder;
}

TEST(ResourceCheckApiTest, WithNeitherFacadeNorTransportTheCheckIsLoggedAndNotSent)
{
    Engine engine;
    LogCapture log;
    bool called = false;
    EXPECT_FALSE(api::SendResourceCheck(MakeRef<CheckResourceReq>(),
                                        [&](const Text&, const Ref<CheckResourceResp>&) { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains(LogType::Error, "no transport for \"CheckResource\""));
}
} // namespace
} // namespace zev
