#pragma once

#include "AccountSheetModel.h"

// The e-mail sheet: the address step and the code step, which the account manager's attach
// state picks, the typed address and code, and when each button may be pressed.
class AddEmailSheetModel : public AccountSheetModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)
    Q_PROPERTY(bool codeStep READ codeStep NOTIFY stateChanged)
    Q_PROPERTY(bool sendEnabled READ sendEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool verifyEnabled READ verifyEnabled NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString emailExplanation READ emailExplanation NOTIFY textsChanged)
    Q_PROPERTY(QString emailPlaceholder READ emailPlaceholder NOTIFY textsChanged)
    Q_PROPERTY(QString sendTitle READ sendTitle NOTIFY textsChanged)
    Q_PROPERTY(QString codeExplanation READ codeExplanation NOTIFY textsChanged)
    Q_PROPERTY(QString codePlaceholder READ codePlaceholder CONSTANT)
    Q_PROPERTY(QString emailFieldName READ emailFieldName NOTIFY textsChanged)
    Q_PROPERTY(QString codeFieldName READ codeFieldName NOTIFY textsChanged)
    Q_PROPERTY(QString verifyTitle READ verifyTitle NOTIFY textsChanged)
    Q_PROPERTY(QString differentEmailTitle READ differentEmailTitle NOTIFY textsChanged)

public:
    using AccountSheetModel::AccountSheetModel;

    const QString &email() const { return m_email; }
    void setEmail(const QString &email);
    const QString &code() const { return m_code; }
    void setCode(const QString &code);

    bool codeStep() const { return m_auth && m_auth->attachAwaitingCode(); }
    // Any text with an "@"; the account manager checks the address itself.
    bool sendEnabled() const { return !busy() && m_email.contains(u'@'); }
    // Four characters at least once the spaces and tabs at the ends are gone.
    bool verifyEnabled() const;

    QString title() const;
    QString emailExplanation() const;
    QString emailPlaceholder() const;
    QString sendTitle() const;
    // Names the address as the account manager keeps it, else as typed.
    QString codeExplanation() const;
    QString codePlaceholder() const { return QStringLiteral("123456"); }
    // What assistive tools call the fields: their placeholders are samples, not names.
    QString emailFieldName() const;
    QString codeFieldName() const;
    QString verifyTitle() const;
    QString differentEmailTitle() const;

    // The sheet came on screen: no error text; the step stays as the manager has it.
    Q_INVOKABLE void appear();
    // The sheet went away, however it closed: the attach flow starts over next time.
    Q_INVOKABLE void disappear();
    Q_INVOKABLE void send();
    // Sends the code; the sheet closes once the address is attached.
    Q_INVOKABLE void verify();
    // Back to the address step with the typed address kept and the code emptied.
    Q_INVOKABLE void useDifferentEmail();
    Q_INVOKABLE void cancel();

signals:
    void emailChanged();
    void codeChanged();
    // The code was not taken: the sheet gives the keyboard back to the code field.
    void codeRejected();

protected:
    void watch(AuthManager *auth) override;

private:
    QString m_email;
    QString m_code;
};
