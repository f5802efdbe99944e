/*
 * Tests APIClient::connect against a scripted FakeBackend, with time controlled by a ManualClock.
 * The client starts a job with a POST. It then polls the job's status path after each 1200 ms
 * sleep until the status reads done. On top of that it gives up after 59 polls, falls back to a
 * direct connect when the async endpoint answers 404, and stops when a CancellationSource is
 * cancelled. Each test wraps one call in a Job, which records the result or exception and counts
 * sleeps. The clock is advanced only after a sleep has begun, so no wait is skipped or passed
 * early.
 */
#include "core/APIClient.h"
#include "core/LocalizationManager.h"
#include "support/FakeBackend.h"
#include "support/ManualClock.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString asyncPath = u"/api/connect/async"_s;
const QString statusPath = u"/api/connect/status/job-1"_s;
const QString connectPath = u"/api/connect"_s;

// The start request must send exactly these four fields as its JSON body.
const APIClient::ConnectRequest connectBody{u"node1abc"_s, QString(44, u'A'), true,
                                            u"6F1C2D3E-0000-4000-8000-00000000ABCD"_s};

// A finished connect result. doneJson adds status done, so a poll reply carries the same payload
// the direct endpoint returns.
QJsonObject resultJson()
{
    const QJsonObject wg{{"address"_L1, QJsonArray{"10.8.0.2/32"_L1}},
                         {"dns"_L1, QJsonArray{"1.1.1.1"_L1}},
                         {"serverPublicKey"_L1, "c2VydmVy"_L1},
                         {"host"_L1, "203.0.113.7"_L1},
                         {"port"_L1, 51820},
                         {"allowedIps"_L1, QJsonArray{"0.0.0.0/0"_L1}},
                         {"persistentKeepalive"_L1, 25}};
    return {{"sessionId"_L1, "s-1"_L1}, {"nodeAddress"_L1, "node1xyz"_L1}, {"wgConfig"_L1, wg}};
}

QJsonObject doneJson()
{
    QJsonObject done = resultJson();
    done.insert("status"_L1, "done"_L1);
    return done;
}

FakeReply status(const QString &value)
{
    return FakeReply::json({{"status"_L1, value}});
}

// Accepting with job id job-1 makes the client poll statusPath.
const FakeReply accepted = FakeReply::json({{"jobId"_L1, "job-1"_L1}});

// One run of APIClient::connect, driven by the test through the manual clock.
class Job {
public:
    Job(const APIClient &client, ManualClock &clock, std::optional<QString> token)
        : m_clock(clock)
    {
        // Counting sleepStarted tells the test when the job is waiting on the clock. m_context
        // breaks the connection when the Job is destroyed.
        QObject::connect(&clock, &ManualClock::sleepStarted, &m_context, [this] { ++sleeps; });
        m_task = track(client.connect(connectBody, std::move(token), source.token()));
    }

    // True once the job has started its n-th wait; false when it ended before.
    bool waitForSleep(int n)
    {
        Wait::until([&] { return sleeps >= n || done; });
        return sleeps >= n;
    }

    // Lets every wait pass until the job ends.
    void runToEnd()
    {
        // Starts from the sleep after those already seen and advances 1200 ms each time one
        // begins, so each poll interval elapses exactly. The loop stops once the job finishes
        // instead of sleeping again.
        for (int n = sleeps + 1; waitForSleep(n); ++n)
            m_clock.advance(1200ms);
        ASSERT_TRUE(Wait::until([&] { return done; }));
    }

    // Rethrows the stored failure and returns it as E. A failure of another type is not caught
    // here and escapes into the test.
    template<typename E> E error() const
    {
        try {
            std::rethrow_exception(failure);
        } catch (const E &error) {
            return error;
        }
    }

