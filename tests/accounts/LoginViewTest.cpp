/*
 * Loads the sign-in QML screen into a view harness in a light and a dark appearance, and drives it
 * with clicks, typed text and keys against the fake backend. The tests check which named items are
 * visible, their enabled state, focus and texts, and sample pixels from a settled frame.
 * Screenshots are saved only when a shot folder is configured. The fixture registers QCoro types,
 * the qrc import path, symbol icons and bundled fonts before any load, and each test ends by
 * requiring that no QML warnings were logged.
 */
#include "LoginFixture.h"
#include "core/SymbolIcons.h"
#include "support/Settled.h"
#include "support/ShotDirectory.h"
#include "support/ViewHarness.h"

#include <QAccessible>
#include <QCoroQml>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

const QUrl loginView(u"qrc:/Halvex/Accounts/LoginView.qml"_qs);

// The screen's items a test works with, by their objectName.
const QStringList emailStepItems{u"loginEmailField"_qs, u"loginSendButton"_qs, u"loginDivider"_qs,
                                 u"loginGoogleButton"_qs, u"loginAppleButton"_qs};

// Adds each TrueType file from the bundled fonts folder, so the font test can find its expected
// family. The result of each add is not checked.
void registerFaces()
{
    const QDir fonts(u":/halvex/fonts"_qs);
    for (const QString &file : fonts.entryList({u"*.ttf"_qs}))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
}

} // namespace

// The test parameter true selects the dark appearance.
class LoginViewTest : public LoginTest, public testing::WithParamInterface<bool> {
protected:
    LoginViewTest()
    {
        // All registration happens in the constructor, before any load, because the screen's
        // imports resolve against this engine.
        QCoro::Qml::registerTypes();
        // The modules' qmldir files, which list their QML types, live under qrc:/Halvex/.
        engine.addImportPath(u"qrc:/"_qs);
        SymbolIcons::install(engine);
        registerFaces();
        view.setDark(GetParam());
    }

    QQuickItem *load(bool asSheet)
    {
        // A sheet is 460 by 620 and a window 1040 by 660. The sheet test relies on the 460 width
        // for its form panel check.
        const QSize size = asSheet ? QSize(460, 620) : QSize(1040, 660);
        return view.load(loginView,
                         {{u"auth"_qs, QVariant::fromValue(auth.get())},
                          {u"model"_qs, QVariant::fromValue(&model())},
                          {u"asSheet"_qs, asSheet}},
                         size);
    }
    QQuickItem *item(const QString &name) const { return view.find<QQuickItem>(name); }
    // A missing item counts as not shown, so a negative check passes whether the item is hidden or
    // absent.
    bool shows(const QString &name) const
    {
        const QQuickItem *found = item(name);
        return found && found->isVisible();
    }
    void type(const QString &field, const QString &text)
    {
        // Fails the test at once if the harness cannot type into the field.
        ASSERT_TRUE(view.type(item(field), text));
    }
    QString appearance() const { return GetParam() ? u"dark"_qs : u"light"_qs; }
    // Saved only where HALVEX_SHOT_DIR names a folder.
    void saveShot(const QString &name) const
    {
        const QString path = shotPath(name);
        if (!path.isEmpty()) {
            EXPECT_TRUE(view.save(path));
        }
    }
    void expectNoWarnings() const
    {
        EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
    }

    MessageCollector messages;
    QQmlEngine engine;
    ViewHarness view{engine};
};

