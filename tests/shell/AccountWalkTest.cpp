// The account screen reached from the main window, as a person drives it: opened from the
// account chip, walked, closed every way and opened again, on the real model objects against the
// stand-in backend.
#include "ApplicationFixture.h"

#include <QTest>

namespace {

const QString accountSheet = QStringLiteral("accountSheetWindow");
const QString signInSheet = QStringLiteral("signInWindow");
const QString editNameSheet = QStringLiteral("editNameWindow");
const QString addEmailSheet = QStringLiteral("addEmailWindow");

// Notes the device labels the account sheet shows: as its content is made and at every frame
// it prepares after that, each time it opens.
class DeviceLabelWatch : public QObject {
public:
    explicit DeviceLabelWatch(std::function<QStringList()> shown)
        : m_shown(std::move(shown))
    {
        QGuiApplication::instance()->installEventFilter(this);
    }

    QStringList seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only a shown window is looked at: one that is being destroyed is no Qt Quick window
        // any more, though it still says it is.
        if (event->type() != QEvent::Show)
            return false;
        auto *window = qobject_cast<QQuickWindow *>(watched);
        if (window && window->objectName() == accountSheet) {
            note();
            connect(window, &QQuickWindow::afterAnimating, this, &DeviceLabelWatch::note,
                    Qt::UniqueConnection);
        }
        return false;
    }

private:
    void note()
    {
        for (const QString &label : m_shown()) {
            if (!seen.contains(label))
                seen << label;
        }
    }

    std::function<QStringList()> m_shown;
};

} // namespace

class AccountWalkTest : public ApplicationFixture {
public:
    // The primer was offered on an earlier run: it stays out of these walks.
    void beforeLaunch() override { defaults.setBool(QStringLiteral("vpnPrimeShown"), true); }

    bool openAccount()
    {
        return clickWhenShown(QStringLiteral("accountChip")) && opens(accountSheet);
    }

    // Signed in on the sign-in screen of the main window, the main content faded in.
    bool signInFromTheMainWindow(const QString &address)
    {
        if (LocalizationManager::shared().needsSelection() && !confirmLanguage())
            return false;
        return signInByEmail(mainWindow()->objectName(), address) &&
               shows(QStringLiteral("mainContentView"));
    }

    // Answers the account screen's open alert with its destructive button.
    bool confirmAlert()
    {
        return showsIn(accountSheet, QStringLiteral("accountAlertConfirm")) &&
               clickInWindow(accountSheet, QStringLiteral("accountAlertConfirm"));
    }

    // The remove button of the first row that has one: this computer has none.
    QQuickItem *removeButtonOfAnotherDevice()
    {
        for (int row = 0; QQuickItem *entry = itemInWindow(
                              accountSheet, QStringLiteral("accountDevice%1").arg(row));
             ++row) {
            auto *button = entry->findChild<QQuickItem *>(QStringLiteral("deviceRemoveButton"));
            if (button && button->isVisible())
                return button;
        }
        return nullptr;
    }

    int deviceRows()
    {
        int rows = 0;
        while (itemInWindow(accountSheet, QStringLiteral("accountDevice%1").arg(rows)))
            ++rows;
        return rows;
    }

    // The labels of the device rows the account sheet shows.
    QStringList shownDeviceLabels()
    {
        QStringList labels;
        for (int row = 0; QQuickItem *entry = itemInWindow(
                              accountSheet, QStringLiteral("accountDevice%1").arg(row));
             ++row) {
            const auto *label = entry->findChild<QQuickItem *>(QStringLiteral("deviceLabel"));
            if (entry->isVisible() && label)
                labels << label->property("text").toString();
        }
        return labels;
    }

    // Ann, signed in on this computer and on her phone, has looked at her devices and signed
    // out: the account manager still holds her list.
    bool annSignedInOnTwoDevicesAndOut()
    {
        // The sign-in screen has faded out, and goes with its typed address.
        if (!signInFromTheMainWindow(QStringLiteral("ann@example.org")) ||
            !Wait::until([&] { return mainContentOpacity() == 1; }) ||
            !backendSaw(QStringLiteral("POST /api/auth/link 2")))
            return false;
        linkAnotherDevice(QStringLiteral("ANN-PHONE"), annPhone);
        return openAccount() && Wait::until([&] { return deviceRows() == 2; }) &&
               shownDeviceLabels().contains(annPhone) &&
               clickInWindow(accountSheet, QStringLiteral("accountSignOutButton")) &&
               confirmAlert() && closes(accountSheet) && shows(QStringLiteral("loginEmailField"));
    }

