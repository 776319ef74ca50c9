#pragma once

// Test-only: the development server on loopback with the client's transport and facade in one engine, as the
// end-to-end tests use them.

#include "api/zev_http_wrapper.h"
#include "core/crypto/session_keys.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "protocol/transport/http_behaviour.h"
#include "testing/scoped_data_root.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev::testing
{
/// The session constants the loopback server and client share.
SessionConstants LoopbackConstants();

/// Fills `HttpHooks::calcSign` with the signature the desktop host answers, as the platform set-up does: the
/// development server refuses every request of a session without it.
void SignRequests();

class LoopbackTest : public ::testing::Test
{
protected:
    void TearDown() override;

    /// Writes the packaged local configuration, starts the server with the options `configure` leaves (after
    /// `beforeStart` registers what the test adds), then makes the transport for the device and the facade.
    void StartLoopback(const std::string& device,
                       const std::function<void(devserver::DevServerOptions&)>& configure = {},
                       const std::function<void(devserver::DevServer&)>& beforeStart = {});
    /// Registers "testGrant": the caller's stored player, changed by `grant` (a player the server does not know
    /// yet gets `generals` first), as the game's own requests would leave it.
    static void RegisterGrant(devserver::DevServer& server, std::vector<devserver::GeneralRecord> generals,
                              std::function<void(devserver::PlayerState&)> grant);
    /// Sends "testGrant"; whether it was answered.
    bool Grant();

    bool RunUntil(const std::function<bool()>& done, int frames = 300);
    /// The first connect and the login of the account (its password is "secret " + account).
    bool ConnectAndLogin(const std::string& account);
    /// The main sync through the facade; whether a reply came.
    bool LoadMain();
    /// Asks the development server for a sample state (`{"payType": 4}`), as a session's "devState" step does; whether
    /// it was answered.
    bool SampleState(const std::string& state);
    /// The shipped story dialogue, cached and made from its template as start-up makes it, its lines read from the
    /// tables as a login reads them, and a player who skips each story it shows once it waits for a tap, by the session
    /// player's own skip (`SkipShownStory`). Needs the shipped packs, the object cache and the tables.
    void SkipStoriesInTheShippedDialog();

    ScopedDataRoot dataRoot;
    Engine engine;
    std::unique_ptr<devserver::DevServer> server;
    HttpBehaviour* http = nullptr;
    ZevHttpWrapper* wrapper = nullptr;
};
} // namespace zev::testing
