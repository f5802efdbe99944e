#pragma once

#include "AppLanguage.h"

#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <atomic>

class QJSEngine;
class QQmlEngine;
class UserDefaults;

// The interface language and the text lookup. Every user-visible text is written in English,
// and the English text is also the key of its translations.
class LocalizationManager final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(AppLanguage language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(bool needsSelection READ needsSelection NOTIFY needsSelectionChanged)

public:
    LocalizationManager(UserDefaults &defaults, const QStringList &preferredLanguages,
                        QObject *parent = nullptr);

    // The process-wide manager over the standard user defaults and the system's languages.
    static LocalizationManager &shared();
    static LocalizationManager *create(QQmlEngine *, QJSEngine *);

    AppLanguage language() const { return m_language.load(std::memory_order_acquire); }
    bool needsSelection() const { return m_needsSelection; }
    UserDefaults &defaults() const { return m_defaults; }

    // Always stores the code; publishes only a change.
    Q_INVOKABLE void setLanguage(AppLanguage language);
    // The first-run chooser's Continue: from then on no chooser is shown at launch.
    Q_INVOKABLE void confirmSelection(AppLanguage language);
    // Takes the stored language and first-run choice again, as a new process does at start.
    void readDefaults(const QStringList &preferredLanguages = QLocale::system().uiLanguages());

    // The first preferred language whose first two letters name one of ours; else English.
    Q_INVOKABLE static AppLanguage
    detectSystemLanguage(const QStringList &preferred = QLocale::system().uiLanguages());

    // Safe from any thread.
    Q_INVOKABLE QString translate(const QString &key) const;
    // The same rule for a given language (the chooser previews its texts with it).
    Q_INVOKABLE static QString translate(const QString &key, AppLanguage language);

signals:
    void languageChanged();
    void needsSelectionChanged();

private:
    UserDefaults &m_defaults;
    // Written on the main thread only; read from any thread by translate().
    std::atomic<AppLanguage> m_language;
    bool m_needsSelection;
};
