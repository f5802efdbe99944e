/*
 * Tests LocalizationManager over a UserDefaults file in a temporary directory. At launch, the
 * language comes from the stored code if it names a language, otherwise from the system
 * preferences; nothing is written at launch. setLanguage stores the code and signals only on a
 * change. confirmSelection also stores the chosen flag, which clears needsSelection for later
 * launches. translate returns a per-language text, or the text itself when there is no row, and
 * must hold up on worker threads during switches. shared() gives one main-thread instance over the
 * standard defaults, and QML reads the manager by name.
 */
#include "core/LocalizationManager.h"

#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

// The keys and the English source text shared by the tests. timedOut is both a lookup key and its
// own English result.
const QString languageKey = QStringLiteral("appLanguage");
const QString didChooseKey = QStringLiteral("didChooseLanguage");
const QString timedOut = QStringLiteral("Connection timed out. Please try again.");

QStringList languages(std::initializer_list<const char *> codes)
{
    QStringList list;
    for (const char *code : codes)
        list << QString::fromUtf8(code);
    return list;
}

// m_dir is declared before m_defaults, so the directory exists when path() names the file that
// m_defaults opens.
class LocalizationManagerTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("defaults.ini")); }

    QTemporaryDir m_dir;
    UserDefaults m_defaults{path()};
};

TEST_F(LocalizationManagerTest, LaunchStateComesFromTheStoredChoiceOrTheSystem)
{
    struct Case {
        const char *name;
        std::optional<QString> storedCode;
        bool didChoose;
        QStringList preferred;
        AppLanguage language;
    };
    // A stored code must match exactly: the upper-case, unknown and empty codes fall back to
    // detection. needsSelection follows only the chosen flag, not whether a code is stored.
    const std::vector<Case> cases{
        {"nothing stored", std::nullopt, false, languages({"de-AT", "en-US"}), AppLanguage::de},
        {"stored code wins", QStringLiteral("ja"), true, languages({"de-AT"}), AppLanguage::ja},
        {"stored English", QStringLiteral("en"), true, languages({"fr-FR"}), AppLanguage::en},
        {"upper-case code", QStringLiteral("JA"), false, languages({"ko-KR"}), AppLanguage::ko},
        {"unknown code", QStringLiteral("klingon"), true, languages({"it"}), AppLanguage::it},
        {"empty code", QString(), false, languages({}), AppLanguage::en},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        UserDefaults defaults(dir.filePath(QStringLiteral("defaults.ini")));
        if (c.storedCode)
            defaults.setString(languageKey, *c.storedCode);
        if (c.didChoose)
            defaults.setBool(didChooseKey, true);

        const LocalizationManager manager(defaults, c.preferred);

        EXPECT_EQ(manager.language(), c.language);
        EXPECT_EQ(manager.needsSelection(), !c.didChoose);
        // The launch never writes: a detected language is not stored.
        EXPECT_EQ(defaults.string(languageKey), c.storedCode);
        EXPECT_EQ(defaults.contains(didChooseKey), c.didChoose);
    }
}

TEST_F(LocalizationManagerTest, AnUnknownStoredCodeIsDetectedAgainAtEachLaunch)
{
    // The unknown code stays stored, so each manager detects again from its own preferences: fr-CA
    // gives fr, then sv-SE gives sv.
    m_defaults.setString(languageKey, QStringLiteral("xx"));

    EXPECT_EQ(LocalizationManager(m_defaults, languages({"fr-CA"})).language(), AppLanguage::fr);
    EXPECT_EQ(LocalizationManager(m_defaults, languages({"sv-SE"})).language(), AppLanguage::sv);
    EXPECT_EQ(m_defaults.string(languageKey), QStringLiteral("xx"));
}

TEST(LocalizationManagerDetection, TheFirstEntryWhoseFirstTwoLettersNameALanguageDecides)
{
    struct Case {
        QStringList preferred;
        AppLanguage expected;
    };
    // Only the first two letters count, in any case: "fra" gives fr, "KO-kr" gives ko and "ja_JP"
    // gives ja. Entries such as "r", "", "x-klingon" and zh are passed over, and so is en followed
    // by a combining accent. An empty list gives en.
    const std::vector<Case> cases{
        {languages({"de-AT", "en-US"}), AppLanguage::de},
        {languages({"zh-Hans-CN", "sv-SE"}), AppLanguage::sv},
        {languages({"zh-Hans-CN"}), AppLanguage::en},
        {languages({"pt-BR"}), AppLanguage::pt},
        {languages({"fra", "de"}), AppLanguage::fr},
        {languages({"KO-kr"}), AppLanguage::ko},
        {languages({"ja_JP"}), AppLanguage::ja},
        {languages({"r", "", "x-klingon", "ru"}), AppLanguage::ru},
        {languages({"en-GB", "es"}), AppLanguage::en},
        {languages({"en\u0301", "it"}), AppLanguage::it},
        {languages({}), AppLanguage::en},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.preferred.join(QLatin1Char(',')).toStdString());
        EXPECT_EQ(LocalizationManager::detectSystemLanguage(c.preferred), c.expected);
    }
}

