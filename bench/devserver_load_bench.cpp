// The development server under load: concurrent clients on loopback walk the main road (connect, log in,
// choose the zone, name the role, the main data) and then either fight the campaign (the chapter, the stage's
// level, the battle's end, the main data again) or, on the mixed road, send the requests of the tour
// (res/sessions/tour.json: every window of a developed role's main city, in the order the tour sends them),
// each on its own kept-alive connection as the client's transport does. Bounded in count (clients x rounds) and in time
// (a deadline stops every client). Reported: the requests answered a second, the median and the 99th percentile of the
// answers' latencies (all, the battles alone, and the main road's alone, which every client sends at once), and what
// was lost (a request with no answer, or an answer that is not the reply: both must stay at zero).
#include "bench_goal.h"
#include "core/crypto/base64.h"
#include "core/crypto/request_sign.h"
#include "core/crypto/session_keys.h"
#include "core/crypto/session_keys_testing.h"
#include "core/crypto/xxtea.h"
#include "core/utf8_lossy.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "devserver/server/wire.h"
#include "protocol/codec.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/login.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/zone.h"
#include "protocol/requests/campaign.h"
#include "protocol/requests/login.h"
#include "protocol/requests/main_data.h"
#include "protocol/requests/zone.h"
#include "testing/scoped_temp_dir.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <httplib.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
using namespace zev;
using namespace zev::devserver;
using Clock = std::chrono::steady_clock;

// Starts a development server in this process and lets one thread for each client walk through it,
// then turns the collected latencies into counters. Connect agrees the session's keys and id,
// which every later request of that client needs, so a client whose connect fails stops there.
// Walk then sends the common road and one of two continuations, all through Post, which times,
// checks and counts each answer. Each thread writes to its own Latencies, and RunLoad merges them
// after joining. The replies after the connect are decrypted but not parsed, so the load measures
// the server and the wire, not the client's use of the data.
constexpr int Clients = 100;
// A campaign client thus sends 5 + 20 x 4 = 85 requests, and 100 clients send 8,500 if all connect
// and none meets the deadline.
constexpr int Rounds = 20; // campaign rounds of four requests each, after the road's five
// Looked at only between campaign rounds or tour requests. A request under way is not cut short,
// so a run can last longer by the time of the round or request in progress.
constexpr auto Deadline = std::chrono::seconds(60);

// Decides two things that belong together: what a client sends after the main data, and with what
// role the server starts it in RunLoad.
enum class Road
{
    Campaign, // the main road's campaign rounds
    Tour,     // the tour's requests, once
};

