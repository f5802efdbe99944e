#pragma once

#include "TunnelProviderManager.h"

#include <QCoroTask>
#include <QList>
#include <memory>

class VPNPermissionPrompt;

// The system's VPN preferences as far as the application's own tunnel-provider configurations
// go. Every operation completes on a later turn of the event loop and fails by throwing the
// system's error (domain "NEVPNErrorDomain"), or an error of the service that holds the
// preferences when that service cannot be reached.
class VPNPreferences {
public:
    using Managers = QList<std::shared_ptr<TunnelProviderManager>>;

    // Names the preferences the application runs with: "stand-in" picks the in-process stand-in
    // (FileVPNPreferences, which asks `prompt`), for the demo against a local backend; any other
    // value, or none, picks NetworkManager on the system bus.
    static inline const char *const backendVariable = "HALVEX_VPN_BACKEND";

    static std::unique_ptr<VPNPreferences> makeDefault(VPNPermissionPrompt &prompt);

    virtual ~VPNPreferences() = default;

    // Every saved configuration of the application, each as a new object.
    virtual QCoro::Task<Managers> loadAll() = 0;
    // Saves the configuration; the first save of a new one asks the user for permission and a
    // refusal fails with VPNError::permissionDenied().
    virtual QCoro::Task<void> save(std::shared_ptr<TunnelProviderManager> manager) = 0;
    // Reads the saved settings back into the object.
    virtual QCoro::Task<void> load(std::shared_ptr<TunnelProviderManager> manager) = 0;
};

// The question the system asks before an application adds a VPN configuration.
class VPNPermissionPrompt {
public:
    virtual ~VPNPermissionPrompt() = default;

    // True when the user allows the application to add the VPN configuration named
    // `configurationName`.
    virtual QCoro::Task<bool> requestPermission(QString configurationName) = 0;
};
