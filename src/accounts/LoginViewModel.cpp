/*
 * Backs the sign-in screen. It forwards each control to the account manager it is given and turns
 * that manager's signals into stateChanged and textsChanged, which the screen reads its properties
 * from. While the user is signed in, the step and progress are frozen at their values from the
 * moment of sign-in. A verify started here is tracked until the manager stops being busy, so a
 * failed code can be reported.
 */
#include "LoginViewModel.h"

#include "core/LocalizationManager.h"

namespace {

QString translated(const QString &key)
{
    return LocalizationManager::shared().translate(key);
}

} // namespace

LoginViewModel::LoginViewModel(QObject *parent)
    : QObject(parent)
{
    // A language switch re-emits textsChanged so every translated text is read again.
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &LoginViewModel::textsChanged);
}

void LoginViewModel::setAuth(AuthManager *auth)
{
    if (auth == m_auth)
        return;
    // Drops every connection from the old manager, so its signals no longer reach this screen.
    if (m_auth)
        disconnect(m_auth, nullptr, this, nullptr);
    m_auth = auth;
    if (auth) {
        for (auto signal : {&AuthManager::isBusyChanged, &AuthManager::errorMessageChanged,
                            &AuthManager::awaitingCodeChanged})
            connect(auth, signal, this, &LoginViewModel::stateChanged);
        connect(auth, &AuthManager::awaitingCodeChanged, this, &LoginViewModel::textsChanged);
        connect(auth, &AuthManager::isAuthenticatedChanged, this,
                &LoginViewModel::onSignedInChanged);
        connect(auth, &AuthManager::isBusyChanged, this, &LoginViewModel::onBusyChanged);
    }
    // The snapshot is cleared first, so a manager that is already signed in gets a fresh snapshot
    // of its own state rather than the old manager's.
    m_signedInWith.reset();
    holdWhileSignedIn();
    emit authChanged();
    emit stateChanged();
    emit textsChanged();
}

void LoginViewModel::setModel(AppModel *model)
{
    if (model == m_model)
        return;
    m_model = model;
    emit modelChanged();
}

void LoginViewModel::setAsSheet(bool asSheet)
{
    if (asSheet == m_asSheet)
        return;
    m_asSheet = asSheet;
    emit asSheetChanged();
    emit stateChanged();
}

void LoginViewModel::setEmail(const QString &email)
{
    if (email == m_email)
        return;
    m_email = email;
    emit emailChanged();
    emit stateChanged();
}

void LoginViewModel::setCode(const QString &code)
{
    if (code == m_code)
        return;
    m_code = code;
    emit codeChanged();
    emit stateChanged();
}

bool LoginViewModel::codeStep() const
{
    // While signed in, the step and progress frozen at sign-in are shown, not the manager's live
    // values.
    if (m_signedInWith)
        return m_signedInWith->codeStep;
    return m_auth && m_auth->awaitingCode();
}

bool LoginViewModel::busy() const
{
    if (m_signedInWith)
        return m_signedInWith->busy;
    return m_auth && m_auth->isBusy();
}

bool LoginViewModel::showsError() const
{
    return m_auth && m_auth->errorMessage().has_value();
}

QString LoginViewModel::errorText() const
{
    return m_auth ? m_auth->errorMessage().value_or(QString()) : QString();
}

QString LoginViewModel::title() const
{
    return QStringLiteral("Halvex VPN");
}

QString LoginViewModel::subtitle() const
{
    return translated(codeStep() ? QStringLiteral("Enter the code we emailed you")
                                 : QStringLiteral("Secure your connection in one tap"));
}

QString LoginViewModel::emailPlaceholder() const
{
    return QStringLiteral("you@example.com");
}

QString LoginViewModel::orText() const
{
    return translated(QStringLiteral("or"));
}

QString LoginViewModel::googleTitle() const
{
    return QStringLiteral("Google");
}

QString LoginViewModel::appleTitle() const
{
    return QStringLiteral("Apple");
}

QString LoginViewModel::codePlaceholder() const
{
    return translated(QStringLiteral("6-digit code"));
}

QString LoginViewModel::verifyTitle() const
{
    return translated(QStringLiteral("Verify & Sign In"));
}

QString LoginViewModel::differentEmailText() const
{
    return translated(QStringLiteral("Use a different email"));
}

QString LoginViewModel::guestLinkText() const
{
    return translated(QStringLiteral("Continue without account"));
}

QString LoginViewModel::termsText() const
{
    return translated(QStringLiteral("By continuing you agree to our Terms & Privacy Policy."));
}

QString LoginViewModel::emailFieldName() const
{
    return translated(QStringLiteral("Email"));
}

QString LoginViewModel::sendButtonName() const
{
    return translated(QStringLiteral("Send code"));
}

QString LoginViewModel::closeButtonName() const
{
    return translated(QStringLiteral("Close"));
}

void LoginViewModel::send()
{
    if (m_auth)
        m_auth->startSendCode(m_email);
}

void LoginViewModel::verify()
{
    if (!m_auth)
        return;
    // Marks this verify, so the end of its busy period can be told apart from other work.
    m_verifying = true;
    m_auth->startVerifyCode(m_code);
}

void LoginViewModel::signInWithGoogle()
{
    if (m_auth)
        m_auth->startSignInWithGoogle();
}

void LoginViewModel::signInWithApple()
{
    if (m_auth)
        m_auth->signInWithApple();
}

void LoginViewModel::useDifferentEmail()
{
    // Cleared first, so a verify still running that ends later raises no codeRejected for a code
    // the user has left.
    m_verifying = false;
    setCode(QString());
    if (m_auth)
        m_auth->resetEmailCode();
}

void LoginViewModel::continueWithoutAccount()
{
    if (m_model)
        m_model->setHasEnteredApp(true);
}

void LoginViewModel::onSignedInChanged()
{
    holdWhileSignedIn();
    emit stateChanged();
    emit textsChanged();
    // Only the sheet closes itself; the full screen stays.
    if (m_auth && m_auth->isAuthenticated() && m_asSheet)
        emit dismissRequested();
}

void LoginViewModel::holdWhileSignedIn()
{
    const bool signedIn = m_auth && m_auth->isAuthenticated();
    if (!signedIn)
        m_signedInWith.reset();
    else if (!m_signedInWith)
        m_signedInWith = Shown{m_auth->awaitingCode(), m_auth->isBusy()};
}

void LoginViewModel::onBusyChanged()
{
    // Acts only when a verify started here has just stopped being busy.
    if (!m_verifying || !m_auth || m_auth->isBusy())
        return;
    m_verifying = false;
    // Still on the code step and not signed in means the code was refused, for example busy goes
    // from true to false with awaitingCode still true.
    if (codeStep() && !m_auth->isAuthenticated())
        emit codeRejected();
}
