/*
 * Drives the account screen from the account manager, whose profile facts are read again on every
 * property read. setAuth connects the manager's profile, device and session signals. The device
 * list is copied into m_devices only while it is current for the account. appear and disappear
 * start and cancel a fetch of the account and then its devices, and the fetch reruns when a
 * session starts while shown. Alerts and sheets are single enum states. Confirming an alert signs
 * out, or starts a deletion or removal task that reports back through a QPointer.
 */
#include "AccountViewModel.h"

#include "AccountRules.h"
#include "AccountText.h"
#include "core/LocalizationManager.h"
#include "core/LocalizedText.h"

using LocalizedText::lookUp;

// A language change re-emits every signal whose properties carry localized text, so bound labels
// are read again.
AccountViewModel::AccountViewModel(QObject *parent)
    : QObject(parent)
{
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this, [this] {
        emit textsChanged();
        emit profileChanged();
        emit alertTextsChanged();
    });
}

AccountViewModel::~AccountViewModel()
{
    // A fetch still running is cancelled along with the model.
    m_appearance.cancel();
}

void AccountViewModel::setAuth(AuthManager *auth)
{
    if (auth == m_auth)
        return;
    // Disconnecting the old manager first keeps its signals from updating this screen. With a null
    // manager, every account property reads as signed out and empty.
    if (m_auth)
        disconnect(m_auth, nullptr, this, nullptr);
    m_auth = auth;
    if (auth) {
        connect(auth, &AuthManager::isAuthenticatedChanged, this,
                &AccountViewModel::profileChanged);
        connect(auth, &AuthManager::currentUserChanged, this, &AccountViewModel::profileChanged);
        connect(auth, &AuthManager::devicesChanged, this, &AccountViewModel::onDevicesChanged);
        connect(auth, &AuthManager::devicesAreCurrentChanged, this,
                &AccountViewModel::onDevicesChanged);
        connect(auth, &AuthManager::sessionStarted, this, &AccountViewModel::onSessionStarted);
    }
    emit authChanged();
    emit profileChanged();
    // Called directly so the device list is rebuilt, or emptied, for the new manager at once.
    onDevicesChanged();
}

bool AccountViewModel::signedIn() const
{
    return m_auth && m_auth->isAuthenticated();
}

namespace {

std::optional<AuthUserDTO> userOf(const AuthManager *auth)
{
    return auth ? auth->currentUser() : std::nullopt;
}

} // namespace

QString AccountViewModel::initials() const
{
    return AccountRules::initials(userOf(m_auth));
}

QString AccountViewModel::headerName() const
{
    return AccountRules::headerName(userOf(m_auth));
}

bool AccountViewModel::showsEmail() const
{
    return AccountRules::showsEmail(userOf(m_auth));
}

QString AccountViewModel::email() const
{
    const std::optional<AuthUserDTO> user = userOf(m_auth);
    // showsEmail is true only when a user is present, so the dereference is reached only then;
    // otherwise the result is empty.
    return showsEmail() ? user->email : QString();
}

bool AccountViewModel::showsProviders() const
{
    return AccountRules::providersText(userOf(m_auth)).has_value();
}

QString AccountViewModel::providersText() const
{
    return AccountRules::providersText(userOf(m_auth)).value_or(QString());
}

bool AccountViewModel::showsNoDevices() const
{
    // Requires the list to be current, so a list that is not yet current for this account never
    // shows the empty-state text.
    return m_auth && m_auth->devicesAreCurrent() && !hasDevices();
}

QString AccountViewModel::deviceCount() const
{
    return AccountRules::deviceCount(m_devices.devices().size(), QLocale::system());
}

QString AccountViewModel::alertTitle() const
{
    switch (m_alert) {
    case Alert::signOut:
        return lookUp(QStringLiteral("Sign out?"));
    case Alert::deleteAccount:
        return lookUp(QStringLiteral("Delete account?"));
    case Alert::removeDevice:
        return lookUp(QStringLiteral("Remove device?"));
    case Alert::none:
        break;
    }
    // With no alert open, each alert text is empty.
    return {};
}

QString AccountViewModel::alertMessage() const
{
    switch (m_alert) {
    case Alert::signOut:
        return lookUp(QStringLiteral("You'll need to sign in again to connect."));
    case Alert::deleteAccount:
        return lookUp(QStringLiteral("Your account and all of its devices will be permanently "
                                     "deleted. This cannot be undone."));
    case Alert::removeDevice:
        return AccountRules::removalMessage(m_confirmRemove);
    case Alert::none:
        break;
    }
    return {};
}

QString AccountViewModel::alertConfirmTitle() const
{
    switch (m_alert) {
    case Alert::signOut:
        return signOutTitle();
    case Alert::deleteAccount:
        return deleteTitle();
    case Alert::removeDevice:
        return lookUp(QStringLiteral("Remove"));
    case Alert::none:
        break;
    }
    return {};
}

QString AccountViewModel::addEmailTitle() const
{
    return lookUp(QStringLiteral("Add email"));
}

QString AccountViewModel::editNameName() const
{
    return lookUp(QStringLiteral("Edit Name"));
}

QString AccountViewModel::devicesTitle() const
{
    return lookUp(QStringLiteral("Devices"));
}

QString AccountViewModel::noDevicesText() const
{
    return lookUp(QStringLiteral("No devices signed in yet."));
}

QString AccountViewModel::thisDeviceText() const
{
    return lookUp(QStringLiteral("This device"));
}

