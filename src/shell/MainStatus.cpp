/*
 * Every setter goes through give, which writes into m_given and signals only while no hold is
 * active; every reader goes through shown(), which returns the snapshot taken when the hold began,
 * if one exists. Releasing the hold drops the snapshot and signals once, so readers switch to the
 * latest given values. A language change re-emits changed so the texts are translated again.
 */
#include "MainStatus.h"

#include "RecordVariant.h"
#include "core/LocalizationManager.h"
#include "core/LocalizedText.h"

MainStatus::MainStatus(QObject *parent)
    : QObject(parent)
{
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &MainStatus::changed);
}

template<typename T> void MainStatus::give(T Values::*field, T value)
{
    // Compares before writing so an unchanged value emits nothing; while held the write still
    // lands in m_given and shows at release.
    if (m_given.*field == value)
        return;
    m_given.*field = std::move(value);
    if (!m_held)
        emit changed();
}

void MainStatus::setStatus(VPNManager::Status status)
{
    give(&Values::status, status);
}

void MainStatus::setPhase(AppModel::ConnectPhase phase)
{
    give(&Values::phase, phase);
}

void MainStatus::setActiveNode(const QVariant &node)
{
    give(&Values::activeNode, RecordVariant::take<Node>(node));
}

void MainStatus::setCurrentUser(const QVariant &user)
{
    give(&Values::currentUser, RecordVariant::take<AuthUserDTO>(user));
}

void MainStatus::setHasConnectError(bool hasConnectError)
{
    give(&Values::hasConnectError, hasConnectError);
}

void MainStatus::setConnectError(const QString &connectError)
{
    give(&Values::connectError, connectError);
}

void MainStatus::setHeld(bool held)
{
    if (held == this->held())
        return;
    if (held) {
        // A hold starts only when not already held, so shown() was m_given and the snapshot is
        // exactly what readers were returning.
        m_held = m_given;
    } else {
        m_held.reset();
        // Signals even if nothing was given during the hold.
        emit changed();
    }
    emit heldChanged();
}

QString MainStatus::headline() const
{
    using Status = VPNManager::Status;
    using Phase = AppModel::ConnectPhase;
    const Values &values = shown();
    switch (values.status) {
    case Status::connected:
        return LocalizedText::lookUp("You're Connected.");
    case Status::disconnecting:
        return LocalizedText::lookUp("Disconnecting…");
    case Status::connecting:
        // Phases win over the node: while selecting with an active node known, the finding text
        // still shows, not "Connecting to".
        if (values.phase == Phase::selecting)
            return LocalizedText::lookUp("Finding the fastest server…");
        if (values.phase == Phase::permission)
            return LocalizedText::lookUp("Allow VPN access to continue…");
        if (values.activeNode)
            return LocalizedText::filled("Connecting to %@…", values.activeNode->shortName());
        return LocalizedText::lookUp("Securing connection…");
    case Status::disconnected:
    case Status::invalid:
        break;
    }
    return LocalizedText::lookUp("You're Unprotected.");
}

QString MainStatus::subline() const
{
    const Values &values = shown();
    // Needs both: connected without a node, or a node while connecting, gives "Not connected".
    if (values.status == VPNManager::Status::connected && values.activeNode)
        return LocalizedText::filled("IP · %@", values.activeNode->remoteAddr);
    return LocalizedText::lookUp("Not connected");
}

bool MainStatus::showsConnectingText() const
{
    // Reads through shown(), so a held status keeps the text as it was.
    return status() == VPNManager::Status::connecting &&
           phase() != AppModel::ConnectPhase::permission;
}

QString MainStatus::accountName() const
{
    const std::optional<AuthUserDTO> &user = shown().currentUser;
    // A user without a display name gets the generic label.
    if (user && user->displayName)
        return *user->displayName;
    return LocalizedText::lookUp("Account");
}

QVariant MainStatus::activeNodeValue() const
{
    return RecordVariant::of(shown().activeNode);
}

QVariant MainStatus::currentUserValue() const
{
    return RecordVariant::of(shown().currentUser);
}