TEST_P(LoginViewTest, WindowContentWalksFromTheAddressToTheCodeStep)
{
    ASSERT_NE(load(false), nullptr);
    // The email step shows its fields, the provider buttons, the guest link and the animated
    // globe, and no close button or error.
    for (const QString &name : emailStepItems + QStringList{u"loginGuestLink"_qs, u"loginGlobe"_qs})
        EXPECT_TRUE(shows(name)) << name.toStdString();
    EXPECT_TRUE(item(u"loginGlobe"_qs)->property("playing").toBool());
    EXPECT_FALSE(shows(u"loginCodeStep"_qs));
    EXPECT_FALSE(shows(u"loginCloseButton"_qs));
    EXPECT_FALSE(shows(u"loginError"_qs));
    EXPECT_EQ(item(u"loginTitle"_qs)->property("text"), u"Halvex VPN"_qs);
    // Send starts disabled because the address is empty.
    EXPECT_FALSE(item(u"loginSendButton"_qs)->isEnabled());
    saveShot(u"LoginView-window-email-"_qs + appearance());

    backend.script(u"POST"_qs, u"/api/auth/email/request"_qs, FakeReply::json({{"ok", true}}));
    type(u"loginEmailField"_qs, u"ann@example.org"_qs);
    ASSERT_TRUE(view.click(u"loginSendButton"_qs));
    ASSERT_TRUE(Wait::until([&] { return shows(u"loginCodeStep"_qs); }));

    EXPECT_EQ(backend.requests().last().json().value(u"email").toString(), u"ann@example.org"_qs);
    for (const QString &name : emailStepItems + QStringList{u"loginGuestLink"_qs})
        EXPECT_FALSE(shows(name)) << name.toStdString();
    EXPECT_EQ(item(u"loginSubtitle"_qs)->property("text"), u"Enter the code we emailed you"_qs);
    // Entering the code step moves keyboard focus to the code field, and verify waits for a typed
    // code.
    EXPECT_TRUE(item(u"loginCodeField"_qs)->hasActiveFocus());
    EXPECT_FALSE(item(u"loginVerifyButton"_qs)->isEnabled());

    backend.script(u"POST"_qs, u"/api/auth/email/verify"_qs,
                   FakeReply::error(400, u"Invalid or expired code."_qs));
    type(u"loginCodeField"_qs, u"000000"_qs);
    ASSERT_TRUE(view.click(u"loginVerifyButton"_qs));
    ASSERT_TRUE(Wait::until([&] { return shows(u"loginError"_qs); }));
    // The error item shows the manager's own message. The typed code stays, and focus stays on the
    // code field.
    EXPECT_EQ(item(u"loginError"_qs)->property("text"), auth->errorMessage().value());
    EXPECT_TRUE(shows(u"loginCodeStep"_qs));
    EXPECT_EQ(item(u"loginCodeField"_qs)->property("text"), u"000000"_qs);
    EXPECT_TRUE(item(u"loginCodeField"_qs)->hasActiveFocus()) << "a new code is typed at once";
    saveShot(u"LoginView-window-code-"_qs + appearance());

    // Going back keeps the typed address and empties the code field and the error.
    ASSERT_TRUE(view.click(u"loginDifferentEmailButton"_qs));
    EXPECT_TRUE(shows(u"loginEmailField"_qs));
    EXPECT_FALSE(shows(u"loginError"_qs));
    EXPECT_EQ(item(u"loginEmailField"_qs)->property("text"), u"ann@example.org"_qs);
    EXPECT_EQ(item(u"loginCodeField"_qs)->property("text"), QString());
    expectNoWarnings();
}

TEST_P(LoginViewTest, AScreenMadeAtTheCodeStepStartsThereWithEmptyFields)
{
    // A screen made after a code was sent starts at the code step with focus on the code field.
    // Both fields start empty, even though the manager already holds an address.
    reachCodeStep();
    ASSERT_NE(load(false), nullptr);

    EXPECT_TRUE(shows(u"loginCodeStep"_qs));
    EXPECT_TRUE(item(u"loginCodeField"_qs)->hasActiveFocus());
    EXPECT_EQ(item(u"loginCodeField"_qs)->property("text"), QString());
    EXPECT_EQ(item(u"loginEmailField"_qs)->property("text"), QString());
    expectNoWarnings();
}

TEST_P(LoginViewTest, ReturnInAnEmptyAddressStillSendsAndShowsTheManagersText)
{
    ASSERT_NE(load(false), nullptr);
    item(u"loginEmailField"_qs)->forceActiveFocus();
    // Return in the empty field still sends, and the manager's validation text appears as the
    // error.
    QTest::keyClick(view.window(), Qt::Key_Return);

    ASSERT_TRUE(Wait::until([&] { return shows(u"loginError"_qs); }));
    EXPECT_EQ(item(u"loginError"_qs)->property("text"), u"Enter a valid email address."_qs);
    saveShot(u"LoginView-window-error-"_qs + appearance());
    expectNoWarnings();
}