QString AccountViewModel::signOutTitle() const
{
    return lookUp(QStringLiteral("Sign Out"));
}

QString AccountViewModel::deleteTitle() const
{
    return lookUp(QStringLiteral("Delete Account"));
}

QString AccountViewModel::cancelTitle() const
{
    return lookUp(QStringLiteral("Cancel"));
}

QString AccountViewModel::guestTitle() const
{
    return lookUp(QStringLiteral("You're using Halvex VPN as a guest"));
}

QString AccountViewModel::guestMessage() const
{
    return lookUp(QStringLiteral(
        "Sign in to keep your account on all your devices and after reinstalling the app."));
}

QString AccountViewModel::signInTitle() const
{
    return lookUp(QStringLiteral("Sign In or Create Account"));
}

QString AccountViewModel::closeName() const
{
    return lookUp(QStringLiteral("Close"));
}

QString AccountViewModel::title() const
{
    return lookUp(QStringLiteral("Account"));
}

void AccountViewModel::appear()
{
    m_shown = true;
    startAppearance();
}

void AccountViewModel::onSessionStarted()
{
    // A new session refreshes the screen only while it is shown. A hidden screen fetches again on
    // its next appear.
    if (m_shown)
        startAppearance();
}

void AccountViewModel::startAppearance()
{
    // The previous fetch is cancelled before a new one starts, so a quick second appear does not
    // let the first go on to load devices.
    m_appearance.cancel();
    // The manager is captured as a QPointer, so the task sees null if it is destroyed during the
    // refresh. The token is checked only between the two steps, so a cancel stops the device load
    // but not a refresh already under way.
    m_appearance = TaskHandle::start([auth = m_auth](CancellationToken token) -> QCoro::Task<void> {
        if (!auth)
            co_return;
        co_await auth->refreshAccount();
        if (!auth || token.isCancelled())
            co_return;
        co_await auth->loadDevices();
    });
}

void AccountViewModel::disappear()
{
    m_shown = false;
    m_appearance.cancel();
}

void AccountViewModel::askSignOut()
{
    setAlert(Alert::signOut);
}

void AccountViewModel::askDelete()
{
    setAlert(Alert::deleteAccount);
}

void AccountViewModel::askRemove(const QString &deviceToken)
{
    // An unknown token opens no alert. The matching device is copied, so the alert text survives
    // changes to the list.
    for (const DeviceDTO &device : m_devices.devices()) {
        if (device.token == deviceToken) {
            m_confirmRemove = device;
            setAlert(Alert::removeDevice);
            return;
        }
    }
}

void AccountViewModel::confirmAlert()
{
    switch (m_alert) {
    case Alert::signOut:
        if (m_auth)
            m_auth->signOut();
        break;
    case Alert::deleteAccount:
        startDeletion();
        break;
    case Alert::removeDevice:
        startRemoval();
        break;
    case Alert::none:
        break;
    }
    // Every branch ends by closing the alert, which also clears the device awaiting confirmation.
    // startRemoval has already read its token by then.
    closeAlert();
}

void AccountViewModel::closeAlert()
{
    m_confirmRemove.reset();
    setAlert(Alert::none);
}

void AccountViewModel::setAlert(Alert alert)
{
    if (alert == m_alert)
        return;
    m_alert = alert;
    emit stateChanged();
    emit alertTextsChanged();
}

void AccountViewModel::setSheet(Sheet sheet)
{
    if (sheet == m_sheet)
        return;
    m_sheet = sheet;
    emit stateChanged();
}

void AccountViewModel::setDeleting(bool deleting)
{
    if (deleting == m_deleting)
        return;
    m_deleting = deleting;
    emit stateChanged();
}

void AccountViewModel::setRemovingToken(std::optional<QString> token)
{
    // Stored for removingToken and handed to the device list too.
    m_removingToken = token;
    m_devices.setRemovingToken(std::move(token));
}

void AccountViewModel::onDevicesChanged()
{
    // Another account's list, kept through a sign-out, is never shown.
    const bool current = m_auth && m_auth->devicesAreCurrent();
    m_devices.setDevices(current ? m_auth->devices() : QList<DeviceDTO>());
    // Emitted even when the list is unchanged, so hasDevices, showsNoDevices and deviceCount are
    // re-read after every manager signal.
    emit devicesChanged();
}

// The removal outlives the screen: the account manager finishes it either way.
void AccountViewModel::startRemoval()
{
    if (!m_confirmRemove)
        return;
    // Copied out because closeAlert resets m_confirmRemove right after this returns.
    const QString token = m_confirmRemove->token;
    setRemovingToken(token);
    TaskHandle::start(
        [self = QPointer(this), auth = m_auth, token](CancellationToken) -> QCoro::Task<void> {
            if (auth)
                co_await auth->removeDevice(token);
            if (self)
                self->setRemovingToken(std::nullopt);
        });
}

void AccountViewModel::startDeletion()
{
    setDeleting(true);
    TaskHandle::start(
        [self = QPointer(this), auth = m_auth](CancellationToken) -> QCoro::Task<void> {
            // A missing manager counts as not deleted, so the screen stays open.
            bool deleted = false;
            if (auth)
                deleted = co_await auth->deleteAccount();
            if (!self)
                co_return;
            // Deleting is cleared whatever the outcome, and only a successful deletion asks for
            // the screen to close.
            self->setDeleting(false);
            if (deleted)
                emit self->dismissRequested();
        });
}
