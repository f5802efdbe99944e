/*
 * Backs each account edit sheet with the account manager's busy and error state and localized
 * texts. setAuth rewires the manager's signals to stateChanged and lets a subclass add its own
 * through watch.
 */
#include "AccountSheetModel.h"

#include "AccountText.h"
#include "core/LocalizationManager.h"
#include "core/LocalizedText.h"

AccountSheetModel::AccountSheetModel(QObject *parent)
    : QObject(parent)
{
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &AccountSheetModel::textsChanged);
}

void AccountSheetModel::setAuth(AuthManager *auth)
{
    if (auth == m_auth)
        return;
    // Dropping every connection from the old manager keeps its signals from refreshing this sheet
    // after the switch.
    if (m_auth)
        disconnect(m_auth, nullptr, this, nullptr);
    m_auth = auth;
    if (auth) {
        connect(auth, &AuthManager::isBusyChanged, this, &AccountSheetModel::stateChanged);
        connect(auth, &AuthManager::errorMessageChanged, this, &AccountSheetModel::stateChanged);
        watch(auth);
    }
    emit authChanged();
    emit stateChanged();
    emit textsChanged();
}

QString AccountSheetModel::errorText() const
{
    return m_auth ? m_auth->errorMessage().value_or(QString()) : QString();
}

QString AccountSheetModel::cancelTitle() const
{
    return LocalizedText::lookUp(QStringLiteral("Cancel"));
}
