/*
 * Backs the display-name sheet on top of the account manager. appear fills the field with the
 * current user's name and clears the manager's error. Every name change emits stateChanged, so QML
 * re-reads saveEnabled. save hands the name to the manager in a task and asks for the sheet to
 * close only if the update reports success.
 */
#include "EditNameSheetModel.h"

#include "AccountText.h"
#include "core/LocalizedText.h"
#include "platform/Async.h"

using LocalizedText::lookUp;

void EditNameSheetModel::setName(const QString &name)
{
    // An unchanged name emits nothing.
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
    emit stateChanged();
}

bool EditNameSheetModel::saveEnabled() const
{
    // Pressing is also blocked while busy; " A " counts one character after trimming, so Save
    // stays disabled.
    return !busy() && AccountText::characters(AccountText::trimmedBlanks(m_name)).size() >= 2;
}

QString EditNameSheetModel::title() const
{
    return lookUp(QStringLiteral("Edit Name"));
}

QString EditNameSheetModel::explanation() const
{
    return lookUp(QStringLiteral("Your display name is how you appear in the app. Make it yours."));
}

QString EditNameSheetModel::placeholder() const
{
    return lookUp(QStringLiteral("Display name"));
}

QString EditNameSheetModel::saveTitle() const
{
    return lookUp(QStringLiteral("Save"));
}

void EditNameSheetModel::appear()
{
    const std::optional<AuthUserDTO> user = m_auth ? m_auth->currentUser() : std::nullopt;
    // With no user or no display name the field starts empty.
    setName(user ? user->displayName.value_or(QString()) : QString());
    if (m_auth)
        m_auth->setErrorMessage(std::nullopt);
}

void EditNameSheetModel::save()
{
    // The name is captured when Save is pressed, so typing during the save does not change what is
    // sent.
    TaskHandle::start([self = QPointer(this), auth = m_auth,
                       name = m_name](CancellationToken) -> QCoro::Task<void> {
        if (!auth)
            co_return;
        const bool updated = co_await auth->updateDisplayName(name);
        if (self && updated)
            emit self->dismissRequested();
    });
}
