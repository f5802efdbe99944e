// The settings sheet reached from the main window: every pushed page, then closed and opened
// again, as a person drives it.
#include "ApplicationFixture.h"

#include <QFile>
#include <QTest>

namespace {

const QString settingsSheet = QStringLiteral("settingsSheetWindow");

} // namespace

class SettingsWalkTest : public ApplicationFixture {
public:
    // The primer was offered on an earlier run: it stays out of these walks.
    void beforeLaunch() override { defaults.setBool(QStringLiteral("vpnPrimeShown"), true); }

    bool openSettings()
    {
        return clickWhenShown(QStringLiteral("settingsButton")) && opens(settingsSheet);
    }

    // Clicks a row of the settings list, scrolled into view first as a person would.
    bool clickOnTheList(const QString &objectName)
    {
        QQuickItem *row = itemInWindow(settingsSheet, objectName);
        QObject *list = itemInWindow(settingsSheet, QStringLiteral("settingsRootPage"));
        return row && list &&
               QMetaObject::invokeMethod(list, "reveal",
                                         Q_ARG(QVariant, QVariant::fromValue(row))) &&
               clickInWindow(settingsSheet, objectName);
    }

    QQuickItem *stack() { return itemInWindow(settingsSheet, QStringLiteral("settingsStack")); }

    // The navigation stands at `depth` pages, its transition over.
    bool standsAt(int depth)
    {
        return Wait::until([&] {
            QQuickItem *navigation = stack();
            return navigation && navigation->property("depth").toInt() == depth &&
                   !navigation->property("busy").toBool();
        });
    }

    // Scrolls a page of the sheet to its end, as a person would before leaving it.
    void scrollToTheEnd(const QString &page)
    {
        QQuickItem *flickable = itemInWindow(settingsSheet, page);
        ASSERT_NE(flickable, nullptr);
        const qreal end =
            flickable->property("contentHeight").toReal() - flickable->property("height").toReal();
        ASSERT_GT(end, 0);
        flickable->setProperty("contentY", end);
    }

    qreal rootOffset()
    {
        return itemInWindow(settingsSheet, QStringLiteral("settingsRootPage"))
            ->property("contentY")
            .toReal();
    }

    bool launchesAtLogin()
    {
        return itemInWindow(settingsSheet, QStringLiteral("launchAtLoginSwitch"))
            ->property("checked")
            .toBool();
    }

    QString autostartEntry() const
    {
        return folder.filePath(QStringLiteral("config/autostart/app.halvex.HalvexVPN.desktop"));
    }
};

TEST_F(SettingsWalkTest, EveryPageIsPushedAndTheSheetReopensOnTheListAtTheTop)
{
    ASSERT_TRUE(enterAsGuest());
    ASSERT_TRUE(openSettings());
    EXPECT_EQ(shownOver(settingsSheet), mainWindow());
    EXPECT_EQ(windowNamed(settingsSheet)->size(), QSize(460, 560));
    EXPECT_EQ(windowNamed(settingsSheet)->modality(), Qt::WindowModal);

    const struct {
        const char *link;
        const char *page;
        const char *title;
    } pages[] = {
        {"languageRow", "languageSettingsView", "Language"},
        {"privacyLink", "legalPageView", "Privacy Policy"},
        {"termsLink", "legalPageView", "Terms of Service"},
        {"helpLink", "legalPageView", "Help & Support"},
    };
    for (const auto &entry : pages) {
        SCOPED_TRACE(entry.link);
        ASSERT_TRUE(clickOnTheList(QString::fromLatin1(entry.link)));
        ASSERT_TRUE(standsAt(2));
        EXPECT_TRUE(showsIn(settingsSheet, QString::fromLatin1(entry.page)));
        EXPECT_EQ(textIn(settingsSheet, QStringLiteral("navigationTitle")),
                  QString::fromUtf8(entry.title));
        ASSERT_TRUE(clickInWindow(settingsSheet, QStringLiteral("backButton")));
        ASSERT_TRUE(standsAt(1));
    }

    // Left on a scrolled page by each way of closing, it opens again on the list, at the top.
    const std::function<void()> closings[] = {
        [&] { QTest::keyClick(windowNamed(settingsSheet), Qt::Key_Escape); },
        [&] { windowNamed(settingsSheet)->close(); },
    };
    for (const auto &close : closings) {
        ASSERT_TRUE(clickOnTheList(QStringLiteral("privacyLink")));
        ASSERT_TRUE(standsAt(2));
        scrollToTheEnd(QStringLiteral("legalScroll"));
        close();
        ASSERT_TRUE(closes(settingsSheet));
        ASSERT_TRUE(openSettings());
        EXPECT_TRUE(standsAt(1));
        EXPECT_EQ(rootOffset(), 0);
    }
    scrollToTheEnd(QStringLiteral("settingsRootPage"));
    ASSERT_TRUE(clickInWindow(settingsSheet, QStringLiteral("doneButton")));
    ASSERT_TRUE(closes(settingsSheet));
    ASSERT_TRUE(openSettings());
    EXPECT_EQ(rootOffset(), 0);
}

TEST_F(SettingsWalkTest, LaunchAtLoginShowsTheEntryAsItIsWhenTheSheetOpens)
{
    ASSERT_TRUE(enterAsGuest());
    ASSERT_TRUE(openSettings());
    EXPECT_FALSE(launchesAtLogin());
    scrollToTheEnd(QStringLiteral("settingsRootPage"));
    ASSERT_TRUE(clickInWindow(settingsSheet, QStringLiteral("launchAtLoginSwitch")));
    ASSERT_TRUE(Wait::until([&] { return QFile::exists(autostartEntry()); }));
    EXPECT_TRUE(launchesAtLogin());
    ASSERT_TRUE(clickInWindow(settingsSheet, QStringLiteral("doneButton")));
    ASSERT_TRUE(closes(settingsSheet));

    // Removed from a shell while the sheet is closed, then put back.
    QFile entry(autostartEntry());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QByteArray written = entry.readAll();
    entry.close();
    ASSERT_TRUE(entry.remove());
    ASSERT_TRUE(openSettings());
    EXPECT_FALSE(launchesAtLogin());
    ASSERT_TRUE(clickInWindow(settingsSheet, QStringLiteral("doneButton")));
    ASSERT_TRUE(closes(settingsSheet));

    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write(written);
    entry.close();
    ASSERT_TRUE(openSettings());
    EXPECT_TRUE(launchesAtLogin());
}