// What the tour sends after the main city, in order (its "requests" lines, from `zev --session
// res/sessions/tour.json`); the campaign battle at its end is sent as the campaign rounds send theirs.
constexpr const char* TourRequests[] = {"syncSysInfo",
                                        "getCenterNotice",
                                        "chatInitInfo",
                                        "InitLimitWuJiang",
                                        "chatInitInfo",
                                        "chatInitInfo",
                                        "WuJiangDetailAddAttribute",
                                        "exclusiveWeapons",
                                        "initHorse",
                                        "ExclusiveForge",
                                        "WuJiangDetailAddAttribute",
                                        "chatInitInfo",
                                        "chatInitInfo",
                                        "chatInitInfo",
                                        "chatInitInfo",
                                        "chatInitInfo",
                                        "initJiuGuanInfo",
                                        "chatInitInfo",
                                        "chatInitInfo",
                                        "InitLegion",
                                        "chatInitInfo",
                                        "GetPVPInfo",
                                        "InitPVPLadder",
                                        "chatInitInfo",
                                        "chatInitInfo",
                                        "LoadLimitBossResp",
                                        "chatInitInfo",
                                        "DropGuide",
                                        "chatInitInfo",
                                        "GetPVPInfo",
                                        "InitPVPLadder",
                                        "LoadWangZheRank",
                                        "chatInitInfo",
                                        "initYybgFoster",
                                        "chatInitInfo",
                                        "CountryWarSituation",
                                        "InitCountryWar",
                                        "CountryWarSituation",
                                        "chatInitInfo",
                                        "GetPVPInfo",
                                        "InitPVPLadder",
                                        "initCrossPvp",
                                        "chatInitInfo",
                                        "LoadHuBaoResp",
                                        "chatInitInfo",
                                        "reqZlzyConfig",
                                        "reqZlzySummaryInfo",
                                        "chatInitInfo",
                                        "InitStore",
                                        "chatInitInfo",
                                        "chatInitInfo",
                                        "CountryWarSituation",
                                        "InitCountryWar",
                                        "initCWDailyTask",
                                        "CountryWarSituation",
                                        "chatInitInfo",
                                        "reqZlzySummaryInfo",
                                        "reqWujiangTeamInfo",
                                        "reqZlzyAttribute",
                                        "chatInitInfo",
                                        "GetPVPInfo",
                                        "InitPVPLadder",
                                        "InitMeleePvp",
                                        "chatInitInfo",
                                        "reqZlzySummaryInfo",
                                        "ZlzyPatrolAreaConfig",
                                        "ZlzyRandomEvent",
                                        "reqZlzySummaryInfo",
                                        "chatInitInfo",
                                        "CheckFriends",
                                        "RefreshFriend",
                                        "CheckFriends",
                                        "CheckApplies",
                                        "CheckFriends",
                                        "chatInitInfo",
                                        "chatInitInfo",
                                        "InitStore",
                                        "chatInitInfo",
                                        "reqZlzySummaryInfo",
                                        "reqZlzyRank",
                                        "chatInitInfo",
                                        "chatInitInfo",
                                        "InitRoulette",
                                        "chatInitInfo",
                                        "arrowByGrasShipInit",
                                        "chatInitInfo",
                                        "chatInitInfo",
                                        "WuJiangDetailAddAttribute",
                                        "initChildInfo",
                                        "WuJiangDetailAddAttribute",
                                        "chatInitInfo",
                                        "SnowManInit",
                                        "chatInitInfo",
                                        "allOfTheArmedForcesInit",
                                        "chatInitInfo",
                                        "InitDice",
                                        "chatInitInfo",
                                        "chatInitInfo",
                                        "RefreshJuBaoPen",
                                        "RefreshJuBaoPen",
                                        "chatInitInfo",
                                        "InitMonthCard",
                                        "LoadLookForGift",
                                        "RefreshCaiShen",
                                        "RefreshCaiShen",
                                        "LoadHuntSoulGift",
                                        "chatInitInfo",
                                        "chatInitInfo",
                                        "getActivityList",
                                        "getSigleActivity",
                                        "chatInitInfo",
                                        "chatInitInfo",
                                        "InitGoalTask",
                                        "chatInitInfo",
                                        "chatInitInfo",
                                        "ActivityPveDetail",
                                        "ActivityPveDetail",
                                        "chatInitInfo"};

// Filled by one client's thread without a lock and merged later. Every request goes into all; it
// goes into road or battles besides, never both, because the battle mark is first used after
// onRoad is cleared.
struct Latencies
{
    std::vector<double> all;     // ms
    std::vector<double> battles; // ms, the campaign rounds only
    std::vector<double> road;    // ms, the main road's (connect to the first main data), sent by all clients at once
    // Covers a failed connection or timeout, a status other than 200, an empty body, and an answer
    // that does not decrypt. A connect reply that does not parse counts here as well.
    int64_t lost = 0;            // no answer at all
    int64_t refused = 0;         // an answer that is an error code
};

// One player with its own connection, device id and session. It is used by a single thread from
// construction to the end of its walk, so its members need no lock.
class LoadClient
{
public:
    // The index makes the device id unique, and the session's key and iv are derived from that id,
    // so no two clients share a session's keys.
    LoadClient(int port, int index) : http("127.0.0.1", port), deviceId("load-device-" + std::to_string(index))
    {
        http.set_keep_alive(true);
        http.set_tcp_nodelay(true); // as the client's transport: a request's head and body go out at once
        http.set_connection_timeout(10);
        // A stalled answer is given up after 30 seconds without data, is counted as lost, and lets
        // the thread go on to its next request.
        http.set_read_timeout(30);
        http.set_write_timeout(30);
    }

