/*
 * Drives the VPN-permission primer view, alone and as a sheet over the main content, against a
 * model whose extension activation is held by the test. Each test loads QML through ViewHarness,
 * clicks or presses keys, waits with `eventually` for asynchronous effects, and releases the held
 * request with heldActivator.finish to let the model answer. SetUp registers modules and fonts
 * before preparing the engine, and TearDown fails any test that logged a warning. `shoot` saves a
 * picture only when a shot path is configured, and first waits until the globe has drawn its
 * lines.
 */
#include "ShellTestSupport.h"
#include "platform/UserDefaults.h"
#include "shell/ShellModules.h"
#include "support/Settled.h"
#include "support/ShotDirectory.h"
#include "support/ViewHarness.h"
#include "support/model/ModelFixture.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

// Depth-first search by objectName through childItems, returning the first match in pre-order, or
// null for a null item or when nothing matches.
QQuickItem *findItem(QQuickItem *item, const QString &objectName)
{
    if (!item)
        return nullptr;
    if (item->objectName() == objectName)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

// The globe animation draws its frames on a thread of its own, so a picture taken as soon as it
// plays may show the glow alone. True once the globe's accent lines are on screen.
bool globeDrawn(QQuickWindow *window)
{
    const QQuickItem *globe = findItem(window->contentItem(), QStringLiteral("primerGlobe"));
    if (!globe)
        return false;
    // Grabs the whole window but scans only the globe's scene rectangle, clipped to the image so a
    // globe partly off screen is not read past the picture's edges.
    const QImage image = window->grabWindow();
    const QRect area = globe->mapRectToScene(globe->boundingRect()).toAlignedRect() & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // A single strongly red pixel counts as drawn, and the scan stops at the first one.
            if (pixel.red() >= 180 && pixel.green() <= 70 && pixel.blue() <= 70)
                return true;
        }
    }
    return false;
}

} // namespace

// The VPN-permission primer in the light (false) and the dark (true) appearance, over a real
// model whose extension activation waits for the test. With HALVEX_SHOT_DIR set, each state is
// saved there as a PNG.
class PrimerViewTest : public ModelTest, public testing::WithParamInterface<bool> {
public:
    void SetUp() override
    {
        // Modules and fonts are registered before the engine is prepared so the QML loaded later
        // finds both; holdActivation makes each extension request wait until heldActivator.finish
        // is called.
        registerShellModules();
        registerFonts();
        prepareEngine(engine);
        view.setDark(GetParam());
        holdActivation();
    }

    void TearDown() override
    {
        // Warnings collected over the whole test fail it here, joined one per line in the failure
        // message.
        EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
    }

    QString text(const QString &objectName) const
    {
        const QObject *item = view.find<QObject>(objectName);
        // A missing item yields an empty string, so a wrong name fails the comparison instead of
        // crashing.
        return item ? item->property("text").toString() : QString();
    }

    bool isShown(const QString &objectName) const
    {
        const QQuickItem *item = view.find(objectName);
        // Visibility alone is not enough: an item laid out at zero width or height counts as not
        // shown.
        return item && item->isVisible() && item->width() > 0 && item->height() > 0;
    }

    // The main content over the model, on an installation that has not offered the primer yet;
    // `settled` once it has faded in.
    QQuickItem *showContent(ViewHarness &harness, bool settled = true)
    {
        // Removing the stored flag makes the start-up treat this installation as never having
        // offered the primer, so the model raises showVPNPrime.
        UserDefaults::standard().remove(QStringLiteral("vpnPrimeShown"));
        standIns = std::make_unique<ContentStandIns>(engine);
        if (!standIns->host())
            return nullptr;
        standIns->host()->show();
        return harness.load(QUrl(QStringLiteral("qrc:/Halvex/Shell/MacContentView.qml")),
                            standIns->properties(&model(), settled));
    }

    // The open primer sheet, made when it is presented.
    QQuickWindow *sheet() const { return view.find<QQuickWindow>(QStringLiteral("vpnPrimeSheet")); }

