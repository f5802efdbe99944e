#pragma once

#include "connection/AppModel.h"
#include "connection/SystemExtensionManager.h"
#include "platform/BundleInfo.h"
#include "support/FakeBackend.h"
#include "support/FakeNetworkPathMonitor.h"
#include "support/FakeSystemExtensionActivator.h"
#include "support/FakeVPNPreferences.h"
#include "support/ManualClock.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>

// Wire texts of the backend as tests script them.
namespace Wire {

QJsonObject node(const QString &address, const QString &country, const QString &countryCode,
                 bool online, qint64 peers, const QString &protocol = QStringLiteral("wireguard"));
FakeReply nodes(const QList<QJsonObject> &nodes);
QJsonObject session(const QString &sessionId, const QString &nodeAddress);
FakeReply connected(const QString &sessionId, const QString &nodeAddress);

} // namespace Wire

// An application model on the fake backend, the VPN preferences double, the path monitor double
// and the manual clock. The standard catalogue holds three nodes: "alpha" (DE, online, 5 peers),
// "bravo" (FR, online, 2 peers, the best node) and "charlie" (NL, offline).
class ModelTest : public testing::Test {
public:
    ModelTest();
    ~ModelTest() override;

    // Made on first use, so a test can set the stage first.
    AppModel &model();
    // The model goes away at once, whatever its tasks are waiting for.
    void destroyModel();
    // Extension activation then waits for heldActivator's events.
    void holdActivation() { m_holdActivation = true; }
    // The model then runs on these preferences instead of the double below.
    void useVPNPreferences(VPNPreferences &preferences) { m_vpnPreferences = &preferences; }
    void setBaseURLText(const QString &text);

    // A configuration the system already holds, so no permission step runs.
    void givenSavedConfiguration();
    // The connection of the first saved configuration.
    FakeVPNConnection &tunnel();
    // Pushes a tunnel status and waits until the model mirrors it.
    void report(VPNConnection::Status status);

    void scriptStandardNodes();
    // Loads the standard catalogue; its best node becomes active.
    void loadStandardNodes();
    // Connects to `address` until the tunnel reports connected, with session `sessionId`.
    void connectTo(const QString &address, const QString &sessionId);

    Node listed(const QString &address);
    int connectRequests() const;
    QList<RecordedRequest> connectRequestBodies() const;
    // Runs queued work, then says whether the condition holds.
    bool eventually(const std::function<bool()> &condition) { return Wait::until(condition); }

    FakeBackend backend;
    ManualClock clock;
    FakeVPNPreferences preferences;
    FakeSystemExtensionActivator heldActivator;
    FakeNetworkPathMonitor pathMonitor;

private:
    LocalSystemExtensionActivator m_localActivator;
    std::unique_ptr<BundleInfo> m_bundle;
    std::unique_ptr<SystemExtensionManager> m_extensions;
    std::unique_ptr<AppModel> m_model;
    VPNPreferences *m_vpnPreferences = &preferences;
    bool m_holdActivation = false;
};

// Readable values in failure messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