    // Each step waits for its answer, so a client has one request in flight at a time. Apart from
    // the connect, a failed step does not stop the walk: it is counted and the next request is
    // sent all the same.
    void Walk(int index, Road road, Clock::time_point deadline, Latencies& out)
    {
        if (!Connect(out))
            return;
        const std::string name = "load" + std::to_string(index);
        UserLoginRequest login;
        login.usr = Text(name);
        const std::string digest = PasswordDigest("secret", constants.passwordSalt);
        // The field holds the Base64 text of the digest as bytes, not the digest's own bytes.
        const std::string text = Base64Encode(std::vector<uint8_t>(digest.begin(), digest.end()));
        login.pwd = std::vector<uint8_t>(text.begin(), text.end());
        login.udid = Text(deviceId);
        Ask(Requests::NewUserLogin.name, Serialize(login), out, false);
        ZevLoginZoneRequest zone;
        zone.zone = Text("s1");
        Ask(Requests::DoChooseZone.name, Serialize(zone), out, false);
        ZevSetNicknameRequest nick;
        nick.nickname = Text(name);
        Ask(Requests::ConfirmNickName.name, Serialize(nick), out, false);
        Ask(Requests::SyncMainInfo.name, Serialize(ZevMainPBReq{}), out, false);
        // The first main data ends the road's share. The same request inside the rounds no longer
        // counts as road.
        onRoad = false;
        if (road == Road::Tour)
        {
            Tour(deadline, out);
            return;
        }
        for (int round = 0; round < Rounds && Clock::now() < deadline; ++round)
        {
            // Rounds 0 to 9 are stages 1 to 10 of chapter 1, and rounds 10 to 19 the same stages
            // of chapter 2. Each win is reported in order, so a new role advances one stage a
            // round.
            const int32_t chapter = 1 + round / 10;
            const int32_t stage = 1 + round % 10;
            ZevDaGuanDetailReq detail;
            detail.daguanID = chapter;
            // All four requests of a round carry the battle mark, so the battle percentiles cover
            // the chapter's detail and the main data too, not just the fight.
            Ask(Requests::LoadPVEDaGuanDetail.name, Serialize(detail), out, true);
            ZevStartPVEPB start; // the shipped levels are those of the first chapter's first stages
            start.daguanID = 1;
            // The level asked for and the stage won are therefore independent: round 12 starts
            // stage 1 of chapter 1 but reports the win of stage 3 of chapter 2.
            start.xiaoguanID = 1 + round % 3;
            Ask("PVEBattle", Serialize(start), out, true);
            ZevPVEBattleEndReq end;
            end.daguanID = chapter;
            end.xiaoguanID = stage;
            end.isWin = true;
            Ask(Requests::PVEBattleEnd.name, Serialize(end), out, true);
            Ask(Requests::SyncMainInfo.name, Serialize(ZevMainPBReq{}), out, true);
        }
    }

private:
    // Each of the tour's requests with an empty message (as most of them are), then its stage's battle.
    void Tour(Clock::time_point deadline, Latencies& out)
    {
        for (const char* name : TourRequests)
        {
            // A tour cut off here also skips its closing battle.
            if (Clock::now() >= deadline)
                return;
            Ask(name, Serialize(ServerAccept{}), out, false);
        }
        ZevStartPVEPB start;
        start.daguanID = 1;
        // As in the rounds, the level loaded need not be the stage reported: this asks for stage
        // 1, and the end below reports stage 6. Both requests carry the battle mark, so the mixed
        // road has battle percentiles as well.
        start.xiaoguanID = 1;
        Ask("PVEBattle", Serialize(start), out, true);
        ZevPVEBattleEndReq end; // the tour's role has passed five stages: it wins the sixth
        end.daguanID = 1;
        end.xiaoguanID = 6;
        end.isWin = true;
        Ask(Requests::PVEBattleEnd.name, Serialize(end), out, true);
    }

    // Signed as the client's bridge signs: the first connect under the default key, the rest under the session's.
    httplib::Headers Headers(std::string_view name) const
    {
        // The first connect is what brings the session's key to the server, so that request cannot
        // be signed with it yet.
        const Digest16 signKey = name == Requests::FirstConnect.name ? DefaultSessionKey(constants.defaultKeyWord) : key;
        // Before the connect the Session header and the sign both use the cookie's initial text,
        // afterwards the session id from the reply. The two have to come from the same value.
        return {{"Session", cookie}, {"URL", std::string(name)}, {"IncludeOther", "False"},
                {"Retry", "False"},  {"Timestamp", "1"},         {"mainVersion", "1"},
                {"subVersion", "0"}, {"macroVersion", "0"},      {"zoneTag", ""},
                {"platform", "os"},  {"luaReq", "False"},        {"sign", RequestSign(cookie, "", Utf8Lossy(signKey))}};
    }

