#pragma once

#include "AuthManagerFixture.h"
#include "connection/AppModel.h"
#include "connection/SystemExtensionManager.h"
#include "platform/SystemExtensionRequest.h"
#include "support/FakeNetworkPathMonitor.h"
#include "support/FakeVPNPreferences.h"

#include <memory>

// The sign-in screen's world: the account manager on the fake backend and an application model
// on doubles, with helpers that bring the manager into each state the screen shows.
class LoginTest : public AuthManagerTest {
protected:
    LoginTest();
    ~LoginTest() override;

    AppModel &model();

    // The code was sent to "ann@example.org": the manager waits for the code.
    void reachCodeStep();
    // A send whose reply the backend holds: the manager is busy until releaseRequest().
    void holdSendRequest();
    void holdVerifyRequest();
    void releaseRequest();

    FakeVPNPreferences preferences;
    FakeNetworkPathMonitor pathMonitor;

private:
    LocalSystemExtensionActivator m_activator;
    std::unique_ptr<SystemExtensionManager> m_extensions;
    std::unique_ptr<AppModel> m_model;
};