    // After Bo's sign-in the sheet lists his devices only (this computer), fetched for him.
    void expectOnlyBosDevices(qsizetype signedInAt)
    {
        EXPECT_TRUE(backendSaw(QStringLiteral("GET /api/account/devices 200"), signedInAt));
        EXPECT_TRUE(Wait::until([&] { return deviceRows() == 1; }));
        EXPECT_TRUE(showsIn(accountSheet, QStringLiteral("deviceBadge")));
        EXPECT_FALSE(itemInWindow(accountSheet, QStringLiteral("accountNoDevices"))->isVisible());
        EXPECT_FALSE(watch.seen.contains(annPhone)) << watch.seen.join(u", ").toStdString();
    }

    const QString annPhone = QStringLiteral("Ann's Phone");
    DeviceLabelWatch watch{[this] { return shownDeviceLabels(); }};
};

TEST_F(AccountWalkTest, AGuestSignsInThroughTheAccountSheetAndSeesTheAccount)
{
    ASSERT_TRUE(enterAsGuest());
    ASSERT_TRUE(openAccount());
    EXPECT_EQ(shownOver(accountSheet), mainWindow());
    EXPECT_EQ(windowNamed(accountSheet)->size(), QSize(460, 620));
    EXPECT_EQ(windowNamed(accountSheet)->modality(), Qt::WindowModal);
    EXPECT_TRUE(showsIn(accountSheet, QStringLiteral("accountGuest")));

    // Its own close button, Escape and the window's close button each close it; the chip
    // opens it again every time.
    ASSERT_TRUE(clickInWindow(accountSheet, QStringLiteral("accountCloseButton")));
    ASSERT_TRUE(closes(accountSheet));
    ASSERT_TRUE(openAccount());
    QTest::keyClick(windowNamed(accountSheet), Qt::Key_Escape);
    ASSERT_TRUE(closes(accountSheet));
    ASSERT_TRUE(openAccount());
    windowNamed(accountSheet)->close();
    ASSERT_TRUE(closes(accountSheet));
    ASSERT_TRUE(openAccount());

    ASSERT_TRUE(clickInWindow(accountSheet, QStringLiteral("accountSignInButton")));
    ASSERT_TRUE(opens(signInSheet));
    EXPECT_EQ(shownOver(signInSheet), windowNamed(accountSheet));
    ASSERT_TRUE(signInByEmail(signInSheet, QStringLiteral("ann@example.org")));
    EXPECT_TRUE(backendSaw(QStringLiteral("POST /api/auth/email/verify 200")));

    // The sheet closes by itself and the account shows in its place.
    ASSERT_TRUE(closes(signInSheet));
    ASSERT_TRUE(showsIn(accountSheet, QStringLiteral("accountHeader")));
    EXPECT_FALSE(itemInWindow(accountSheet, QStringLiteral("accountGuest"))->isVisible());
    EXPECT_EQ(textIn(accountSheet, QStringLiteral("accountEmail")),
              QStringLiteral("ann@example.org"));
    EXPECT_EQ(textIn(accountSheet, QStringLiteral("accountProviders")),
              QStringLiteral("Signed in with Email"));

    // Opened again, the screen fetches the account and lists this computer.
    ASSERT_TRUE(clickInWindow(accountSheet, QStringLiteral("accountCloseButton")));
    ASSERT_TRUE(closes(accountSheet));
    ASSERT_TRUE(openAccount());
    ASSERT_TRUE(showsIn(accountSheet, QStringLiteral("accountDevice0")));
    EXPECT_TRUE(backendSaw(QStringLiteral("GET /api/account/devices 200")));
    EXPECT_EQ(deviceRows(), 1);
    EXPECT_TRUE(showsIn(accountSheet, QStringLiteral("deviceBadge")));
}

TEST_F(AccountWalkTest, SignedInFromTheAccountSheetTheNextAccountSeesOnlyItsOwnDevices)
{
    ASSERT_TRUE(annSignedInOnTwoDevicesAndOut());
    ASSERT_TRUE(enterAsGuest());
    ASSERT_TRUE(openAccount());
    ASSERT_TRUE(clickInWindow(accountSheet, QStringLiteral("accountSignInButton")));
    ASSERT_TRUE(opens(signInSheet));
    watch.seen.clear();
    const qsizetype signedInAt = console.size();
    ASSERT_TRUE(signInByEmail(signInSheet, QStringLiteral("bo@example.org")));
    ASSERT_TRUE(closes(signInSheet));
    ASSERT_TRUE(showsIn(accountSheet, QStringLiteral("accountHeader")));
    EXPECT_EQ(textIn(accountSheet, QStringLiteral("accountEmail")),
              QStringLiteral("bo@example.org"));
    expectOnlyBosDevices(signedInAt);
}