    // The answer's plain bytes; empty when it was lost or refused (counted).
    bool Post(std::string_view name, const std::vector<uint8_t>& body, Latencies& out, bool battle,
              std::vector<uint8_t>& reply, const Digest16& replyKey)
    {
        // The body was sealed by the caller before this point and the reply is opened after the
        // clock is read. The figure thus holds the building of the headers, the sending, the
        // server's work and the receiving, but no encryption on the client's side.
        const auto begin = Clock::now();
        const auto result =
            http.Post("/", Headers(name), std::string(body.begin(), body.end()), "application/x-protobuf");
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        // Recorded before the answer is judged, so the number of entries equals the number of
        // requests sent, and a request that timed out weighs on the percentiles with its full
        // wait.
        out.all.push_back(ms);
        if (onRoad)
            out.road.push_back(ms);
        if (battle)
            out.battles.push_back(ms);
        // The order of the tests matters: the result is read only if there is one, and the
        // emptiness test comes before the first byte is looked at below.
        if (!result || result->status != 200 || result->body.empty())
        {
            ++out.lost;
            return false;
        }
        // The first byte tells the kind of answer: 0 means that a sealed reply follows, any other
        // value is an error code. Such a refusal shows that the server did answer, so it is kept
        // apart from the lost ones.
        if (result->body[0] != 0)
        {
            ++out.refused;
            return false;
        }
        // Leaves out the kind byte, which is not part of the encrypted data. A body of 33 bytes
        // gives 32 to decrypt.
        const std::vector<uint8_t> sealed(result->body.begin() + 1, result->body.end());
        auto plain = Xxtea::Decrypt(sealed, replyKey);
        if (!plain)
        {
            ++out.lost;
            return false;
        }
        reply = std::move(*plain);
        return true;
    }

    // Wraps the session's key twice. The inner message, with the certificate and the key, is
    // encrypted under the certificate; the outer one, with the device id and the iv, is sealed
    // under the default key. The certificate is computed from the device id, the iv and a salt, so
    // a server that knows the salt can rebuild it from the outer message and then open the inner
    // one.
    bool Connect(Latencies& out)
    {
        // The number passed is fixed, so a device gets the same key in every run, and likewise the
        // iv on the next line.
        key = SessionSecret(constants.keyPrefix, 1234567890, deviceId);
        iv = SessionSecret(constants.ivPrefix, 2147483647, deviceId);
        const auto certificate = SessionCertificate(deviceId, constants.certificateSalt, iv);
        LoginRequestEncode encode;
        encode.certificate = std::vector<uint8_t>(certificate.begin(), certificate.end());
        encode.randomBytes = std::vector<uint8_t>(key.begin(), key.end());
        LoginRequest request;
        request.uniqueIdentifier = Text(deviceId);
        request.randomBytes = std::vector<uint8_t>(iv.begin(), iv.end());
        request.encodeBytes = Xxtea::Encrypt(Serialize(encode), certificate);
        request.idfa = Text("");
        request.androidid = Text("");
        request.languagekey = Text("en");
        request.realName = true;
        std::vector<uint8_t> reply;
        // The two directions use different keys: the request goes out under the default key, and
        // the reply is opened with the session's key that this very request delivers.
        if (!Post(Requests::FirstConnect.name,
                  Wire::SealRequest(Serialize(request), DefaultSessionKey(constants.defaultKeyWord)), out, false, reply,
                  key))
            return false;
        LoginResponse response;
        if (!ParseInto(response, reply))
        {
            ++out.lost;
            return false;
        }
        // From here on Headers sends this id, which ties the later requests to the keys agreed
        // above.
        cookie = response.sessionId.str();
        return true;
    }

    // Seals the message and opens the reply under the session's key, so it may be called only
    // after Connect has succeeded. The outcome is dropped here because Post has already counted
    // it.
    void Ask(std::string_view name, const std::vector<uint8_t>& message, Latencies& out, bool battle)
    {
        std::vector<uint8_t> reply;
        (void)Post(name, Wire::SealRequest(message, key), out, battle, reply, key);
    }

    httplib::Client http;
    // The same constants that RunLoad gives the server. If the two differed, the server could not
    // open the first connect.
    SessionConstants constants = testing::FixtureSessionConstants();
    std::string deviceId;
    std::string cookie = "null";
    bool onRoad = true;
    Digest16 key{};
    Digest16 iv{};
};

// Takes the values by copy, since sorting must not reorder the caller's list. The position is
// rounded down with no interpolation: of 8,500 values the 0.99 point is 0.99 x 8,499 = 8,414.01,
// so index 8,414, and 1.0 gives the largest. An empty list gives 0.
double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
    return values[at];
}

