/*
 * Holds the interface language and the first-run choice, both read from user defaults when
 * constructed and written back by setLanguage and confirmSelection. The language comes from the
 * stored code, else the first matching system language, else English. One shared instance is made
 * lazily and handed to QML under C++ ownership. translate reads the language atomically, so other
 * threads can look texts up while the main thread changes it.
 */
#include "LocalizationManager.h"

#include "TranslationTables.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QTextBoundaryFinder>

namespace {

const QString languageKey = QStringLiteral("appLanguage");
const QString didChooseKey = QStringLiteral("didChooseLanguage");

// The first two user-perceived characters, or the whole text when it is shorter.
QString firstTwoCharacters(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // For "en-US" the two calls return 1 and 2, giving "en"; a one-character text makes the second
    // call return -1, so the whole text is kept.
    finder.toNextBoundary();
    const qsizetype end = finder.toNextBoundary();
    return end < 0 ? text : text.left(end);
}

AppLanguage storedOrDetected(const UserDefaults &defaults, const QStringList &preferred)
{
    // A missing code, or one that names no known language, leaves the choice to detection.
    if (const auto code = defaults.string(languageKey)) {
        if (const auto language = AppLanguage::fromCode(*code))
            return *language;
    }
    return LocalizationManager::detectSystemLanguage(preferred);
}

// The first use may come from a worker thread; the manager still belongs to the main thread.
// It lives until the process ends.
LocalizationManager *makeShared()
{
    auto *manager =
        new LocalizationManager(UserDefaults::standard(), QLocale::system().uiLanguages());
    if (const auto *app = QCoreApplication::instance())
        manager->moveToThread(app->thread());
    return manager;
}

} // namespace

LocalizationManager::LocalizationManager(UserDefaults &defaults,
                                         const QStringList &preferredLanguages, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_language(storedOrDetected(defaults, preferredLanguages))
    , m_needsSelection(!defaults.boolValue(didChooseKey))
{
}

LocalizationManager &LocalizationManager::shared()
{
    // The function-local static makes creation run once, even when the first calls are concurrent.
    static LocalizationManager *const manager = makeShared();
    return *manager;
}

LocalizationManager *LocalizationManager::create(QQmlEngine *, QJSEngine *)
{
    LocalizationManager *manager = &shared();
    // Without this, QML could treat the singleton returned from create as its own and delete it.
    QJSEngine::setObjectOwnership(manager, QJSEngine::CppOwnership);
    return manager;
}

void LocalizationManager::setLanguage(AppLanguage language)
{
    // Stored before the equality test, so a language that matched only by detection becomes the
    // saved choice.
    m_defaults.setString(languageKey, language.code());
    if (language == this->language())
        return;
    m_language.store(language, std::memory_order_release);
    emit languageChanged();
}

void LocalizationManager::confirmSelection(AppLanguage language)
{
    setLanguage(language);
    m_defaults.setBool(didChooseKey, true);
    if (!m_needsSelection)
        return;
    m_needsSelection = false;
    emit needsSelectionChanged();
}

void LocalizationManager::readDefaults(const QStringList &preferredLanguages)
{
    const AppLanguage language = storedOrDetected(m_defaults, preferredLanguages);
    if (language != this->language()) {
        m_language.store(language, std::memory_order_release);
        emit languageChanged();
    }
    const bool needsSelection = !m_defaults.boolValue(didChooseKey);
    if (needsSelection != m_needsSelection) {
        m_needsSelection = needsSelection;
        emit needsSelectionChanged();
    }
}

AppLanguage LocalizationManager::detectSystemLanguage(const QStringList &preferred)
{
    for (const QString &entry : preferred) {
        if (const auto language = AppLanguage::fromCode(firstTwoCharacters(entry).toLower()))
            return *language;
    }
    return AppLanguage::en;
}

QString LocalizationManager::translate(const QString &key) const
{
    return translate(key, language());
}

QString LocalizationManager::translate(const QString &key, AppLanguage language)
{
    // English needs no table because each key is its own English text; a missing translation also
    // falls back to the key.
    if (language == AppLanguage::en)
        return key;
    const QString text = TranslationTables::lookup(language, key);
    return text.isEmpty() ? key : text;
}
