#include "core/LocalizationManager.h"
#include "platform/UserDefaults.h"
#include "shell/ShellModules.h"
#include "support/ShotDirectory.h"
#include "support/ViewHarness.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

const QUrl startupUrl(u"qrc:/Halvex/Settings/LanguageStartupView.qml"_qs);
const QString didChooseKey = u"didChooseLanguage"_qs;

class LanguageStartupView : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        registerShellModules();
        registerFonts();
        prepareEngine(engine);
        view.setDark(GetParam());
        loc.defaults().remove(didChooseKey);
    }
    void TearDown() override
    {
        EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
        loc.setLanguage(AppLanguage::en);
    }

    QQuickItem *load(AppLanguage initial)
    {
        return view.load(startupUrl, {{u"selected"_qs, QVariant::fromValue(initial)}},
                         QSize(460, 620));
    }
    QString text(const QString &name) const { return view.find(name)->property("text").toString(); }
    QStringList selectedRows() const
    {
        QStringList rows;
        for (const AppLanguage language : AppLanguage::allCases()) {
            if (view.find(u"startupRow_"_qs + language.code())->property("selected").toBool())
                rows << language.code();
        }
        return rows;
    }
    void shot(const QString &name) const
    {
        const QString suffix = GetParam() ? u"-dark"_qs : u"-light"_qs;
        if (const QString path = shotPath(name + suffix); !path.isEmpty())
            view.save(path);
    }

    LocalizationManager &loc = LocalizationManager::shared();
    MessageCollector messages;
    QQmlEngine engine;
    ViewHarness view{engine};
};

} // namespace

TEST_P(LanguageStartupView, ShowsItsTextsInTheHighlightedLanguage)
{
    ASSERT_NE(load(AppLanguage::pt), nullptr);
    shot(u"language-startup-portuguese"_qs);

    EXPECT_EQ(text(u"startupTitle"_qs), u"Escolha o seu idioma"_qs);
    EXPECT_EQ(text(u"startupSubtitle"_qs),
              u"Pode alterar isto a qualquer momento nas Definições."_qs);
    EXPECT_EQ(view.find<QObject>(u"continueLabel"_qs)->property("text").toString(),
              u"Continuar"_qs);
    EXPECT_EQ(selectedRows(), QStringList{u"pt"_qs});
    EXPECT_EQ(loc.language(), AppLanguage::en);
}

TEST_P(LanguageStartupView, AClickHighlightsAnotherLanguageAndStoresNothing)
{
    ASSERT_NE(load(AppLanguage::en), nullptr);
    QSignalSpy languageChanged(&loc, &LocalizationManager::languageChanged);
    const std::optional<QString> storedBefore = loc.defaults().string(u"appLanguage"_qs);

    ASSERT_TRUE(view.click(u"startupRow_de"_qs));

    EXPECT_EQ(text(u"startupTitle"_qs), u"Wähle deine Sprache"_qs);
    EXPECT_EQ(text(u"startupSubtitle"_qs),
              u"Du kannst das jederzeit in den Einstellungen ändern."_qs);
    EXPECT_EQ(selectedRows(), QStringList{u"de"_qs});
    EXPECT_EQ(languageChanged.size(), 0);
    EXPECT_EQ(loc.defaults().string(u"appLanguage"_qs), storedBefore);
    EXPECT_FALSE(loc.defaults().contains(didChooseKey));
}

TEST_P(LanguageStartupView, ContinueAppliesTheHighlightedLanguageAndCloses)
{
    ASSERT_NE(load(AppLanguage::en), nullptr);
    QQuickItem *japanese = view.find(u"startupRow_ja"_qs);
    QMetaObject::invokeMethod(view.find<QObject>(u"startupList"_qs), "reveal",
                              Q_ARG(QVariant, QVariant::fromValue(japanese)));
    ASSERT_TRUE(view.click(japanese));
    EXPECT_EQ(text(u"startupTitle"_qs), u"言語を選択"_qs);

    ASSERT_TRUE(view.click(u"continueButton"_qs));

    EXPECT_EQ(loc.language(), AppLanguage::ja);
    EXPECT_EQ(loc.defaults().string(u"appLanguage"_qs), u"ja"_qs);
    EXPECT_TRUE(loc.defaults().boolValue(didChooseKey));
    EXPECT_FALSE(loc.needsSelection());
}

TEST_P(LanguageStartupView, ContinueWithTheCurrentLanguagePublishesNoChange)
{
    ASSERT_NE(load(AppLanguage::en), nullptr);
    QSignalSpy languageChanged(&loc, &LocalizationManager::languageChanged);

    ASSERT_TRUE(view.click(u"continueButton"_qs));

    EXPECT_EQ(languageChanged.size(), 0);
    EXPECT_EQ(loc.defaults().string(u"appLanguage"_qs), u"en"_qs);
    EXPECT_TRUE(loc.defaults().boolValue(didChooseKey));
    EXPECT_FALSE(loc.needsSelection());
}

INSTANTIATE_TEST_SUITE_P(Appearances, LanguageStartupView, ::testing::Values(false, true));
