/*
 * Implements the Google sign-in interface with one GoogleAuthorizationAttempt per call to signIn.
 * signIn needs a configuration with a client ID. It cancels any attempt still running and starts a
 * new one guarded by a timeout task. It then waits for done and returns the tokens or throws the
 * failure. handle passes redirect URLs to the current attempt. A process-wide log filter keeps
 * QtNetworkAuth from logging.
 */
#include "GoogleSignInClient.h"

#include "GoogleAuthorizationAttempt.h"
#include "core/APIClient.h"
#include "platform/Async.h"

#include <QDesktopServices>
#include <QLoggingCategory>

namespace {

// The filter installed before this one; every other category is passed on to it.
QLoggingCategory::CategoryFilter previousFilter = nullptr;

// QtNetworkAuth's warnings can print a redirect URL, authorization code included.
void silenceNetworkAuth(QLoggingCategory *category)
{
    // 14 is the length of "qt.networkauth", so its subcategories match the prefix too.
    if (qstrncmp(category->categoryName(), "qt.networkauth", 14) == 0) {
        category->setEnabled(QtDebugMsg, false);
        category->setEnabled(QtInfoMsg, false);
        category->setEnabled(QtWarningMsg, false);
        return;
    }
    if (previousFilter)
        previousFilter(category);
}

void installLogFilter()
{
    // A function-local static runs its initializer once, even when several clients are built.
    static const bool installed = [] {
        previousFilter = QLoggingCategory::installFilter(silenceNetworkAuth);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

GoogleSignInError::GoogleSignInError(Code code, QString description)
    : DomainError(errorDomain(), code, std::move(description))
{
}

QString GoogleSignInError::errorDomain()
{
    return QStringLiteral("com.google.GIDSignIn");
}

bool GoogleSignInError::isCancellation(const std::exception &error)
{
    const auto *domainError = dynamic_cast<const DomainError *>(&error);
    // True only for a DomainError with this domain and the canceled code.
    return domainError && domainError->domain() == errorDomain() && domainError->code() == canceled;
}

GoogleSignInClient::GoogleSignInClient(QNetworkAccessManager &network, Clock &clock,
                                       BrowserOpener openBrowser)
    : m_network(network)
    , m_clock(clock)
    , m_openBrowser(std::move(openBrowser))
{
    installLogFilter();
}

GoogleSignInClient::~GoogleSignInClient() = default;

void GoogleSignInClient::setConfiguration(GoogleSignInConfiguration configuration)
{
    m_configuration = std::move(configuration);
}

QCoro::Task<GoogleSignInResult> GoogleSignInClient::signIn(QWindow *)
{
    if (!m_configuration || m_configuration->clientID.isEmpty())
        throw GoogleSignInError(GoogleSignInError::unknown,
                                QStringLiteral("Google sign-in has no client configured."));
    // The replaced attempt's done wakes its own pending signIn, which then throws the cancellation
    // error.
    if (m_attempt)
        m_attempt->cancel();
    // The attempt ends inside the flow's own signals, so it is deleted from the event loop.
    const std::shared_ptr<GoogleAuthorizationAttempt> attempt(
        new GoogleAuthorizationAttempt(*m_configuration, m_network, m_openBrowser),
        [](GoogleAuthorizationAttempt *ended) { ended->deleteLater(); });
    m_attempt = attempt;
    // The timer holds only a weak reference, so it never keeps a finished attempt alive. The clock
    // is captured by reference and must outlive the task.
    const auto timeout = TaskHandle::start([&clock = m_clock, weak = std::weak_ptr(attempt)](
                                               CancellationToken token) -> QCoro::Task<void> {
        co_await clock.sleep(timeLimit, token);
        if (const auto running = weak.lock())
            running->cancel();
    });
    attempt->start();
    // start may end the attempt at once, and waiting then would hang, since done has already been
    // emitted.
    if (!attempt->isDone())
        co_await Async::SignalOrCancel(attempt.get(), &GoogleAuthorizationAttempt::done,
                                       CancellationToken());
    timeout.cancel();
    // A newer signIn may have replaced the current attempt; only this call's own attempt is
    // cleared.
    if (m_attempt == attempt)
        m_attempt.reset();
    // result() throws on failure, so the current user is recorded only for a successful sign-in.
    GoogleSignInResult result = attempt->result();
    m_currentUser = result;
    co_return result;
}

void GoogleSignInClient::signOut()
{
    m_currentUser.reset();
}

bool GoogleSignInClient::handle(const QUrl &url)
{
    // With no attempt running, every URL is refused.
    return m_attempt && m_attempt->deliver(url);
}

GoogleSignInClient::BrowserOpener GoogleSignInClient::systemBrowser()
{
    return [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

GoogleSignInClient &GoogleSignInClient::shared()
{
    static GoogleSignInClient client(APIClient::session());
    return client;
}