    void shoot(const QString &state, QQuickWindow *window = nullptr)
    {
        // shotPath yields an empty path when no pictures are wanted; otherwise the name reads like
        // primer-idle-dark.
        const QString path = shotPath(
            QStringLiteral("primer-%1-%2")
                .arg(state, GetParam() ? QStringLiteral("dark") : QStringLiteral("light")));
        if (path.isEmpty())
            return;
        // A null `window` means the harness's own window; the globe is awaited first because its
        // frames are drawn on another thread.
        EXPECT_TRUE(eventually([&] { return globeDrawn(window ? window : view.window()); }));
        EXPECT_TRUE(settledFrame(window ? window : view.window()).save(path));
    }

    MessageCollector messages;
    // Declared ahead of standIns and the harness, so it is destroyed after both of them.
    QQmlEngine engine;
    // What a view is handed besides the model; it goes after the view.
    std::unique_ptr<ContentStandIns> standIns;
    ViewHarness view{engine};

private:
    // Holds the app language at English for the fixture's lifetime, which the literal label texts
    // checked below rely on.
    LanguageScope m_english{AppLanguage::en};
};

TEST_P(PrimerViewTest, AllowRequestsOnceAndDismissesWhenTheModelAnswers)
{
    QQuickItem *root =
        view.load(QUrl(QStringLiteral("qrc:/Halvex/Shell/VPNPermissionView.qml")),
                  {{QStringLiteral("model"), QVariant::fromValue(&model())}}, QSize(480, 560));
    ASSERT_NE(root, nullptr);
    QSignalSpy dismissed(root, SIGNAL(dismiss()));
    const QQuickItem *globe = view.find(QStringLiteral("primerGlobe"));
    ASSERT_NE(globe, nullptr);
    // The globe starts playing and draws its first frame asynchronously after the load, so both
    // are awaited.
    EXPECT_TRUE(eventually([&] { return globe->property("playing").toBool(); }));
    EXPECT_TRUE(eventually([&] { return globeDrawn(view.window()); }));
    EXPECT_EQ(globe->size(), QSizeF(190, 190));
    EXPECT_EQ(text("primerTitle"), "Allow VPN access");
    EXPECT_EQ(text("allowLabel"), "Allow VPN Access");
    EXPECT_EQ(text("primerHint"), "Tap Allow on the next prompt.");
    EXPECT_FALSE(isShown("allowSpinner"));
    EXPECT_TRUE(view.find("notNowButton")->isEnabled());
    shoot("idle");

    // One click puts the view into requesting: the label and spinner change, both buttons are
    // disabled, and a second click is refused.
    ASSERT_TRUE(view.click("allowButton"));
    EXPECT_TRUE(root->property("requesting").toBool());
    EXPECT_EQ(text("allowLabel"), QStringLiteral("Requesting…"));
    EXPECT_TRUE(isShown("allowSpinner"));
    EXPECT_FALSE(view.find("allowButton")->isEnabled());
    EXPECT_FALSE(view.find("notNowButton")->isEnabled());
    EXPECT_FALSE(view.click("allowButton"));
    // The request reaches the held activator asynchronously; exactly one shows that the refused
    // second click sent nothing.
    ASSERT_TRUE(eventually([&] { return heldActivator.requests.size() == 1; }));
    shoot("requesting");

    // Completing the held request lets the model answer; the view then emits dismiss once and
    // leaves requesting.
    heldActivator.finish(SystemExtensionRequest::Result::completed);
    ASSERT_TRUE(eventually([&] { return dismissed.count() == 1; }));
    EXPECT_FALSE(root->property("requesting").toBool());
    // The completed request leaves exactly one stored preference and still only one request.
    EXPECT_EQ(preferences.store.size(), 1);
    EXPECT_EQ(heldActivator.requests.size(), 1);
}

TEST_P(PrimerViewTest, NotNowDismissesAtOnceAndAsksNothing)
{
    QQuickItem *root =
        view.load(QUrl(QStringLiteral("qrc:/Halvex/Shell/VPNPermissionView.qml")),
                  {{QStringLiteral("model"), QVariant::fromValue(&model())}}, QSize(480, 560));
    ASSERT_NE(root, nullptr);
    QSignalSpy dismissed(root, SIGNAL(dismiss()));
    ASSERT_TRUE(view.click("notNowButton"));
    // Not Now dismisses synchronously, so the count is checked without waiting.
    EXPECT_EQ(dismissed.count(), 1);
    // Pending events are drained first so that the empty request list is not just an early look.
    Wait::drain();
    EXPECT_TRUE(heldActivator.requests.isEmpty());
}