TEST_F(AccountWalkTest, SignedInOnTheSignInScreenTheNextAccountSeesOnlyItsOwnDevices)
{
    ASSERT_TRUE(annSignedInOnTwoDevicesAndOut());
    watch.seen.clear();
    const qsizetype signedInAt = console.size();
    ASSERT_TRUE(signInFromTheMainWindow(QStringLiteral("bo@example.org")));
    ASSERT_TRUE(openAccount());
    expectOnlyBosDevices(signedInAt);
}

TEST_F(AccountWalkTest, ASignedInUserRenamesRemovesADeviceAndSignsOut)
{
    ASSERT_TRUE(signInFromTheMainWindow(QStringLiteral("bo@example.org")));
    ASSERT_TRUE(backendSaw(QStringLiteral("POST /api/auth/link 2")));
    linkAnotherDevice(QStringLiteral("PHONE-1"), QStringLiteral("Bo's Phone"));

    ASSERT_TRUE(openAccount());
    ASSERT_TRUE(showsIn(accountSheet, QStringLiteral("accountDevice1")));
    EXPECT_EQ(deviceRows(), 2);
    EXPECT_EQ(textIn(accountSheet, QStringLiteral("accountName")), QStringLiteral("Your account"));

    // Rename: the name sheet stands over the account sheet and closes on success.
    ASSERT_TRUE(clickInWindow(accountSheet, QStringLiteral("accountNameButton")));
    ASSERT_TRUE(opens(editNameSheet));
    EXPECT_EQ(shownOver(editNameSheet), windowNamed(accountSheet));
    ASSERT_TRUE(
        typeInWindow(editNameSheet, QStringLiteral("editNameInput"), QStringLiteral("Bo Lind")));
    ASSERT_TRUE(clickInWindow(editNameSheet, QStringLiteral("editNameSaveButton")));
    ASSERT_TRUE(closes(editNameSheet));
    EXPECT_TRUE(Wait::until([&] {
        return textIn(accountSheet, QStringLiteral("accountName")) == QStringLiteral("Bo Lind");
    }));
    EXPECT_EQ(textIn(accountSheet, QStringLiteral("accountInitials")), QStringLiteral("BL"));
    EXPECT_EQ(view->find(QStringLiteral("accountChip"))->property("name").toString(),
              QStringLiteral("Bo Lind"));
    // Opened again it holds the name; Cancel closes it.
    ASSERT_TRUE(clickInWindow(accountSheet, QStringLiteral("accountNameButton")));
    ASSERT_TRUE(opens(editNameSheet));
    EXPECT_EQ(textIn(editNameSheet, QStringLiteral("editNameInput")), QStringLiteral("Bo Lind"));
    ASSERT_TRUE(clickInWindow(editNameSheet, QStringLiteral("sheetCancelButton")));
    ASSERT_TRUE(closes(editNameSheet));

    // The phone is removed; this computer cannot be removed from here.
    ASSERT_TRUE(Wait::until([&] { return view->click(removeButtonOfAnotherDevice()); }));
    ASSERT_TRUE(confirmAlert());
    ASSERT_TRUE(backendSaw(QStringLiteral("POST /api/account/devices/remove 200")));
    ASSERT_TRUE(Wait::until([&] { return deviceRows() == 1; }));

    ASSERT_TRUE(clickInWindow(accountSheet, QStringLiteral("accountSignOutButton")));
    ASSERT_TRUE(confirmAlert());
    // The window goes back to the sign-in screen, and the sheet with the main content.
    ASSERT_TRUE(closes(accountSheet));
    EXPECT_TRUE(shows(QStringLiteral("loginEmailField")));
    EXPECT_FALSE(app->auth().isAuthenticated());
    EXPECT_FALSE(app->model().hasEnteredApp());
}