TEST_P(LoginViewTest, WhileARequestRunsTheButtonsWaitAndTheFieldsStayEditable)
{
    ASSERT_NE(load(false), nullptr);
    type(u"loginEmailField"_qs, u"ann@example.org"_qs);
    holdSendRequest();

    // While the send is held, the send button shows a spinner instead of its arrow and the
    // provider buttons are disabled, but the email field stays editable.
    EXPECT_FALSE(item(u"loginSendButton"_qs)->isEnabled());
    EXPECT_TRUE(shows(u"loginSendSpinner"_qs));
    EXPECT_FALSE(shows(u"loginSendArrow"_qs));
    EXPECT_FALSE(item(u"loginGoogleButton"_qs)->isEnabled());
    EXPECT_FALSE(item(u"loginAppleButton"_qs)->isEnabled());
    EXPECT_TRUE(item(u"loginEmailField"_qs)->isEnabled());
    saveShot(u"LoginView-window-busy-"_qs + appearance());

    releaseRequest();
    EXPECT_TRUE(Wait::until([&] { return shows(u"loginCodeStep"_qs); }));
    EXPECT_FALSE(shows(u"loginSendSpinner"_qs));
    expectNoWarnings();
}

TEST_P(LoginViewTest, EveryControlIsReachedWithTabAndWorkedWithTheKeyboard)
{
    ASSERT_NE(load(false), nullptr);
    type(u"loginEmailField"_qs, u"ann@example.org"_qs);
    QStringList visited;
    // Four Tabs from the email field visit the four buttons in order. Each must be exposed to
    // accessibility as a button with a non-empty name.
    for (int step = 0; step < 4; ++step) {
        QTest::keyClick(view.window(), Qt::Key_Tab);
        visited << view.window()->activeFocusItem()->objectName();
    }
    EXPECT_EQ(visited, (QStringList{u"loginSendButton"_qs, u"loginGoogleButton"_qs,
                                    u"loginAppleButton"_qs, u"loginGuestLink"_qs}));
    for (const QString &name : visited) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item(name));
        ASSERT_NE(accessible, nullptr) << name.toStdString();
        EXPECT_EQ(accessible->role(), QAccessible::Button) << name.toStdString();
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << name.toStdString();
    }

    // Return on the guest link enters the app without signing in.
    QTest::keyClick(view.window(), Qt::Key_Return);
    EXPECT_TRUE(model().hasEnteredApp());
    EXPECT_FALSE(auth->isAuthenticated());

    // Space and Return each work a button once.
    QTest::keyClick(view.window(), Qt::Key_Backtab);
    ASSERT_EQ(view.window()->activeFocusItem(), item(u"loginAppleButton"_qs));
    // Space and Return each add exactly one Apple request, taking the count from 1 to 2.
    QTest::keyClick(view.window(), Qt::Key_Space);
    EXPECT_EQ(apple.requests.size(), 1);
    QTest::keyClick(view.window(), Qt::Key_Return);
    EXPECT_EQ(apple.requests.size(), 2);
    expectNoWarnings();
}

