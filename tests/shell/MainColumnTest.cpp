// The main window's right-hand column, drawn from the plain values the main content hands it.
#include "ColumnGeometry.h"
#include "ShellTestSupport.h"
#include "connection/AppModel.h"
#include "connection/VPNManager.h"
#include "shell/ConnectingSteps.h"
#include "shell/FlexibleSpacing.h"
#include "shell/ShellModules.h"
#include "support/ManualClock.h"
#include "support/ShownTexts.h"
#include "support/SteppedAnimations.h"
#include "support/TestSupport.h"
#include "support/ViewHarness.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Status = VPNManager::Status;
using Phase = AppModel::ConnectPhase;

const QString timedOut = QStringLiteral("The connection timed out. Please try again.");

// What the column is handed of the model's state.
struct State {
    Status status;
    Phase phase;
};

QString stateName(Status status, Phase phase, bool error)
{
    return QStringLiteral("%1/%2%3").arg(QVariant::fromValue(status).toString(),
                                         QVariant::fromValue(phase).toString(),
                                         error ? QStringLiteral(" with an error") : QString());
}

} // namespace

class MainColumnTest : public testing::Test {
public:
    void SetUp() override
    {
        registerShellModules();
        registerFonts();
        prepareEngine(engine);
    }

    void TearDown() override
    {
        EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
    }

    // The column as the main content hosts it, beside the sidebar in a main window of 1040 by
    // 660 points; the stage hands it the values it is given.
    QQuickItem *build(ViewHarness &view, Status status, Phase phase, bool error)
    {
        if (stage.isEmpty() && !writeStage())
            return nullptr;
        return view.load(QUrl::fromLocalFile(stage),
                         {{QStringLiteral("status"), static_cast<int>(status)},
                          {QStringLiteral("phase"), static_cast<int>(phase)},
                          {QStringLiteral("activeNode"), QVariant::fromValue(berlin)},
                          {QStringLiteral("hasConnectError"), error},
                          {QStringLiteral("connectError"), error ? timedOut : QString()}},
                         QSize(1040, 660));
    }

    // The column built without an error, its connecting text held, and its status block.
    std::pair<QQuickItem *, const QQuickItem *> buildStatus(ViewHarness &view, Status status,
                                                            Phase phase)
    {
        QQuickItem *column = build(view, status, phase, false);
        if (!column)
            return {};
        holdSteps(view);
        return {column, view.find(QStringLiteral("statusBlock"))};
    }