// One iteration is a whole load, from a new server to its stop. Setting up and summing up happen
// with the benchmark's timer paused, and the reported rate comes from a clock of its own around
// the threads.
void RunLoad(benchmark::State& state, Road road)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        // A new folder each time, so no role of an earlier run exists and every client registers
        // afresh. It is declared before the server and therefore removed after the server is
        // destroyed.
        ScopedTempDir data{"zev-load-bench"};
        DevServerOptions options;
        options.constants = testing::FixtureSessionConstants();
        options.dataFolder = data.path(); // on disk, as a developer's server runs
        options.features.Of<ContentPaths>().levelFolder = ZEV_BENCH_LEVELS;
        PlayerStart& start = options.features.Of<PlayerStart>();
        start.starterGenerals = {{"wujiang_guanyu"}, {"wujiang_zhangfei"}, {"wujiang_zhaoyun"}};
        if (road == Road::Tour)
        {
            start.newRole.level = 40; // the tour's "server" section
            // Stage 6 is then the next one open, which is the stage the tour's closing battle
            // reports as won.
            start.newRole.stagesPassed = 5;
        }
        DevServer server(options);
        const auto port = server.Start();
        if (!port)
        {
            state.SkipWithError(port.error().message.c_str());
            return;
        }
        // Sized in full before any thread starts and never resized while they run, so the
        // reference each thread holds to its element stays valid.
        std::vector<Latencies> perClient(Clients);
        std::vector<std::thread> threads;
        state.ResumeTiming();

        const auto begin = Clock::now();
        const auto deadline = begin + Deadline;
        // The index is captured by value, because the loop changes it while the threads already
        // started still read theirs. Everything else is captured by reference and outlives the
        // threads, which are joined below.
        for (int i = 0; i < Clients; ++i)
            threads.emplace_back(
                [&, i]
                {
                    LoadClient client(*port, i);
                    client.Walk(i, road, deadline, perClient[static_cast<std::size_t>(i)]);
                });
        for (auto& t : threads)
            t.join();
        // Runs from before the first thread is created until the last client has finished, so the
        // slowest client sets the length.
        const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();

        state.PauseTiming();
        server.Stop();
        // The percentiles are taken over all clients' values together. An average of each client's
        // own percentiles would hide a few slow clients.
        Latencies total;
        for (auto& c : perClient)
        {
            total.all.insert(total.all.end(), c.all.begin(), c.all.end());
            total.battles.insert(total.battles.end(), c.battles.begin(), c.battles.end());
            total.road.insert(total.road.end(), c.road.begin(), c.road.end());
            total.lost += c.lost;
            total.refused += c.refused;
        }
        const auto requests = static_cast<double>(total.all.size());
        state.counters["requests"] = requests;
        // Lost and refused requests count in this rate too, so it has to be read along with those
        // two counters. The goals below refer to this counter and to p99_ms by name, so a rename
        // must be made in both places.
        state.counters["requests_per_s"] = requests / seconds;
        state.counters["p50_ms"] = Percentile(total.all, 0.50);
        state.counters["p99_ms"] = Percentile(total.all, 0.99);
        state.counters["max_ms"] = Percentile(total.all, 1.0);
        state.counters["battle_p50_ms"] = Percentile(total.battles, 0.50);
        state.counters["battle_p99_ms"] = Percentile(total.battles, 0.99);
        state.counters["road_p50_ms"] = Percentile(total.road, 0.50);
        state.counters["road_p99_ms"] = Percentile(total.road, 0.99);
        state.counters["lost"] = static_cast<double>(total.lost);
        state.counters["refused"] = static_cast<double>(total.refused);
        state.counters["on_readers"] = static_cast<double>(server.AnsweredOnReaders());
        // The loop expects the timer to be running when an iteration ends. The server and the
        // folder are destroyed after this line, so their cleanup adds to the benchmark's own time
        // but not to the counters.
        state.ResumeTiming();
    }
}
// Each figure beside its goal (bench_goal.h).
const zev::bench::Goals goals{
    {"BM_DevServerUnderLoad", zev::bench::All({zev::bench::AtLeast("requests_per_s", "requests/s", 1000),
                                               zev::bench::AtMost("p99_ms", "p99 ms", 100)})},
    {"BM_DevServerUnderLoadMixed", zev::bench::All({zev::bench::AtLeast("requests_per_s", "requests/s", 1000),
                                                    zev::bench::AtMost("p99_ms", "p99 ms", 100)})}};

void BM_DevServerUnderLoad(benchmark::State& state)
{
    RunLoad(state, Road::Campaign);
}

void BM_DevServerUnderLoadMixed(benchmark::State& state)
{
    RunLoad(state, Road::Tour);
}
// A single iteration, since one already holds thousands of requests. Real time is used because the
// work is done on other threads, while the benchmark's own thread mostly waits in join and its
// processor time would say little.
BENCHMARK(BM_DevServerUnderLoad)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DevServerUnderLoadMixed)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
