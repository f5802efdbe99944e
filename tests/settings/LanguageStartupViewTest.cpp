/*
 * Drives the first-run language screen through a view harness, once in light and once in dark.
 * Highlighting a row must change only the screen's own texts and mark. Continue is what applies
 * the language and stores it along with the chosen flag. The header, list and button must keep
 * their places in every script, rows must show whole, and the focus ring must not look like the
 * selection. SetUp clears the chosen flag so each case starts as a first run. TearDown fails on
 * any warning and puts the shared manager back to English.
 */
#include "core/LocalizationManager.h"
#include "platform/UserDefaults.h"
#include "shell/ShellModules.h"
#include "support/KeyboardFocus.h"
#include "support/Settled.h"
#include "support/ShotDirectory.h"
#include "support/ViewHarness.h"

#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The screen under test, loaded afresh by every case.
const QUrl startupUrl(u"qrc:/Halvex/Settings/LanguageStartupView.qml"_qs);
// The defaults key Continue sets. SetUp removes it so the checks on it start from unset.
const QString didChooseKey = u"didChooseLanguage"_qs;

// The parameter picks the appearance: true is dark.
class LanguageStartupView : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        registerShellModules();
        registerFonts();
        prepareEngine(engine);
        view.setDark(GetParam());
        // Without this, a flag stored by an earlier Continue test would leak into the next one.
        loc.defaults().remove(didChooseKey);
    }
    void TearDown() override
    {
        EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
        // The manager is one object shared by all tests, so a language applied here would carry
        // over.
        loc.setLanguage(AppLanguage::en);
    }

    // Returns null when loading fails. The initial language becomes the screen's highlighted row.
    QQuickItem *load(AppLanguage initial)
    {
        return view.load(startupUrl, {{u"selected"_qs, QVariant::fromValue(initial)}},
                         QSize(460, 620));
    }
    QString text(const QString &name) const { return view.find(name)->property("text").toString(); }
    // Collects the code of every row whose selected property is true. Each test expects exactly
    // one.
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
        // An empty path means no shot directory is set, and then no image is saved.
        if (const QString path = shotPath(name + suffix); !path.isEmpty())
            view.save(path);
    }

    // A reference to the process-wide manager, not a copy. Its state persists between cases.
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
    // Loading with Portuguese highlighted leaves the app language English: the highlight is local
    // to the screen.
    EXPECT_EQ(loc.language(), AppLanguage::en);
}

TEST_P(LanguageStartupView, AClickHighlightsAnotherLanguageAndStoresNothing)
{
    ASSERT_NE(load(AppLanguage::en), nullptr);
    QSignalSpy languageChanged(&loc, &LocalizationManager::languageChanged);
    // The stored value is captured whether present or absent, so the later comparison holds either
    // way.
    const std::optional<QString> storedBefore = loc.defaults().string(u"appLanguage"_qs);

    ASSERT_TRUE(view.click(u"startupRow_de"_qs));

    EXPECT_EQ(text(u"startupTitle"_qs), u"Wähle deine Sprache"_qs);
    EXPECT_EQ(text(u"startupSubtitle"_qs),
              u"Du kannst das jederzeit in den Einstellungen ändern."_qs);
    EXPECT_EQ(selectedRows(), QStringList{u"de"_qs});
    EXPECT_EQ(languageChanged.size(), 0);
    EXPECT_EQ(loc.defaults().string(u"appLanguage"_qs), storedBefore);
    // Only Continue may write the chosen flag.
    EXPECT_FALSE(loc.defaults().contains(didChooseKey));
}

TEST_P(LanguageStartupView, ContinueAppliesTheHighlightedLanguageAndCloses)
{
    ASSERT_NE(load(AppLanguage::en), nullptr);
    QQuickItem *japanese = view.find(u"startupRow_ja"_qs);
    // At this size the Japanese row lies partly below the list's visible area, so reveal scrolls
    // it in before the click.
    QMetaObject::invokeMethod(view.find<QObject>(u"startupList"_qs), "reveal",
                              Q_ARG(QVariant, QVariant::fromValue(japanese)));
    ASSERT_TRUE(view.click(japanese));
    EXPECT_EQ(text(u"startupTitle"_qs), u"言語を選択"_qs);

    ASSERT_TRUE(view.click(u"continueButton"_qs));

    EXPECT_EQ(loc.language(), AppLanguage::ja);
    EXPECT_EQ(loc.defaults().string(u"appLanguage"_qs), u"ja"_qs);
    EXPECT_TRUE(loc.defaults().boolValue(didChooseKey));
    // Once the flag is stored the manager no longer asks for a choice.
    EXPECT_FALSE(loc.needsSelection());
}

TEST_P(LanguageStartupView, ContinueWithTheCurrentLanguagePublishesNoChange)
{
    ASSERT_NE(load(AppLanguage::en), nullptr);
    QSignalSpy languageChanged(&loc, &LocalizationManager::languageChanged);

    ASSERT_TRUE(view.click(u"continueButton"_qs));

    // Continue with the language that is already current still stores it and the flag, but
    // publishes no change.
    EXPECT_EQ(languageChanged.size(), 0);
    EXPECT_EQ(loc.defaults().string(u"appLanguage"_qs), u"en"_qs);
    EXPECT_TRUE(loc.defaults().boolValue(didChooseKey));
    EXPECT_FALSE(loc.needsSelection());
}

