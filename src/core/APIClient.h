#pragma once

#include "AccountRecords.h"
#include "CatalogueRecords.h"
#include "Errors.h"
#include "JsonReader.h"
#include "platform/Async.h"
#include "platform/Cancellation.h"
#include "platform/Clock.h"

#include <QByteArray>
#include <QCoroTask>
#include <QFutureWatcher>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <optional>

// The client of the operator's backend: a small value holding the base URL. Every operation
// builds one request, sends it through the one shared session and turns the reply into a
// record or an error. It never retries.
class APIClient {
public:
    using APIError = ::APIError;

    // A request ready to send: URL, headers and settings, method and JSON body.
    struct Request {
        QNetworkRequest request;
        QByteArray method;
        QByteArray body;
    };

    // The body of a connect request.
    struct ConnectRequest {
        QString nodeAddress;
        QString wgPublicKey;
        bool allowFailover = false;
        QString appAccountToken;

        QJsonObject toJson() const;
    };

    // A reply whose body passes this size fails as URLError::dataLengthExceedsMaximum, as soon
    // as it is announced or received. A node list of 100,000 nodes is well below it.
    static constexpr qint64 maxReplySize = qint64(64) * 1024 * 1024;

    explicit APIClient(QUrl baseURL, Clock &clock = Clock::system());

    // A client for the configured base-URL text, with surrounding spaces and tabs removed; none
    // when it does not parse, or when it is not https (plain http only to this machine).
    static std::optional<APIClient> fromBaseURLText(const QString &text,
                                                    Clock &clock = Clock::system());

    const QUrl &baseURL() const { return m_baseURL; }

    // The base URL without one trailing "/", followed by `path` as it is (a query included).
    // Invalid when the joined text does not parse.
    QUrl url(const QString &path) const;

    // A POST carries "Content-Type: application/json"; `bearer` adds "Authorization".
    Request makeRequest(QByteArray method, const QString &path,
                        std::optional<QJsonObject> body = {},
                        std::optional<QString> bearer = {}) const;

    // Sends and decodes a 2xx reply as T; any other status throws makeError.
    template<typename T> QCoro::Task<T> send(Request request, CancellationToken cancel = {}) const
    {
        const QByteArray body = co_await sendChecked(std::move(request), std::move(cancel));
        co_return co_await decodeOffThread<T>(body);
    }
    // Decodes on a worker thread: a large node list must not hold up the interface.
    template<typename T> static QCoro::Task<T> decodeOffThread(QByteArray body)
    {
        struct Decoded {
            std::optional<T> value;
            std::exception_ptr error;
        };
        QFutureWatcher<Decoded> watcher;
        auto finished =
            Async::SignalOrCancel(&watcher, &QFutureWatcherBase::finished, CancellationToken());
        watcher.setFuture(QtConcurrent::run([body = std::move(body)] {
            Decoded decoded;
            try {
                decoded.value.emplace(decodeJson<T>(body));
            } catch (...) {
                decoded.error = std::current_exception();
            }
            return decoded;
        }));
        co_await finished;
        Decoded decoded = watcher.result();
        if (decoded.error)
            std::rethrow_exception(decoded.error);
        co_return std::move(*decoded.value);
    }
    // Sends and checks the status only.
    QCoro::Task<void> sendNoContent(Request request, CancellationToken cancel = {}) const;

    // badResponse with the body's "error" text, else the body as UTF-8 text.
    static APIError makeError(int status, const QByteArray &body);

    template<typename T>
    QCoro::Task<T> get(const QString &path, const QString &token,
                       CancellationToken cancel = {}) const
    {
        return send<T>(makeRequest("GET", path, {}, token), std::move(cancel));
    }
    template<typename T>
    QCoro::Task<T> post(const QString &path, QJsonObject body, const QString &token,
                        CancellationToken cancel = {}) const
    {
        return send<T>(makeRequest("POST", path, std::move(body), token), std::move(cancel));
    }
    QCoro::Task<void> postNoContent(const QString &path, QJsonObject body, const QString &token,
                                    CancellationToken cancel = {}) const;
    QCoro::Task<void> del(const QString &path, const QString &token,
                          CancellationToken cancel = {}) const;

    QCoro::Task<WalletResponse> fetchWallet(CancellationToken cancel = {}) const;
    QCoro::Task<NodesResponse> fetchNodes(bool force, CancellationToken cancel = {}) const;
    // Starts a connect job and polls it until it is done; throws on a backend without jobs.
    QCoro::Task<ConnectResponse> connectAsync(ConnectRequest body, std::optional<QString> token,
                                              CancellationToken cancel = {}) const;
    // The connect job, or one POST "/api/connect" where the backend has no jobs.
    QCoro::Task<ConnectResponse> connect(ConnectRequest body, std::optional<QString> token,
                                         CancellationToken cancel = {}) const;
    QCoro::Task<void> disconnect(const QString &sessionId, CancellationToken cancel = {}) const;
    QCoro::Task<AuthUserResponse> updateProfile(const QString &token, const QString &displayName,
                                                CancellationToken cancel = {}) const;
    QCoro::Task<AuthTokenResponse> verifyEmailAttach(const QString &token, const QString &email,
                                                     const QString &code,
                                                     CancellationToken cancel = {}) const;

    // The one HTTP session of the process.
    static QNetworkAccessManager &session();

private:
    struct Reply {
        int status = 0; // 0 when the reply is not an HTTP reply
        QByteArray body;
    };

    static QCoro::Task<Reply> perform(Request request, CancellationToken cancel);
    static QCoro::Task<QByteArray> sendChecked(Request request, CancellationToken cancel);
    // Coroutines that outlive the call take the client by value, never through `this`.
    static QCoro::Task<ConnectResponse> runConnectJob(APIClient client, ConnectRequest body,
                                                      std::optional<QString> token,
                                                      CancellationToken cancel);
    static QCoro::Task<ConnectResponse> connectWithFallback(APIClient client, ConnectRequest body,
                                                            std::optional<QString> token,
                                                            CancellationToken cancel);

    QUrl m_baseURL;
    Clock *m_clock;
};
