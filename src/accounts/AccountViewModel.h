#pragma once

#include "AccountDeviceList.h"
#include "AuthManager.h"
#include "platform/Async.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The account screen's rules and interface state: what the header, the device card and the
// guest card show, which alert and which sheet are open, and the removal and deletion that
// run from the screen. Every account fact is read live from the account manager.
class AccountViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AuthManager *auth READ auth WRITE setAuth NOTIFY authChanged)

    Q_PROPERTY(bool signedIn READ signedIn NOTIFY profileChanged)
    Q_PROPERTY(QString initials READ initials NOTIFY profileChanged)
    Q_PROPERTY(QString headerName READ headerName NOTIFY profileChanged)
    Q_PROPERTY(bool showsEmail READ showsEmail NOTIFY profileChanged)
    Q_PROPERTY(QString email READ email NOTIFY profileChanged)
    Q_PROPERTY(bool showsProviders READ showsProviders NOTIFY profileChanged)
    Q_PROPERTY(QString providersText READ providersText NOTIFY profileChanged)

    Q_PROPERTY(AccountDeviceList *devices READ devices CONSTANT)
    Q_PROPERTY(bool hasDevices READ hasDevices NOTIFY devicesChanged)
    Q_PROPERTY(bool showsNoDevices READ showsNoDevices NOTIFY devicesChanged)
    Q_PROPERTY(QString deviceCount READ deviceCount NOTIFY devicesChanged)

    Q_PROPERTY(bool deleting READ deleting NOTIFY stateChanged)
    Q_PROPERTY(bool deleteEnabled READ deleteEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool showsAlert READ showsAlert NOTIFY stateChanged)
    Q_PROPERTY(QString alertTitle READ alertTitle NOTIFY alertTextsChanged)
    Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY alertTextsChanged)
    Q_PROPERTY(QString alertConfirmTitle READ alertConfirmTitle NOTIFY alertTextsChanged)
    Q_PROPERTY(bool showsEditName READ showsEditName NOTIFY stateChanged)
    Q_PROPERTY(bool showsAddEmail READ showsAddEmail NOTIFY stateChanged)
    Q_PROPERTY(bool showsSignIn READ showsSignIn NOTIFY stateChanged)

    Q_PROPERTY(QString addEmailTitle READ addEmailTitle NOTIFY textsChanged)
    Q_PROPERTY(QString editNameName READ editNameName NOTIFY textsChanged)
    Q_PROPERTY(QString devicesTitle READ devicesTitle NOTIFY textsChanged)
    Q_PROPERTY(QString noDevicesText READ noDevicesText NOTIFY textsChanged)
    Q_PROPERTY(QString thisDeviceText READ thisDeviceText NOTIFY textsChanged)
    Q_PROPERTY(QString signOutTitle READ signOutTitle NOTIFY textsChanged)
    Q_PROPERTY(QString deleteTitle READ deleteTitle NOTIFY textsChanged)
    Q_PROPERTY(QString cancelTitle READ cancelTitle NOTIFY textsChanged)
    Q_PROPERTY(QString guestTitle READ guestTitle NOTIFY textsChanged)
    Q_PROPERTY(QString guestMessage READ guestMessage NOTIFY textsChanged)
    Q_PROPERTY(QString signInTitle READ signInTitle NOTIFY textsChanged)
    Q_PROPERTY(QString closeName READ closeName NOTIFY textsChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)

public:
    // At most one alert and one sheet are open at a time.
    enum class Alert { none, signOut, deleteAccount, removeDevice };
    enum class Sheet { none, editName, addEmail, signIn };

    explicit AccountViewModel(QObject *parent = nullptr);
    ~AccountViewModel() override;

    AuthManager *auth() const { return m_auth; }
    void setAuth(AuthManager *auth);

    bool signedIn() const;
    QString initials() const;
    QString headerName() const;
    bool showsEmail() const;
    QString email() const;
    bool showsProviders() const;
    QString providersText() const;

    AccountDeviceList *devices() { return &m_devices; }
    bool hasDevices() const { return !m_devices.devices().isEmpty(); }
    // The account's own list has arrived and is empty.
    bool showsNoDevices() const;
    QString deviceCount() const;

    bool deleting() const { return m_deleting; }
    bool deleteEnabled() const { return !m_deleting; }
    Alert alert() const { return m_alert; }
    bool showsAlert() const { return m_alert != Alert::none; }
    QString alertTitle() const;
    QString alertMessage() const;
    QString alertConfirmTitle() const;
    Sheet sheet() const { return m_sheet; }
    bool showsEditName() const { return m_sheet == Sheet::editName; }
    bool showsAddEmail() const { return m_sheet == Sheet::addEmail; }
    bool showsSignIn() const { return m_sheet == Sheet::signIn; }
    const std::optional<DeviceDTO> &confirmRemove() const { return m_confirmRemove; }
    const std::optional<QString> &removingToken() const { return m_removingToken; }

    QString addEmailTitle() const;
    QString editNameName() const;
    QString devicesTitle() const;
    QString noDevicesText() const;
    QString thisDeviceText() const;
    QString signOutTitle() const;
    QString deleteTitle() const;
    QString cancelTitle() const;
    QString guestTitle() const;
    QString guestMessage() const;
    QString signInTitle() const;
    QString closeName() const;
    // What the screen is, for assistive tools: "Account".
    QString title() const;

    // The screen came on screen: the account, then the devices, are fetched, and again for
    // each session that begins while it is shown.
    Q_INVOKABLE void appear();
    // The screen went away: the fetch stops before the device list.
    Q_INVOKABLE void disappear();

    Q_INVOKABLE void askSignOut();
    Q_INVOKABLE void askDelete();
    Q_INVOKABLE void askRemove(const QString &deviceToken);
    // The destructive button of the open alert.
    Q_INVOKABLE void confirmAlert();
    // The open alert closed, by whichever button.
    Q_INVOKABLE void closeAlert();

    Q_INVOKABLE void openEditName() { setSheet(Sheet::editName); }
    Q_INVOKABLE void openAddEmail() { setSheet(Sheet::addEmail); }
    Q_INVOKABLE void openSignIn() { setSheet(Sheet::signIn); }
    // The open sheet closed, by itself or by the user.
    Q_INVOKABLE void closeSheet() { setSheet(Sheet::none); }

signals:
    void authChanged();
    void profileChanged();
    void devicesChanged();
    void stateChanged();
    void alertTextsChanged();
    void textsChanged();
    // The sheet closes: the close button, or the account was deleted.
    void dismissRequested();

private:
    void setAlert(Alert alert);
    void setSheet(Sheet sheet);
    void setDeleting(bool deleting);
    void setRemovingToken(std::optional<QString> token);
    void onDevicesChanged();
    void onSessionStarted();
    void startAppearance();
    void startRemoval();
    void startDeletion();

    QPointer<AuthManager> m_auth;
    AccountDeviceList m_devices;
    bool m_deleting = false;
    Alert m_alert = Alert::none;
    Sheet m_sheet = Sheet::none;
    std::optional<DeviceDTO> m_confirmRemove;
    std::optional<QString> m_removingToken;
    TaskHandle m_appearance;
    bool m_shown = false;
};
