#pragma once

#include "core/AppLanguage.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The first-run chooser's own texts, in the highlighted language rather than the current one,
// so the user reads the screen in the language about to be chosen.
class LanguageStartupTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppLanguage language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QString title READ title NOTIFY languageChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY languageChanged)
    Q_PROPERTY(QString continueLabel READ continueLabel NOTIFY languageChanged)

public:
    explicit LanguageStartupTexts(QObject *parent = nullptr);

    AppLanguage language() const { return m_language; }
    void setLanguage(AppLanguage language);

    QString title() const;
    QString subtitle() const;
    QString continueLabel() const;

signals:
    void languageChanged();

private:
    AppLanguage m_language = AppLanguage::en;
};
