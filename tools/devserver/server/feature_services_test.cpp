/*
 * Exercises the feature options and the service registry, partly through a real DevServer. Option
 * records are read, changed and copied without a server. The services are then called on one
 * server before and after Start(), where the error text shows how far a call got. The last test
 * asks an empty registry for a type it does not hold.
 */
#include "devserver/modes/tower_handlers.h"
#include "devserver/server/dev_server.h"
#include "devserver/server/feature_services.h"
#include "devserver/shop/payment_handlers.h"
#include "devserver/social/mail_chat_handlers.h"
#include "devserver/store/player_store.h"

#include <gtest/gtest.h>
#include <string>

namespace zev::devserver
{
TEST(FeatureOptionsTest, ARecordNobodySetReadsAtItsDefaultsAndACopyKeepsItsOwnRecords)
{
    DevServerOptions options;
    EXPECT_FALSE(options.features.Get<TowerOptions>().chargeOpen);
    EXPECT_EQ(options.features.Get<PlayerStart>().newRole.level, 1);

    options.features.Of<TowerOptions>().chargeOpen = true;
    options.features.Of<PlayerStart>().newRole.level = 40;
    // Copied after the original got level 40, so writing 7 to the copy would show up in the
    // original if the two shared a record.
    DevServerOptions copy = options;
    copy.features.Of<PlayerStart>().newRole.level = 7;
    EXPECT_TRUE(copy.features.Get<TowerOptions>().chargeOpen);
    EXPECT_EQ(options.features.Get<PlayerStart>().newRole.level, 40) << "the copy changed the original's record";
    EXPECT_EQ(copy.features.Get<PlayerStart>().newRole.level, 7);
}

TEST(FeatureServicesTest, AServiceOnTheDatabaseIsRefusedUntilTheServerStartsAndThenRunsOnIt)
{
    DevServer server{DevServerOptions{}};
    MailToSend mail;
    mail.title = "before the start";
    ASSERT_NE(server.Service<MailDesk>(), nullptr);
    // The service exists before the start, but its call comes back as an error value.
    const auto early = server.Service<MailDesk>()->Send("zhaoyun", mail);
    ASSERT_FALSE(early);
    EXPECT_EQ(early.error().message, "the server is not started");
    EXPECT_FALSE(server.Service<PaymentPlatform>()->MarkOrderPaid("SN-1"));

    ASSERT_TRUE(server.Start());
    // The same mail now fails on the account name, which shows the call got past the not-started
    // check.
    const auto unknown = server.Service<MailDesk>()->Send("nobody", mail);
    ASSERT_FALSE(unknown);
    EXPECT_EQ(unknown.error().message, "no account nobody");
    const auto serial = server.Service<PaymentPlatform>()->MarkOrderPaid("SN-none");
    EXPECT_FALSE(serial) << "an unknown serial is the platform's error, not a crash";
    server.Stop();
}

TEST(FeatureServicesTest, AServiceNoFeatureOffersIsNull)
{
    struct Unoffered
    {
    };
    const FeatureServices services;
    EXPECT_EQ(services.Find<Unoffered>(), nullptr);
    EXPECT_EQ(services.Share<Unoffered>(), nullptr);
}
} // namespace zev::devserver