    CancellationSource source;
    std::optional<ConnectResponse> result;
    std::exception_ptr failure;
    bool done = false;
    int sleeps = 0;

private:
    // Stores either the result or the thrown exception, then sets done, so tests can wait on done
    // in both cases.
    QCoro::Task<void> track(QCoro::Task<ConnectResponse> task)
    {
        try {
            result = co_await std::move(task);
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
    }

    ManualClock &m_clock;
    QObject m_context;
    QCoro::Task<void> m_task;
};

class ConnectJobTest : public ::testing::Test {
protected:
    FakeBackend backend;
    ManualClock clock;
    // client is declared after backend and clock, so both exist when it is built from them.
    APIClient client{backend.baseUrl(), clock};
};

} // namespace

TEST_F(ConnectJobTest, PollsEvery1200msUntilDone)
{
    backend.script(u"POST"_s, asyncPath, accepted);
    // Statuses other than lowercase done, including Done and failed, keep the job polling. The
    // fourth reply finishes it, after four sleeps.
    backend.script(
        u"GET"_s, statusPath,
        {status(u"queued"_s), status(u"Done"_s), status(u"failed"_s), FakeReply::json(doneJson())});
    Job job(client, clock, u"tok"_s);

    ASSERT_TRUE(job.waitForSleep(1));
    // At 1199 ms the first sleep is still pending and no poll has been sent; the last 1 ms
    // releases it.
    clock.advance(1199ms);
    Wait::drain();
    EXPECT_EQ(clock.pendingSleeps(), 1);
    EXPECT_EQ(backend.count(u"GET"_s, statusPath), 0);
    clock.advance(1ms);
    ASSERT_TRUE(Wait::until([&] { return backend.count(u"GET"_s, statusPath) == 1; }));
    for (int poll = 2; poll <= 4; ++poll) {
        ASSERT_TRUE(job.waitForSleep(poll));
        clock.advance(1200ms);
        ASSERT_TRUE(Wait::until([&] { return backend.count(u"GET"_s, statusPath) == poll; }));
    }
    ASSERT_TRUE(Wait::until([&] { return job.done; }));
    ASSERT_TRUE(job.result);
    EXPECT_EQ(*job.result, ConnectResponse::fromJson(resultJson()));
    EXPECT_EQ(job.sleeps, 4);

    // Only the start request carries the bearer token and the JSON content type; the polls carry
    // neither.
    const RecordedRequest start = backend.requestsTo(u"POST"_s, asyncPath).first();
    EXPECT_EQ(start.header("Authorization"), "Bearer tok");
    EXPECT_EQ(start.header("Content-Type"), "application/json");
    EXPECT_EQ(start.json(), connectBody.toJson());
    EXPECT_EQ(start.json().size(), 4);
    for (const RecordedRequest &poll : backend.requestsTo(u"GET"_s, statusPath)) {
        EXPECT_FALSE(poll.hasHeader("Authorization"));
        EXPECT_FALSE(poll.hasHeader("Content-Type"));
    }
}

TEST_F(ConnectJobTest, GivesUpAfter70SecondsWithTheTranslatedText)
{
    // The timeout text is translated into the language active when the job fails, so the same run
    // is checked in English and in German.
    const QString key = u"Connection timed out. Please try again."_s;
    const QString german = LocalizationManager::translate(key, AppLanguage::de);
    ASSERT_NE(german, key);
    for (const auto &[language, text] : {std::pair(AppLanguage(AppLanguage::en), key),
                                         std::pair(AppLanguage(AppLanguage::de), german)}) {
        LocalizationManager::shared().setLanguage(language);
        backend.script(u"POST"_s, asyncPath, accepted);
        backend.script(u"GET"_s, statusPath, status(u"running"_s));
        // The backend keeps its counts across iterations, so each run subtracts the polls seen
        // before it.
        const int before = backend.count(u"GET"_s, statusPath);
        Job job(client, clock, u"tok"_s);
        job.runToEnd();

        // A running status never ends the job, so it stops only through the time limit, after 59
        // polls, with status 504 and the translated text.
        EXPECT_EQ(backend.count(u"GET"_s, statusPath) - before, 59);
        const auto error = job.error<APIError>();
        EXPECT_EQ(error.status(), 504);
        EXPECT_EQ(error.message(), text);
        EXPECT_EQ(error.localizedDescription(), u"Server error 504: "_s + text);
    }
    // Restores English so that later tests see the default language.
    LocalizationManager::shared().setLanguage(AppLanguage::en);
}