    // The model moves on; its changes animate to their end.
    void move(QQuickItem *stageItem, Status status, Phase phase, bool error)
    {
        set(stageItem, status, phase, error);
        animations.run(1'000);
    }

    static void set(QQuickItem *stageItem, Status status, Phase phase, bool error)
    {
        stageItem->setProperty("status", static_cast<int>(status));
        stageItem->setProperty("phase", static_cast<int>(phase));
        stageItem->setProperty("connectError", error ? timedOut : QString());
        stageItem->setProperty("hasConnectError", error);
    }

    // The connecting text steps only when the test moves its clock.
    void holdSteps(const ViewHarness &view)
    {
        if (auto *steps = view.find<ConnectingSteps>(QStringLiteral("connectingSteps")))
            steps->setClock(clock);
    }

    bool writeStage()
    {
        QFile file(directory.filePath(QStringLiteral("HostedColumn.qml")));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(R"(import QtQuick
import QtQuick.Layouts
import Halvex.Shell
RowLayout {
    property int status
    property int phase
    property var activeNode
    property bool hasConnectError
    property string connectError
    spacing: 0
    Item { Layout.preferredWidth: 341; Layout.fillHeight: true }
    MainColumn {
        Layout.fillWidth: true
        Layout.fillHeight: true
        status: parent.status
        phase: parent.phase
        activeNode: parent.activeNode
        hasConnectError: parent.hasConnectError
        connectError: parent.connectError
    }
})");
        stage = file.fileName();
        return true;
    }

    MessageCollector messages;
    // Outlives every view, like the system clock.
    ManualClock clock;
    QQmlEngine engine;
    QTemporaryDir directory;
    QString stage;
    const Node berlin = makeNode(QStringLiteral("node1"), QStringLiteral("Germany"),
                                 QStringLiteral("de"), QStringLiteral("Berlin"));
    SteppedAnimations animations;
};

// Built in any status and phase, with or without an error, the column stands as it does when
// built idle; and when the attempt then ends in an error, as it does when built idle with it.
TEST_F(MainColumnTest, StandsTheSameWhateverStateItIsBuiltIn)
{
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::ja, AppLanguage::ru}) {
        SCOPED_TRACE(language.code().toStdString());
        const LanguageScope scope(language);
        ViewHarness failedView(engine);
        ASSERT_NE(build(failedView, Status::disconnected, Phase::idle, true), nullptr);
        const ColumnGeometry failed = ColumnGeometry::of(failedView);
        ASSERT_FALSE(failed.headline.isEmpty());
        // The error stands under the power button, within the column.
        EXPECT_GE(failed.error.top(), failed.powerButton.bottom() + 16);
        EXPECT_GE(failed.error.left(), 341 + 24);
        EXPECT_LE(failed.error.right(), 1040 - 24);
        EXPECT_LT(failed.error.bottom(), failed.locationCard.top());

        for (const Status status : {Status::disconnected, Status::connecting, Status::connected,
                                    Status::disconnecting, Status::invalid}) {
            for (const Phase phase :
                 {Phase::idle, Phase::selecting, Phase::permission, Phase::establishing}) {
                for (const bool error : {false, true}) {
                    SCOPED_TRACE(stateName(status, phase, error).toStdString());
                    // Built idle, the content moves into the state.
                    ViewHarness idleView(engine);
                    QQuickItem *builtIdle =
                        build(idleView, Status::disconnected, Phase::idle, false);
                    ASSERT_NE(builtIdle, nullptr);
                    move(builtIdle, status, phase, error);
                    const ColumnGeometry expected = ColumnGeometry::of(idleView);
                    EXPECT_EQ(expected.error.isNull(), !error);

                    ViewHarness view(engine);
                    QQuickItem *builtInState = build(view, status, phase, error);
                    ASSERT_NE(builtInState, nullptr);
                    EXPECT_EQ(ColumnGeometry::of(view), expected);

                    // The attempt times out: the column comes to rest with the error line.
                    move(builtInState, Status::disconnected, Phase::idle, true);
                    ASSERT_TRUE(animations.settle(view.window()));
                    EXPECT_EQ(ColumnGeometry::of(view), failed);
                }
            }
        }
    }
}

// Each change of the status texts fades only between what they drew before it and what they
// draw after it: a headline that only keys the animation never shows, however faintly.
TEST_F(MainColumnTest, TheStatusTextsFadeOnlyBetweenWhatTheyDraw)
{
    const struct {
        const char *name;
        State from;
        State to;
    } changes[] = {
        {"connected", {Status::connecting, Phase::establishing}, {Status::connected, Phase::idle}},
        {"cancelled",
         {Status::connecting, Phase::establishing},
         {Status::disconnected, Phase::idle}},
        {"cancelled while selecting",
         {Status::connecting, Phase::selecting},
         {Status::disconnected, Phase::idle}},
        {"a node found",
         {Status::connecting, Phase::selecting},
         {Status::connecting, Phase::establishing}},
        {"permission asked",
         {Status::connecting, Phase::idle},
         {Status::connecting, Phase::permission}},
        {"permission given",
         {Status::connecting, Phase::permission},
         {Status::connecting, Phase::establishing}},
        {"switching", {Status::connected, Phase::idle}, {Status::connecting, Phase::establishing}},
        {"connecting", {Status::disconnected, Phase::idle}, {Status::connecting, Phase::idle}},
        {"disconnecting", {Status::connected, Phase::idle}, {Status::disconnecting, Phase::idle}},
        {"disconnected", {Status::disconnecting, Phase::idle}, {Status::disconnected, Phase::idle}},
    };
    const LanguageScope english(AppLanguage::en);
    for (const auto &change : changes) {
        SCOPED_TRACE(change.name);
        ViewHarness view(engine);
        const auto [column, block] = buildStatus(view, change.from.status, change.from.phase);
        ASSERT_NE(block, nullptr);
        const QStringList before = shownTexts(block);
        ASSERT_EQ(before.size(), 2) << before.join(u'|').toStdString();

        set(column, change.to.status, change.to.phase, false);
        QList<QStringList> frames;
        for (int passed = 0; passed < 1'000; passed += SteppedAnimations::frameMs) {
            holdSteps(view);
            frames.append(shownTexts(block));
            animations.step();
        }
        const QStringList after = shownTexts(block);
        ASSERT_EQ(after.size(), 2) << after.join(u'|').toStdString();
        for (const QStringList &frame : frames) {
            for (const QString &text : frame)
                EXPECT_TRUE(before.contains(text) || after.contains(text))
                    << text.toStdString() << " shows between " << before.join(u'|').toStdString()
                    << " and " << after.join(u'|').toStdString();
        }
    }
}