TEST_F(LocalizationManagerTest, SettingTheCurrentLanguageWritesItAndPublishesNothing)
{
    LocalizationManager manager(m_defaults, languages({"es-MX"}));
    QSignalSpy changed(&manager, &LocalizationManager::languageChanged);

    // Setting the language already in effect still writes its code but emits nothing. A different
    // language emits once, and neither call marks the choice as made.
    manager.setLanguage(AppLanguage::es);

    EXPECT_EQ(m_defaults.string(languageKey), QStringLiteral("es"));
    EXPECT_EQ(changed.count(), 0);

    manager.setLanguage(AppLanguage::ru);

    EXPECT_EQ(manager.language(), AppLanguage::ru);
    EXPECT_EQ(m_defaults.string(languageKey), QStringLiteral("ru"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(m_defaults.contains(didChooseKey));
    EXPECT_TRUE(manager.needsSelection());
}

TEST_F(LocalizationManagerTest, ConfirmingTheChoiceClosesTheChooserForGood)
{
    LocalizationManager manager(m_defaults, languages({"en-US"}));
    QSignalSpy languageChanged(&manager, &LocalizationManager::languageChanged);
    QSignalSpy selectionChanged(&manager, &LocalizationManager::needsSelectionChanged);
    ASSERT_TRUE(manager.needsSelection());

    // confirmSelection sets the language, writes both keys and emits each of the two signals
    // exactly once.
    manager.confirmSelection(AppLanguage::ko);

    EXPECT_EQ(manager.language(), AppLanguage::ko);
    EXPECT_FALSE(manager.needsSelection());
    EXPECT_EQ(languageChanged.count(), 1);
    EXPECT_EQ(selectionChanged.count(), 1);
    EXPECT_EQ(m_defaults.string(languageKey), QStringLiteral("ko"));
    EXPECT_TRUE(m_defaults.boolValue(didChooseKey));

    // A new UserDefaults over the same file stands in for a relaunch. The stored ko wins over the
    // German preference, and no chooser is needed.
    UserDefaults relaunchedDefaults(path());
    const LocalizationManager relaunched(relaunchedDefaults, languages({"de"}));
    EXPECT_EQ(relaunched.language(), AppLanguage::ko);
    EXPECT_FALSE(relaunched.needsSelection());
}

TEST(LocalizationLookup, TheTimeOutMessageInEveryLanguage)
{
    struct Case {
        AppLanguage language;
        const char *text;
    };
    // The static translate takes the language as an argument, so no manager or defaults are
    // involved.
    const std::vector<Case> cases{
        {AppLanguage::en, "Connection timed out. Please try again."},
        {AppLanguage::es, "Se agotó el tiempo de conexión. Inténtalo de nuevo."},
        {AppLanguage::de, "Zeitüberschreitung der Verbindung. Bitte versuche es erneut."},
        {AppLanguage::pt, "A ligação expirou. Tente novamente."},
        {AppLanguage::ja, "接続がタイムアウトしました。もう一度お試しください。"},
        {AppLanguage::ko, "연결 시간이 초과되었습니다. 다시 시도해 주세요."},
        {AppLanguage::ru, "Время ожидания подключения истекло. Повторите попытку."},
        {AppLanguage::it, "Connessione scaduta. Riprova."},
        {AppLanguage::fr, "Délai de connexion dépassé. Veuillez réessayer."},
        {AppLanguage::sv, "Anslutningen tog för lång tid. Försök igen."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language.code().toStdString());
        EXPECT_EQ(LocalizationManager::translate(timedOut, c.language), QString::fromUtf8(c.text));
    }
}

TEST_F(LocalizationManagerTest, TheCurrentLanguageDecidesTheLookup)
{
    LocalizationManager manager(m_defaults, languages({"ja-JP"}));

    // Lookups follow the detected Japanese, and the %@ placeholder is kept inside the translated
    // text.
    EXPECT_EQ(manager.translate(QStringLiteral("Quick Connect")), QStringLiteral("クイック接続"));
    EXPECT_EQ(manager.translate(QStringLiteral("Connecting to %@…")),
              QStringLiteral("%@に接続中…"));
    // This text comes back as written.
    EXPECT_EQ(manager.translate(QStringLiteral("IP · %@")), QStringLiteral("IP · %@"));

    manager.setLanguage(AppLanguage::es);
    EXPECT_EQ(manager.translate(QStringLiteral("Connecting to %@…")),
              QStringLiteral("Conectando a %@…"));
}

TEST(LocalizationLookup, ATextWithoutARowIsShownAsWrittenInEveryLanguage)
{
    // Lookups are exact: a change of case, a trailing space, or the empty string finds no row.
    const QStringList texts{QStringLiteral("Halvex VPN Window"), QStringLiteral("quick connect"),
                            QStringLiteral("Quick Connect "), QString(),
                            QStringLiteral("Über %@ & <b>")};
    for (const AppLanguage language : AppLanguage::allCases()) {
        for (const QString &text : texts)
            EXPECT_EQ(LocalizationManager::translate(text, language), text)
                << language.code().toStdString() << ": " << text.toStdString();
    }
}

TEST(LocalizationLookup, EnglishReturnsEveryTextUnchanged)
{
    for (const QString &text : {QStringLiteral("Quick Connect"), timedOut,
                                QStringLiteral("Connecting to %@…"), QStringLiteral("anything")})
        EXPECT_EQ(LocalizationManager::translate(text, AppLanguage::en), text);
}

// Lookups from worker threads while the main thread switches languages see the old or the new
// language, never anything else, and the first loads of both tables race safely.
TEST_F(LocalizationManagerTest, LookupsOnOtherThreadsSeeTheOldOrTheNewLanguage)
{
    LocalizationManager manager(m_defaults, languages({"de"}));
    const QString german =
        QStringLiteral("Zeitüberschreitung der Verbindung. Bitte versuche es erneut.");
    const QString french = QStringLiteral("Délai de connexion dépassé. Veuillez réessayer.");

    std::atomic<bool> stop = false;
    std::atomic<int> lookups = 0;
    std::atomic<int> wrong = 0;
    std::vector<std::thread> readers;
    readers.reserve(4);
    for (int thread = 0; thread < 4; ++thread) {
        readers.emplace_back([&] {
            // Each reader runs until stop is set and at least 20000 lookups have been made across
            // all readers, so lookups overlap the switches and continue after them.
            while (!stop.load() || lookups.load() < 20'000) {
                const QString text = manager.translate(timedOut);
                if (text != german && text != french)
                    ++wrong;
                ++lookups;
            }
        });
    }
    // Rounds alternate between fr on even rounds and de on odd ones, so the last round, 199,
    // leaves de, as the final check expects.
    for (int round = 0; round < 200; ++round)
        manager.setLanguage(round % 2 ? AppLanguage::de : AppLanguage::fr);
    stop = true;
    for (std::thread &reader : readers)
        reader.join();

    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(manager.language(), AppLanguage::de);
}

TEST(LocalizationManagerShared, OneInstanceOwnedByTheMainThreadWhereverItIsFirstUsed)
{
    std::vector<LocalizationManager *> seen(4, nullptr);
    std::vector<std::thread> threads;
    // Four threads call shared() at the same time; each must get the same address. The instance
    // belongs to the main thread whichever thread created it.
    threads.reserve(seen.size());
    for (size_t index = 0; index < seen.size(); ++index)
        threads.emplace_back([&seen, index] { seen[index] = &LocalizationManager::shared(); });
    for (std::thread &thread : threads)
        thread.join();

    for (LocalizationManager *manager : seen)
        EXPECT_EQ(manager, &LocalizationManager::shared());
    EXPECT_EQ(LocalizationManager::shared().thread(), QCoreApplication::instance()->thread());
    EXPECT_EQ(&LocalizationManager::shared().defaults(), &UserDefaults::standard());
}

TEST(LocalizationManagerQml, TheSharedManagerServesBindings)
{
    LocalizationManager &manager = LocalizationManager::shared();
    // The shared manager is set to ja before the component is built, so the bindings start from
    // Japanese.
    manager.setLanguage(AppLanguage::ja);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(
        "import Halvex.Core\n"
        "AppLanguageModel {\n"
        "    property string code: LocalizationManager.language.code\n"
        "    property string text: LocalizationManager.translate('Quick Connect')\n"
        "    property string preview: LocalizationManager.translate('Quick Connect',\n"
        "                                 LocalizationManager.language)\n"
        "}\n",
        QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("code").toString(), QStringLiteral("ja"));
    EXPECT_EQ(object->property("text").toString(), QStringLiteral("クイック接続"));
    EXPECT_EQ(object->property("preview").toString(), QStringLiteral("クイック接続"));

    // The code binding follows the language change without the object being rebuilt.
    manager.setLanguage(AppLanguage::sv);
    EXPECT_EQ(object->property("code").toString(), QStringLiteral("sv"));
}

} // namespace
