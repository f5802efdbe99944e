/*
 * Checks the user-facing text and the transient flag that AppModel derives from each kind of
 * failure. Each ErrorCase row builds a fresh exception through a factory, and the same object
 * feeds both friendlyMessage and isTransientNetworkError. The error and api helpers make those
 * factories. A separate test switches the interface language to French and checks which texts get
 * translated.
 */
#include "connection/AppModel.h"
#include "core/LocalizationManager.h"
#include "platform/NetworkManagerError.h"
#include "platform/VPNError.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct ErrorCase {
    const char *name;
    // A factory rather than a stored exception: each call yields a new object that is passed on as
    // std::exception&, keeping its dynamic type.
    std::function<std::shared_ptr<std::exception>()> make;
    QString text;
    // Expected isTransientNetworkError result for the same failure.
    bool transient;
};

void PrintTo(const ErrorCase &c, std::ostream *out)
{
    *out << c.name;
}

// Captures the constructor arguments by value and builds E only when called, e.g.
// error<URLError>(URLError::Code::timedOut).
template<typename E, typename... Args>
std::function<std::shared_ptr<std::exception>()> error(Args... args)
{
    return [=] { return std::make_shared<E>(args...); };
}

// Wraps APIError::badResponse so a row can state its status and backend message inline.
std::function<std::shared_ptr<std::exception>()> api(int status, const char *message)
{
    return [=] { return std::make_shared<APIError>(APIError::badResponse(status, message)); };
}

// Shared expected texts for rows that collapse to the same message.
const QString nodeBusy = QStringLiteral("Couldn't reach a VPN node right now. Please try again.");
const QString general = QStringLiteral("Couldn't establish the connection. Please try again.");
const QString offline =
    QStringLiteral("You appear to be offline. Check your connection and try again.");

} // namespace

class ErrorTexts : public testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorTexts, FirstMatchingRowGivesTheText)
{
    const auto failure = GetParam().make();
    EXPECT_EQ(AppModel::friendlyMessage(*failure), GetParam().text);
    EXPECT_EQ(AppModel::isTransientNetworkError(*failure), GetParam().transient);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ErrorTexts,
    testing::Values(
        ErrorCase{"no_wallet", [] { return std::make_shared<APIError>(APIError::noWallet()); },
                  "The VPN service is temporarily unavailable. Please try again later.", false},
        ErrorCase{"backend_message", api(503, "Node is full"), "Node is full", false},
        ErrorCase{"connection_failed_anywhere", api(400, "wireguard: CoNnEcTiOn FaIlEd"), nodeBusy,
                  false},
        ErrorCase{"empty_message", api(500, ""), nodeBusy, false},
        ErrorCase{"cancellation", error<CancellationError>(), "", false},
        ErrorCase{"vpn_domain",
                  [] {
                      // A VPN-domain error is wrapped in DomainError; configurationDisabled maps
                      // to the permission-prompt text.
                      return std::make_shared<DomainError>(
                          VPNError::make(VPNError::Code::configurationDisabled, "disabled"));
                  },
                  "Allow VPN access for Halvex VPN in the permission prompt to connect.", false},
        ErrorCase{"network_manager_missing",
                  [] { return std::make_shared<DomainError>(NetworkManagerError::notRunning()); },
                  "NetworkManager is not running. Halvex VPN needs NetworkManager with WireGuard "
                  "support to connect.",
                  false},
        ErrorCase{"network_manager_failure",
                  [] {
                      // saveFailed puts NetworkManager's own message after a fixed sentence of the
                      // app's.
                      return std::make_shared<DomainError>(NetworkManagerError::make(
                          NetworkManagerError::Code::saveFailed, "Connection is read-only"));
                  },
                  "NetworkManager could not save the VPN configuration: Connection is read-only",
                  false},
        ErrorCase{"network_manager_unknown_code",
                  error<DomainError>("NetworkManager", 99, "something new"), general, false},
        ErrorCase{"timed_out", error<URLError>(URLError::Code::timedOut),
                  "The connection timed out. Please try again.", false},
        ErrorCase{"not_connected", error<URLError>(URLError::Code::notConnectedToInternet), offline,
                  true},
        ErrorCase{"connection_lost", error<URLError>(URLError::Code::networkConnectionLost),
                  offline, true},
        ErrorCase{"cannot_connect", error<URLError>(URLError::Code::cannotConnectToHost), general,
                  true},
        ErrorCase{"cannot_find_host", error<URLError>(URLError::Code::cannotFindHost), general,
                  true},
        ErrorCase{"dns_failed", error<URLError>(URLError::Code::dnsLookupFailed), general, true},
        ErrorCase{"url_cancelled", error<URLError>(URLError::Code::cancelled), general, false},
        ErrorCase{"secure_connection", error<URLError>(URLError::Code::secureConnectionFailed),
                  general, false},
        ErrorCase{"encoding", error<DomainError>("VPNManager", 1, "failed to encode tunnel config"),
                  general, false},
        ErrorCase{"decoding", error<DecodingError>("wgConfig.port", "missing"), general, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ErrorTextsTranslation, OwnTextsFollowTheInterfaceLanguageAndBackendTextsDoNot)
{
    LocalizationManager::shared().setLanguage(AppLanguage::fr);
    // The app's own text must equal translate of the English source and also differ from it, so a
    // missing French entry fails the test.
    EXPECT_EQ(AppModel::friendlyMessage(URLError(URLError::Code::timedOut)),
              LocalizationManager::shared().translate(
                  QStringLiteral("The connection timed out. Please try again.")));
    EXPECT_NE(AppModel::friendlyMessage(URLError(URLError::Code::timedOut)),
              "The connection timed out. Please try again.");
    // A backend message passes through untranslated.
    EXPECT_EQ(AppModel::friendlyMessage(APIError::badResponse(500, "Node is full")),
              "Node is full");
    // NetworkManager's own words stay as it wrote them, inside a sentence of ours.
    EXPECT_EQ(AppModel::friendlyMessage(NetworkManagerError::make(
                  NetworkManagerError::Code::startFailed, "Operation not supported")),
              "NetworkManager n'a pas pu démarrer le tunnel : Operation not supported");
}