// The status texts draw nothing new where their text stays as it was: not as the column comes
// on screen, nor on a change of status that words them the same, nor on one that is taken back
// before the next frame.
TEST_F(MainColumnTest, TheStatusTextsStayWhereTheirTextStaysTheSame)
{
    const struct {
        const char *name;
        State from;
        QList<State> to;
    } changes[] = {
        {"built disconnected", {Status::disconnected, Phase::idle}, {}},
        {"built connected", {Status::connected, Phase::idle}, {}},
        {"invalid", {Status::disconnected, Phase::idle}, {{Status::invalid, Phase::idle}}},
        {"the phase only",
         {Status::connected, Phase::idle},
         {{Status::connected, Phase::selecting}}},
        {"connecting and back",
         {Status::disconnected, Phase::idle},
         {{Status::connecting, Phase::idle}, {Status::disconnected, Phase::idle}}},
    };
    const LanguageScope english(AppLanguage::en);
    for (const auto &change : changes) {
        SCOPED_TRACE(change.name);
        ViewHarness view(engine);
        const auto [column, block] = buildStatus(view, change.from.status, change.from.phase);
        ASSERT_NE(block, nullptr);
        const QStringList before = shownTexts(block);
        for (const State &state : change.to)
            set(column, state.status, state.phase, false);
        qreal faintest = 1;
        for (int passed = 0; passed < 1'000; passed += SteppedAnimations::frameMs) {
            for (const QString &name : {QStringLiteral("headline"), QStringLiteral("subline")}) {
                for (const QQuickItem *label : view.find(name)->childItems())
                    faintest = std::min(faintest, shownOpacity(label));
            }
            animations.step();
        }
        EXPECT_EQ(faintest, 1.0);
        EXPECT_EQ(shownTexts(block), before);
    }
}

// The spacers of the column share what its content leaves over, each keeping its minimum, in
// whole points that add up to the room.
TEST(FlexibleSpacingTest, SharesTheRoomEquallyAboveEachMinimum)
{
    const QList<double> column{20, 28, 28, 28};
    const struct {
        const char *name;
        double room;
        QList<double> minimums;
        QList<double> lengths;
    } cases[] = {
        {"room for all", 400, column, {100, 100, 100, 100}},
        {"shares in half points", 130, column, {32, 33, 32, 33}},
        {"a share below three minimums", 110, column, {26, 28, 28, 28}},
        {"every share below its minimum", 100, column, {20, 28, 28, 28}},
        {"no room at all", -50, column, {20, 28, 28, 28}},
        {"a part of a point", 400.6, column, {100, 100, 100, 100}},
        {"no minimums", 7, {0, 0}, {3, 4}},
        {"no spacers", 90, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FlexibleSpacing::share(c.room, c.minimums), c.lengths);
    }

    FlexibleSpacing spacing;
    QSignalSpy changed(&spacing, &FlexibleSpacing::lengthsChanged);
    spacing.setMinimums(column);
    spacing.setRoom(400);
    EXPECT_EQ(spacing.lengths(), QList<double>({100, 100, 100, 100}));
    EXPECT_EQ(changed.count(), 2);
    spacing.setRoom(400.5);
    EXPECT_EQ(changed.count(), 2);
}