// The highlighted language's script may fall back to a font with taller lines: the header,
// the list and the button keep their places all the same.
TEST_P(LanguageStartupView, TheLayoutIsTheSameInEveryLanguage)
{
    // A missing item yields an empty rectangle, so the comparison fails instead of dereferencing
    // null.
    const auto layout = [this] {
        std::vector<QRectF> boxes;
        for (const char *name : {"startupHeader", "startupList", "continueButton"}) {
            const QQuickItem *item = view.find(QString::fromLatin1(name));
            boxes.push_back(item ? item->mapRectToScene(item->boundingRect()) : QRectF());
        }
        return boxes;
    };
    ASSERT_NE(load(AppLanguage::en), nullptr);
    const std::vector<QRectF> english = layout();
    for (const AppLanguage language : AppLanguage::allCases()) {
        SCOPED_TRACE(language.code().toStdString());
        ASSERT_NE(load(language), nullptr);
        EXPECT_EQ(layout(), english);
        // Screenshots are kept only for three of the languages.
        if (language == AppLanguage::ja || language == AppLanguage::ko ||
            language == AppLanguage::ru)
            shot(u"language-startup-"_qs + language.code());
    }
}

TEST_P(LanguageStartupView, TheHighlightedRowIsWholeInTheList)
{
    // A row is whole when its box, mapped into list coordinates, lies between 0 and the list
    // height.
    const auto whole = [this](AppLanguage language) {
        const QQuickItem *list = view.find(u"startupList"_qs);
        const QQuickItem *row = view.find(u"startupRow_"_qs + language.code());
        const QRectF box = row->mapRectToItem(list, row->boundingRect());
        return box.top() >= 0 && box.bottom() <= list->height();
    };
    for (const AppLanguage language : AppLanguage::allCases()) {
        SCOPED_TRACE(language.code().toStdString());
        ASSERT_NE(load(language), nullptr);
        EXPECT_TRUE(whole(language));
    }

    // The first row below the visible ones shows only its top: a click there highlights it,
    // and the list scrolls it whole into view.
    ASSERT_NE(load(AppLanguage::en), nullptr);
    const QQuickItem *list = view.find(u"startupList"_qs);
    const QQuickItem *japanese = view.find(u"startupRow_ja"_qs);
    const QRectF box = japanese->mapRectToItem(list, japanese->boundingRect());
    // Confirms the Japanese row straddles the list's bottom edge before clicking it.
    ASSERT_LT(box.top(), list->height());
    ASSERT_GT(box.bottom(), list->height());
    // Clicks midway between the row's top and the list's bottom, inside the visible sliver. For
    // example, top 500 and height 540 give y = 520.
    view.clickAt(list->mapToScene(QPointF(box.center().x(), (box.top() + list->height()) / 2)));
    EXPECT_EQ(selectedRows(), QStringList{u"ja"_qs});
    EXPECT_TRUE(whole(AppLanguage::ja));
}

// A row with the keyboard focus shows a ring that is neither the selection's accent outline nor
// hidden: one row looks selected, another focused.
TEST_P(LanguageStartupView, TheFocusRingCannotBeTakenForTheSelection)
{
    ASSERT_NE(load(AppLanguage::en), nullptr);
    QQuickItem *spanish = view.find(u"startupRow_es"_qs);
    // reach moves the keyboard focus onto the Spanish row while English stays selected.
    ASSERT_TRUE(KeyboardFocus::reach(view.window(), spanish));
    ASSERT_TRUE(spanish->property("visualFocus").toBool());

    // The list has scrolled the row into view and its fades are over.
    const QImage image = settledFrame(view.window());
    // A null image means the frame never settled. The message names what was still moving.
    ASSERT_FALSE(image.isNull()) << movingParts(view.window()).join(u", ").toStdString();
    // Samples at the row's vertical centre, dx pixels from its left edge. Negative dx lands
    // outside the row, at -3 on the ring and at -8 beside it.
    const auto pixel = [&](const QQuickItem *row, qreal dx) {
        const QRectF box = row->mapRectToScene(row->boundingRect());
        return colourAt(image, QPointF(box.left() + dx, box.center().y()));
    };
    const auto accentLike = [](const QColor &colour) {
        // Red must exceed the larger of green and blue by more than 40. For example, (200, 80, 60)
        // gives 120, which counts as accent; grey gives 0, which does not.
        return colour.red() - std::max(colour.green(), colour.blue()) > 40;
    };
    const QQuickItem *english = view.find(u"startupRow_en"_qs);
    // Just inside the selected English row's edge the accent outline must show.
    EXPECT_TRUE(accentLike(pixel(english, 0.5))) << pixel(english, 0.5).name().toStdString();
    const QColor ring = pixel(spanish, -3);
    const QColor beside = pixel(spanish, -8);
    EXPECT_FALSE(accentLike(ring)) << ring.name().toStdString();
    EXPECT_FALSE(accentLike(pixel(spanish, 0.5))) << pixel(spanish, 0.5).name().toStdString();
    // A lightness gap above 60 between ring and background is required, so the ring stands out in
    // both appearances.
    EXPECT_GT(std::abs(ring.lightness() - beside.lightness()), 60)
        << ring.name().toStdString() << " beside " << beside.name().toStdString();
    shot(u"language-startup-focus"_qs);
}

INSTANTIATE_TEST_SUITE_P(Appearances, LanguageStartupView, ::testing::Values(false, true));