TEST_P(PrimerViewTest, TheMainContentShowsItAsASheetThatCannotBeDismissedWhileRequesting)
{
    ASSERT_NE(showContent(view), nullptr);
    // No configuration is saved: the start-up offers the primer.
    ASSERT_TRUE(eventually([&] { return model().showVPNPrime(); }));
    // The sheet is presented asynchronously once the flag is up, as a window-modal 480 by 560
    // window.
    ASSERT_TRUE(eventually([&] { return sheet() && sheet()->isVisible(); }));
    EXPECT_EQ(sheet()->size(), QSize(480, 560));
    EXPECT_EQ(sheet()->modality(), Qt::WindowModal);

    // Escape dismisses the idle sheet and clears the flag; raising the flag shows it again.
    const QPointer<QQuickWindow> first = sheet();
    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_FALSE(model().showVPNPrime());
    // The dismissed sheet's window is destroyed, which the guarded pointer shows by turning null.
    ASSERT_TRUE(eventually([&] { return first.isNull(); }));
    model().setShowVPNPrime(true);
    ASSERT_TRUE(eventually([&] { return sheet() && sheet()->isVisible(); }));

    QQuickWindow *open = sheet();
    QQuickItem *allow = findItem(open->contentItem(), QStringLiteral("allowButton"));
    ASSERT_NE(allow, nullptr);
    // The sheet is a window of its own, so the click goes to it at the Allow button's centre
    // mapped into that window's scene.
    QTest::mouseClick(
        open, Qt::LeftButton, Qt::NoModifier,
        allow->mapToScene(QPointF(allow->width() / 2, allow->height() / 2)).toPoint());
    ASSERT_TRUE(eventually([&] { return heldActivator.requests.size() == 1; }));
    shoot("sheet-requesting", open);
    // While a request is pending, neither Escape nor close() removes the sheet: it stays visible
    // and the flag stays raised.
    QTest::keyClick(open, Qt::Key_Escape);
    open->close();
    Wait::drain();
    EXPECT_TRUE(open->isVisible());
    EXPECT_TRUE(model().showVPNPrime());

    heldActivator.finish(SystemExtensionRequest::Result::completed);
    // After completion the model clears the flag, and the sheet is then torn down.
    ASSERT_TRUE(eventually([&] { return !model().showVPNPrime(); }));
    EXPECT_TRUE(eventually([&] { return sheet() == nullptr; }));
    EXPECT_EQ(preferences.store.size(), 1);
}

TEST_P(PrimerViewTest, TheSheetWaitsUntilTheContentHasSettled)
{
    // Loaded unsettled, the content lets the model raise the flag but presents no sheet until its
    // `settled` property is set.
    QQuickItem *content = showContent(view, false);
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(eventually([&] { return model().showVPNPrime(); }));
    // Draining events shows that the missing sheet is not a matter of timing.
    Wait::drain();
    EXPECT_EQ(sheet(), nullptr);

    content->setProperty("settled", true);
    EXPECT_TRUE(eventually([&] { return sheet() && sheet()->isVisible(); }));
}

TEST_P(PrimerViewTest, TheSheetGoesWithTheMainContent)
{
    {
        ViewHarness content(engine);
        ASSERT_NE(showContent(content), nullptr);
        ASSERT_TRUE(eventually([&] { return model().showVPNPrime(); }));
    }
    // Destroying the content harness at the end of the block clears the flag, so the primer is
    // withdrawn together with its content.
    EXPECT_FALSE(model().showVPNPrime());
}

INSTANTIATE_TEST_SUITE_P(Appearances, PrimerViewTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) {
                             // false is the light appearance and true the dark one, named so in
                             // the test output.
                             return info.param ? "dark" : "light";
                         });
