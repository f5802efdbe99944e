// A returning guest's start makes what the first frame shows and nothing more: not the sign-in
// screen, which is not even compiled, and none of the parts the main content shows only later.
#include "ApplicationFixture.h"
#include "support/HeldKeychain.h"
#include "support/SceneWalk.h"

#include <QDirIterator>
#include <QFile>
#include <QQmlComponent>
#include <QtQml/private/qqmlengine_p.h>

namespace {

// Whether `engine` has compiled the QML file at `url`, without compiling it.
bool compiled(QQmlEngine &engine, const QString &url)
{
    return QQmlEnginePrivate::get(&engine)->typeLoader.isTypeLoaded(QUrl(url));
}

} // namespace

class FirstFrameTest : public ApplicationFixture {
public:
    void beforeLaunch() override
    {
        defaults.setBool(QStringLiteral("hasEnteredApp"), true);
        defaults.setBool(QStringLiteral("vpnPrimeShown"), true);
    }

    void launched() override { recordFirstFrame(); }

    // Notes the items of the main window's first frame, each by its name, as shown or not.
    void recordFirstFrame()
    {
        QObject::connect(mainWindow(), &QQuickWindow::afterAnimating, mainWindow(), [this] {
            if (framed || !mainWindow()->isVisible())
                return;
            framed = true;
            visitScene({mainWindow()->contentItem()}, [this](QObject *object) {
                const auto *item = qobject_cast<QQuickItem *>(object);
                if (item && !item->objectName().isEmpty())
                    shownInFirstFrame.insert(item->objectName(), item->isVisible());
                return SceneVisit::goOn;
            });
        });
    }

    bool framed = false;
    QHash<QString, bool> shownInFirstFrame;
};

TEST_F(FirstFrameTest, HoldsNoSignInScreenNorItsCompiledFiles)
{
    ASSERT_TRUE(Wait::until([&] { return framed; }));
    EXPECT_TRUE(shownInFirstFrame.value(QStringLiteral("mainContentView")));
    EXPECT_FALSE(shownInFirstFrame.contains(QStringLiteral("loginFormPanel")));

    // A file the engine has compiled loads at once.
    QQmlComponent signIn(&app->engine());
    signIn.loadUrl(QUrl(QStringLiteral("qrc:/Halvex/Accounts/LoginView.qml")),
                   QQmlComponent::Asynchronous);
    EXPECT_FALSE(signIn.isReady());
    ASSERT_TRUE(Wait::until([&] { return !signIn.isLoading(); }));
}

// A guest who has chosen the language too: no sheet opens over the main window at the start.
class SettledGuestFirstFrameTest : public FirstFrameTest {
public:
    void beforeLaunch() override
    {
        FirstFrameTest::beforeLaunch();
        LocalizationManager::shared().confirmSelection(LocalizationManager::shared().language());
    }
};

// What shows only while the system asks for VPN access, with the control style of its buttons.
TEST_F(SettledGuestFirstFrameTest, CompilesNoneOfThePermissionQuestion)
{
    ASSERT_TRUE(Wait::until([&] { return framed; }));
    for (const char *file :
         {"qrc:/Halvex/Shell/PermissionDialog.qml", "qrc:/Halvex/Shell/PermissionDialogButton.qml"})
        EXPECT_FALSE(compiled(app->engine(), QString::fromLatin1(file))) << file;
}

// The control templates and styles take longer to register than the rest of the start's types,
// and QtQuick.Window loads a plugin of its own for the types QtQuick already has: no file that the
// start compiles imports them.
TEST_F(SettledGuestFirstFrameTest, CompilesNoFileThatImportsTheControls)
{
    ASSERT_TRUE(Wait::until([&] { return framed; }));
    QStringList compiledFiles;
    QDirIterator files(QStringLiteral(":/Halvex"), {QStringLiteral("*.qml")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (compiled(app->engine(), QStringLiteral("qrc") + path))
            compiledFiles.append(path);
    }
    EXPECT_TRUE(compiledFiles.contains(QStringLiteral(":/Halvex/Shell/MainWindow.qml")));
    for (const QString &path : compiledFiles) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        for (const QByteArray &line : file.readAll().split('\n')) {
            EXPECT_FALSE(line.startsWith("import QtQuick.Templates") ||
                         line.startsWith("import QtQuick.Controls") ||
                         line.startsWith("import QtQuick.Window"))
                << path.toStdString() << ": " << line.toStdString();
        }
    }
}

// Each of these parts that the first frame holds, it shows.
TEST_F(FirstFrameTest, HoldsNoPartItHides)
{
    ASSERT_TRUE(Wait::until([&] { return framed; }));
    EXPECT_TRUE(shownInFirstFrame.value(QStringLiteral("powerButton")));
    const char *const parts[] = {
        "progress",      "connectError",   "pillFlag",      "pillChevron", "countCaption",
        "refreshButton", "refreshSpinner", "loadErrorCard", "loadingCard", "emptyCard",
        "listCard",      "nodeList",
    };
    for (const char *part : parts) {
        const QString name = QString::fromLatin1(part);
        EXPECT_TRUE(shownInFirstFrame.value(name, true)) << part << " is made but hidden";
    }
}

// The saved session is still being read at the bound, and the window shows then, from the
// event loop rather than from the start: its first frame holds the main content all the same.
class FirstFrameAtTheBoundTest : public FirstFrameTest {
public:
    void beforeLaunch() override
    {
        FirstFrameTest::beforeLaunch();
        keychain.emplace();
    }
    Clock &clock() const override { return manualClock; }
    void launched() override
    {
        recordFirstFrame();
        showsBeforeTheBound(manualClock);
    }
    void TearDown() override
    {
        ApplicationFixture::TearDown();
        keychain.reset();
    }

    mutable ManualClock manualClock;
    std::optional<HeldKeychain> keychain;
};

TEST_F(FirstFrameAtTheBoundTest, HoldsTheMainContent)
{
    ASSERT_TRUE(Wait::until([&] { return framed; }));
    EXPECT_TRUE(shownInFirstFrame.value(QStringLiteral("mainContentView")));
    EXPECT_TRUE(shownInFirstFrame.value(QStringLiteral("powerButton")));
}