TEST_P(LoginViewTest, AsASheetItClosesOnRequestAndOnceSignedIn)
{
    QQuickItem *root = load(true);
    ASSERT_NE(root, nullptr);
    QSignalSpy dismiss(root, SIGNAL(dismissRequested()));
    EXPECT_TRUE(shows(u"loginCloseButton"_qs));
    // The close button sits at the sheet's top-left corner, the guest link is hidden, and the
    // brand area is hidden too.
    EXPECT_EQ(item(u"loginCloseButton"_qs)->position(), QPointF(0, 0));
    EXPECT_FALSE(shows(u"loginGuestLink"_qs));
    EXPECT_FALSE(shows(u"loginBrandContent"_qs)) << "no room for the globe beside the form";
    // The form's panel covers the whole sheet: no strip of another shade along its side.
    EXPECT_EQ(item(u"loginFormPanel"_qs)->width(), 460);
    const QImage sheet = settledFrame(view.window());
    ASSERT_FALSE(sheet.isNull()) << movingParts(view.window()).join(u", ").toStdString();
    // Pixels at x 12 and x 230 on three rows must match, so the panel's shade runs from the edge
    // to the middle of the 460-wide sheet.
    for (const int y : {100, 300, 500}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(colourAt(sheet, QPointF(12, y)).name().toStdString(),
                  colourAt(sheet, QPointF(230, y)).name().toStdString());
    }
    saveShot(u"LoginView-sheet-email-"_qs + appearance());

    ASSERT_TRUE(view.click(u"loginCloseButton"_qs));
    EXPECT_EQ(dismiss.count(), 1);

    reachCodeStep();
    EXPECT_TRUE(shows(u"loginCodeStep"_qs));
    saveShot(u"LoginView-sheet-code-"_qs + appearance());
    backend.script(u"POST"_qs, u"/api/auth/email/verify"_qs, tokenReply(u"tok-1"_qs));
    type(u"loginCodeField"_qs, u"123456"_qs);
    ASSERT_TRUE(view.click(u"loginVerifyButton"_qs));
    ASSERT_TRUE(Wait::until([&] { return auth->isAuthenticated(); }));
    // The count is 2: one from the close button and one from signing in.
    EXPECT_EQ(dismiss.count(), 2);
    expectNoWarnings();
}

TEST_P(LoginViewTest, TypedTextIsInPublicSansAndTheOtherAddressLinkIsPlainText)
{
    ASSERT_NE(load(false), nullptr);
    // In a window the form panel is 428 wide.
    EXPECT_EQ(item(u"loginFormPanel"_qs)->width(), 428);
    const auto expectFace = [this](const QString &field, const char *style, int size,
                                   qreal tracking) {
        SCOPED_TRACE(field.toStdString());
        const QFont font = item(field)->property("font").value<QFont>();
        const QFontInfo face(font);
        EXPECT_EQ(face.family().toStdString(), "Public Sans");
        EXPECT_EQ(face.styleName().toStdString(), style);
        EXPECT_EQ(face.pixelSize(), size);
        EXPECT_EQ(font.letterSpacing(), tracking);
    };
    // The email field uses Regular at 16 px with no tracking; the code field uses SemiBold at 18
    // px with letter spacing of 4.
    expectFace(u"loginEmailField"_qs, "Regular", 16, 0);

    reachCodeStep();
    ASSERT_TRUE(shows(u"loginCodeStep"_qs));
    expectFace(u"loginCodeField"_qs, "SemiBold", 18, 4);
    // A link: nothing drawn behind its text, the backdrop shows as beside it. Looked at once the
    // code step is laid out and stands still.
    const QImage image = settledFrame(view.window());
    ASSERT_FALSE(image.isNull()) << movingParts(view.window()).join(u", ").toStdString();
    const QQuickItem *link = item(u"loginDifferentEmailButton"_qs);
    const QRectF box = link->mapRectToScene(link->boundingRect());
    const auto near = [&](QPointF inside, QPointF beside) {
        const QColor a = colourAt(image, inside);
        const QColor b = colourAt(image, beside);
        // Two colours count as the same when each channel differs by at most 6.
        return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6 &&
               std::abs(a.blue() - b.blue()) <= 6;
    };
    // The text reaches the link's sides, and the verify button's glow lies behind its top:
    // compare along the rows of its padding above and below the text.
    for (const qreal y : {box.top() + 2, box.bottom() - 2}) {
        SCOPED_TRACE(y);
        // A pixel 1 inside each side must match one 6 outside, so no background is painted under
        // the link.
        EXPECT_TRUE(near({box.left() + 1, y}, {box.left() - 6, y}));
        EXPECT_TRUE(near({box.right() - 1, y}, {box.right() + 6, y}));
    }
    saveShot(u"LoginView-window-code-step-"_qs + appearance());
    expectNoWarnings();
}

// Names the instances light and dark instead of by their index.
INSTANTIATE_TEST_SUITE_P(Appearances, LoginViewTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) {
                             return info.param ? "dark" : "light";
                         });