TEST_F(ConnectJobTest, FailedPollEndsTheJobAtOnce)
{
    backend.script(u"POST"_s, asyncPath, accepted);
    // The 503 on the second poll ends the job at once, so the third scripted reply is never
    // requested.
    backend.script(u"GET"_s, statusPath,
                   {status(u"running"_s), FakeReply::error(503, u"busy"_s), status(u"running"_s)});
    Job job(client, clock, u"tok"_s);
    job.runToEnd();

    const auto error = job.error<APIError>();
    EXPECT_EQ(error.status(), 503);
    EXPECT_EQ(error.message(), u"busy"_s);
    EXPECT_EQ(backend.count(u"GET"_s, statusPath), 2);
    EXPECT_EQ(job.sleeps, 2);
}

TEST_F(ConnectJobTest, MalformedRepliesAreDecodingErrors)
{
    // keyPath names the field that failed to decode. A job id of .. is rejected under jobId. A
    // done status without a result fails at nodeAddress. A truncated body has no key path, so
    // empty text is expected.
    const struct {
        const char *name;
        FakeReply ack;
        FakeReply poll;
        QString keyPath;
    } cases[] = {
        {"ack without job id", FakeReply::json({{"id"_L1, "job-1"_L1}}), status(u"done"_s),
         u"jobId"_s},
        {"dot-dot job id", FakeReply::json({{"jobId"_L1, ".."_L1}}), status(u"done"_s), u"jobId"_s},
        {"status missing", accepted, FakeReply::json({{"state"_L1, "done"_L1}}), u"status"_s},
        {"status not text", accepted, FakeReply::json({{"status"_L1, 1}}), u"status"_s},
        {"done without a result", accepted,
         FakeReply::json({{"status"_L1, "done"_L1}, {"sessionId"_L1, "s-1"_L1}}), u"nodeAddress"_s},
        {"truncated poll", accepted, FakeReply::raw(200, R"({"status":"do)"), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        backend.script(u"POST"_s, asyncPath, c.ack);
        backend.script(u"GET"_s, statusPath, c.poll);
        Job job(client, clock, u"tok"_s);
        job.runToEnd();
        EXPECT_EQ(job.error<DecodingError>().keyPath(), c.keyPath);
    }
}

TEST_F(ConnectJobTest, JobIdIsOnePathSegment)
{
    const struct {
        QString jobId;
        QString path;
    } cases[] = {
        {u"../../api/account"_s, u"/api/connect/status/..%2F..%2Fapi%2Faccount"_s},
        {u"a/b?x=1#f"_s, u"/api/connect/status/a%2Fb%3Fx%3D1%23f"_s},
    };
    for (const auto &c : cases) {
        backend.script(u"POST"_s, asyncPath, FakeReply::json({{"jobId"_L1, c.jobId}}));
        backend.script(u"GET"_s, c.path, FakeReply::json(doneJson()));
        const qsizetype before = backend.requests().size();
        Job job(client, clock, u"tok"_s);
        job.runToEnd();
        EXPECT_TRUE(job.result) << qPrintable(c.jobId);
        // Exactly two new requests, the start and one poll, with the poll on the encoded path.
        EXPECT_EQ(backend.requests().size(), before + 2);
        EXPECT_EQ(backend.requests().last().path, c.path);
    }
}

TEST_F(ConnectJobTest, BackendWithoutJobsGetsOneConnectRequest)
{
    const struct {
        std::optional<QString> token;
        QByteArray authorization;
    } cases[] = {{u"tok"_s, "Bearer tok"}, {std::nullopt, {}}};
    for (const auto &c : cases) {
        // A 404 on the async start makes the client send the same body once to connectPath,
        // without any sleep.
        backend.script(u"POST"_s, asyncPath, FakeReply::error(404, u"not found"_s));
        backend.script(u"POST"_s, connectPath, FakeReply::json(resultJson()));
        Job job(client, clock, c.token);
        ASSERT_TRUE(Wait::until([&] { return job.done; }));
        ASSERT_TRUE(job.result);
        EXPECT_EQ(job.sleeps, 0);

        const RecordedRequest first = backend.requestsTo(u"POST"_s, asyncPath).last();
        const RecordedRequest fallback = backend.requestsTo(u"POST"_s, connectPath).last();
        EXPECT_EQ(fallback.body, first.body);
        EXPECT_EQ(fallback.header("Content-Type"), "application/json");
        EXPECT_EQ(first.header("Authorization"), c.authorization);
        EXPECT_EQ(fallback.header("Authorization"), c.authorization);
    }
    // One fallback per case, so two in total.
    EXPECT_EQ(backend.count(u"POST"_s, connectPath), 2);
}

TEST_F(ConnectJobTest, OtherStartFailuresDoNotFallBack)
{
    // Only a 404 triggers the fallback; a 500 ends the job with that error.
    backend.script(u"POST"_s, asyncPath, FakeReply::error(500, u"boom"_s));
    Job job(client, clock, u"tok"_s);
    ASSERT_TRUE(Wait::until([&] { return job.done; }));
    EXPECT_EQ(job.error<APIError>().localizedDescription(), u"Server error 500: boom"_s);
    EXPECT_EQ(backend.count(u"POST"_s, connectPath), 0);
}

TEST_F(ConnectJobTest, CancelledWaitSendsNothingMore)
{
    backend.script(u"POST"_s, asyncPath, accepted);
    backend.script(u"GET"_s, statusPath, status(u"running"_s));
    Job job(client, clock, u"tok"_s);
    ASSERT_TRUE(job.waitForSleep(1));
    clock.advance(1200ms);
    ASSERT_TRUE(job.waitForSleep(2));
    // Cancelling during the second sleep ends the job with a CancellationError before that sleep's
    // poll. Later clock time then sends nothing and leaves no sleep pending.
    job.source.cancel();
    ASSERT_TRUE(Wait::until([&] { return job.done; }));
    job.error<CancellationError>();

    clock.advance(10s);
    Wait::drain();
    EXPECT_EQ(backend.count(u"GET"_s, statusPath), 1);
    EXPECT_EQ(clock.pendingSleeps(), 0);
}

TEST_F(ConnectJobTest, CancelledRequestIsAURLError)
{
    for (const bool duringPoll : {false, true}) {
        SCOPED_TRACE(duringPoll ? "poll" : "start");
        // held() keeps a reply unanswered, so the request is still in flight when it is cancelled,
        // either at the start or during the first poll.
        backend.script(u"POST"_s, asyncPath, duringPoll ? accepted : accepted.held());
        backend.script(u"GET"_s, statusPath, status(u"running"_s).held());
        Job job(client, clock, u"tok"_s);
        if (duringPoll) {
            ASSERT_TRUE(job.waitForSleep(1));
            clock.advance(1200ms);
        }
        ASSERT_TRUE(Wait::until([&] { return backend.heldCount() == 1; }));
        job.source.cancel();
        ASSERT_TRUE(Wait::until([&] { return job.done; }));
        // Cancelling an in-flight request surfaces as a URLError with code cancelled, not as a
        // CancellationError, and never leads to the fallback.
        EXPECT_EQ(job.error<URLError>().code(), URLError::Code::cancelled);
        // Releases the held reply before the next iteration scripts the same paths again.
        backend.releaseHeld();
    }
    EXPECT_EQ(backend.count(u"POST"_s, connectPath), 0);
}
