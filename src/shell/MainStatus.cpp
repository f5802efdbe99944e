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

void MainStatus::setStatus(VPNManager::Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit changed();
}

void MainStatus::setPhase(AppModel::ConnectPhase phase)
{
    if (phase == m_phase)
        return;
    m_phase = phase;
    emit changed();
}

void MainStatus::setActiveNode(const QVariant &node)
{
    auto activeNode = RecordVariant::take<Node>(node);
    if (activeNode == m_activeNode)
        return;
    m_activeNode = std::move(activeNode);
    emit changed();
}

void MainStatus::setCurrentUser(const QVariant &user)
{
    auto currentUser = RecordVariant::take<AuthUserDTO>(user);
    if (currentUser == m_currentUser)
        return;
    m_currentUser = std::move(currentUser);
    emit changed();
}

QString MainStatus::headline() const
{
    using Status = VPNManager::Status;
    using Phase = AppModel::ConnectPhase;
    switch (m_status) {
    case Status::connected:
        return LocalizedText::lookUp("You're Connected.");
    case Status::disconnecting:
        return LocalizedText::lookUp("Disconnecting…");
    case Status::connecting:
        if (m_phase == Phase::selecting)
            return LocalizedText::lookUp("Finding the fastest server…");
        if (m_phase == Phase::permission)
            return LocalizedText::lookUp("Allow VPN access to continue…");
        if (m_activeNode)
            return LocalizedText::filled("Connecting to %@…", m_activeNode->shortName());
        return LocalizedText::lookUp("Securing connection…");
    case Status::disconnected:
    case Status::invalid:
        break;
    }
    return LocalizedText::lookUp("You're Unprotected.");
}

QString MainStatus::subline() const
{
    if (m_status == VPNManager::Status::connected && m_activeNode)
        return LocalizedText::filled("IP · %@", m_activeNode->remoteAddr);
    return LocalizedText::lookUp("Not connected");
}

bool MainStatus::showsConnectingText() const
{
    return m_status == VPNManager::Status::connecting &&
           m_phase != AppModel::ConnectPhase::permission;
}

QString MainStatus::accountName() const
{
    if (m_currentUser && m_currentUser->displayName)
        return *m_currentUser->displayName;
    return LocalizedText::lookUp("Account");
}

QVariant MainStatus::activeNodeValue() const
{
    return RecordVariant::of(m_activeNode);
}

QVariant MainStatus::currentUserValue() const
{
    return RecordVariant::of(m_currentUser);
}
