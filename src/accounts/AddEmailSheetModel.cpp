/*
 * Runs the add-email sheet over the account manager's attach flow. send asks the manager to mail a
 * code to the typed address, and the manager's awaiting-code flag switches the sheet to the code
 * step. verify submits the code and closes the sheet on success. Leaving the sheet, cancelling or
 * choosing another address resets the flow in the manager.
 */
#include "AddEmailSheetModel.h"

#include "AccountText.h"
#include "core/LocalizedText.h"
#include "platform/Async.h"

using LocalizedText::lookUp;

void AddEmailSheetModel::watch(AuthManager *auth)
{
    // The step follows the manager's awaiting flag, and the code explanation follows the address
    // the manager keeps.
    connect(auth, &AuthManager::attachAwaitingCodeChanged, this, &AddEmailSheetModel::stateChanged);
    connect(auth, &AuthManager::pendingAttachEmailChanged, this, &AddEmailSheetModel::textsChanged);
}

void AddEmailSheetModel::setEmail(const QString &email)
{
    if (email == m_email)
        return;
    m_email = email;
    emit emailChanged();
    // stateChanged covers sendEnabled, and textsChanged is needed because codeExplanation falls
    // back to the typed address.
    emit stateChanged();
    emit textsChanged();
}

void AddEmailSheetModel::setCode(const QString &code)
{
    if (code == m_code)
        return;
    m_code = code;
    emit codeChanged();
    emit stateChanged();
}

bool AddEmailSheetModel::verifyEnabled() const
{
    // For example, " 12 3\t" trims to "12 3", which is four characters, so the button enables;
    // inner spaces count.
    return !busy() && AccountText::characters(AccountText::trimmedBlanks(m_code)).size() >= 4;
}

QString AddEmailSheetModel::title() const
{
    return lookUp(QStringLiteral("Add Email"));
}

QString AddEmailSheetModel::emailExplanation() const
{
    return lookUp(QStringLiteral(
        "Add an email so you can always recover this account and see it across devices."));
}

QString AddEmailSheetModel::emailPlaceholder() const
{
    return lookUp(QStringLiteral("you@example.com"));
}

QString AddEmailSheetModel::sendTitle() const
{
    return lookUp(QStringLiteral("Send code"));
}

QString AddEmailSheetModel::codeExplanation() const
{
    const std::optional<QString> pending =
        m_auth ? m_auth->pendingAttachEmail() : std::optional<QString>();
    return LocalizedText::filled(QStringLiteral("Enter the 6-digit code we sent to %@."),
                                 pending.value_or(m_email));
}

QString AddEmailSheetModel::emailFieldName() const
{
    return lookUp(QStringLiteral("Email"));
}

QString AddEmailSheetModel::codeFieldName() const
{
    return lookUp(QStringLiteral("6-digit code"));
}

QString AddEmailSheetModel::verifyTitle() const
{
    return lookUp(QStringLiteral("Verify & add"));
}

QString AddEmailSheetModel::differentEmailTitle() const
{
    return lookUp(QStringLiteral("Use a different email"));
}

void AddEmailSheetModel::appear()
{
    if (m_auth)
        m_auth->setErrorMessage(std::nullopt);
}

void AddEmailSheetModel::disappear()
{
    if (m_auth)
        m_auth->resetAttachEmail();
}

void AddEmailSheetModel::send()
{
    if (m_auth)
        m_auth->startRequestAttachEmail(m_email);
}

void AddEmailSheetModel::verify()
{
    // The code is copied at the press, so typing afterwards does not change what is sent. The
    // QPointer lets the result be dropped if the sheet is gone.
    TaskHandle::start([self = QPointer(this), auth = m_auth,
                       code = m_code](CancellationToken) -> QCoro::Task<void> {
        if (!auth)
            co_return;
        const bool attached = co_await auth->verifyAttachEmail(code);
        if (!self)
            co_return;
        if (attached)
            emit self->dismissRequested();
        else
            emit self->codeRejected();
    });
}

void AddEmailSheetModel::useDifferentEmail()
{
    if (m_auth)
        m_auth->resetAttachEmail();
    // Emptying through setCode emits codeChanged and stateChanged, which disables verify again.
    setCode(QString());
}

void AddEmailSheetModel::cancel()
{
    if (m_auth)
        m_auth->resetAttachEmail();
    emit dismissRequested();
}