TEST_F(AccountWalkTest, TabBringsAControlScrolledOutOfViewIntoView)
{
    ASSERT_TRUE(signInFromTheMainWindow(QStringLiteral("di@example.org")));
    ASSERT_TRUE(backendSaw(QStringLiteral("POST /api/auth/link 2")));
    for (int phone = 1; phone <= 8; ++phone)
        linkAnotherDevice(QStringLiteral("PHONE-%1").arg(phone),
                          QStringLiteral("Phone %1").arg(phone));
    ASSERT_TRUE(openAccount());
    ASSERT_TRUE(Wait::until([&] { return deviceRows() == 9; }));

    QQuickWindow *sheet = windowNamed(accountSheet);
    QQuickItem *scroller = itemInWindow(accountSheet, QStringLiteral("accountScroller"));
    QQuickItem *nameButton = itemInWindow(accountSheet, QStringLiteral("accountNameButton"));
    // The rows have been laid out: the list runs far below the sheet.
    const auto bottom = [&] {
        return scroller->property("contentHeight").toReal() - scroller->height();
    };
    ASSERT_TRUE(Wait::until([&] { return bottom() > 200; }));
    scroller->setProperty("contentY", bottom());
    ASSERT_LT(nameButton->mapToItem(scroller, QPointF(0, nameButton->height())).y(), 0);

    for (int step = 0; step < 30 && sheet->activeFocusItem() != nameButton; ++step)
        QTest::keyClick(sheet, Qt::Key_Tab);
    ASSERT_EQ(sheet->activeFocusItem(), nameButton);
    const QRectF box = nameButton->mapRectToItem(scroller, nameButton->boundingRect());
    EXPECT_GE(box.top(), 0);
    EXPECT_LE(box.bottom(), scroller->height());
    shootWindow(accountSheet, QStringLiteral("account-tab-to-name"));
}

TEST_F(AccountWalkTest, DeletingTheAccountClosesTheSheetAndReturnsToSignIn)
{
    ASSERT_TRUE(signInFromTheMainWindow(QStringLiteral("cy@example.org")));
    ASSERT_TRUE(openAccount());
    ASSERT_TRUE(showsIn(accountSheet, QStringLiteral("accountDevice0")));

    ASSERT_TRUE(clickInWindow(accountSheet, QStringLiteral("accountDeleteButton")));
    ASSERT_TRUE(confirmAlert());
    ASSERT_TRUE(backendSaw(QStringLiteral("account ")));
    ASSERT_TRUE(closes(accountSheet));
    EXPECT_TRUE(shows(QStringLiteral("loginEmailField")));
    EXPECT_FALSE(app->auth().isAuthenticated());
}

// Someone who signed in with a provider that gave no e-mail address, on an earlier run.
class ProviderAccountWalkTest : public AccountWalkTest {
public:
    void beforeLaunch() override
    {
        AccountWalkTest::beforeLaunch();
        storeProviderSession(QStringLiteral("apple-1"));
    }
};

TEST_F(ProviderAccountWalkTest, AddsAnEmailInTwoStepsFromTheAccountSheet)
{
    if (LocalizationManager::shared().needsSelection()) {
        ASSERT_TRUE(confirmLanguage());
    }
    ASSERT_TRUE(openAccount());
    ASSERT_TRUE(showsIn(accountSheet, QStringLiteral("accountAddEmailButton")));
    EXPECT_FALSE(itemInWindow(accountSheet, QStringLiteral("accountEmail"))->isVisible());

    // Closed at the code step, the sheet starts over at the address the next time.
    ASSERT_TRUE(clickInWindow(accountSheet, QStringLiteral("accountAddEmailButton")));
    ASSERT_TRUE(opens(addEmailSheet));
    EXPECT_EQ(shownOver(addEmailSheet), windowNamed(accountSheet));
    ASSERT_TRUE(typeInWindow(addEmailSheet, QStringLiteral("addEmailInput"),
                             QStringLiteral("Dee@Example.org")));
    ASSERT_TRUE(clickInWindow(addEmailSheet, QStringLiteral("addEmailSendButton")));
    ASSERT_TRUE(showsIn(addEmailSheet, QStringLiteral("addEmailCodeStep")));
    ASSERT_TRUE(clickInWindow(addEmailSheet, QStringLiteral("sheetCancelButton")));
    ASSERT_TRUE(closes(addEmailSheet));
    ASSERT_TRUE(clickInWindow(accountSheet, QStringLiteral("accountAddEmailButton")));
    ASSERT_TRUE(showsIn(addEmailSheet, QStringLiteral("addEmailStep")));
    EXPECT_EQ(textIn(addEmailSheet, QStringLiteral("addEmailInput")), QString());

    ASSERT_TRUE(attachEmail(QStringLiteral("dee@example.org")));
    ASSERT_TRUE(closes(addEmailSheet));
    ASSERT_TRUE(showsIn(accountSheet, QStringLiteral("accountEmail")));
    EXPECT_EQ(textIn(accountSheet, QStringLiteral("accountEmail")),
              QStringLiteral("dee@example.org"));
    EXPECT_FALSE(itemInWindow(accountSheet, QStringLiteral("accountAddEmailButton"))->isVisible());
}
