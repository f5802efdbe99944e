// The main window worked with the keyboard alone, as lists and trees work on every desktop: the
// node list is one Tab stop entered at its current row, the arrow keys walk its rows and open and
// close its groups, Enter and Space act on the current row, which stays in view and is what
// assistive tools are told has the focus. On the real model objects against the stand-in
// backend's sixty countries.
#include "ApplicationFixture.h"
#include "support/AccessibleTree.h"

#include <QTest>

namespace {

const QString permission = QStringLiteral("permissionDialog");

} // namespace

class KeyboardWalkTest : public ApplicationFixture {
public:
    // The primer was offered on an earlier run: it stays out of these walks.
    void beforeLaunch() override { defaults.setBool(QStringLiteral("vpnPrimeShown"), true); }

    // In the main content with the first page of the list shown, the window active.
    bool enter()
    {
        if (!enterAsGuest() || !Wait::until([&] { return app->model().nodeGroups().size() > 20; }))
            return false;
        mainWindow()->requestActivate();
        return Wait::until(
            [&] { return list() && QGuiApplication::focusWindow() == mainWindow(); });
    }

    // The node list's scrolling view.
    QQuickItem *list() const { return listBelow(mainWindow()->contentItem()); }

    static QQuickItem *listBelow(QQuickItem *item)
    {
        if (item->inherits("QQuickListView") && item->objectName() == QStringLiteral("nodeList"))
            return item->isVisible() ? item : nullptr;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = listBelow(child))
                return found;
        }
        return nullptr;
    }

    QQuickItem *focused() const { return mainWindow()->activeFocusItem(); }

    QAccessibleInterface *focusedObject() const
    {
        return focused() ? QAccessible::queryAccessibleInterface(focused()) : nullptr;
    }

    QString focusedName() const
    {
        QAccessibleInterface *object = focusedObject();
        return object ? object->text(QAccessible::Name) : QString();
    }

    bool listHasFocus() const { return focused() && list() && list()->isAncestorOf(focused()); }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(mainWindow(), key, modifiers);
    }

    // Tab from where the focus is until it comes back there: the accessible names of the stops.
    std::string tabChain()
    {
        QStringList stops;
        const QQuickItem *start = focused();
        for (int tab = 0; tab < 50; ++tab) {
            press(Qt::Key_Tab);
            stops.append(focusedName());
            if (focused() == start)
                break;
        }
        return stops.join(QStringLiteral(" | ")).toStdString();
    }

    // End, again as each next page comes in, until the list shows `groups` groups.
    bool endThroughPages(qsizetype groups)
    {
        for (int page = 0; page < 10 && app->model().displayLimit() < groups; ++page) {
            const qint64 shown = app->model().displayLimit();
            press(Qt::Key_End);
            if (!Wait::until([&] { return app->model().displayLimit() > shown; }))
                return false;
        }
        press(Qt::Key_End);
        return app->model().displayLimit() >= groups;
    }

    // Tabs into the list from wherever the focus is; false when it takes more than a round.
    bool tabIntoList()
    {
        for (int tab = 0; tab < 6 && !listHasFocus(); ++tab)
            press(Qt::Key_Tab);
        return listHasFocus();
    }

    // The focused row lies inside the list's viewport; the divider that a row takes when the
    // next page comes in below it may stay under the edge.
    bool focusedRowInView() const
    {
        const QQuickItem *row = focused();
        if (!row || !list())
            return false;
        const QRectF rowRect = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
        const QRectF view = list()->mapRectToScene(QRectF(0, 0, list()->width(), list()->height()));
        return view.adjusted(-0.5, -0.5, 0.5, 1.5).contains(rowRect);
    }

    // What a screen reader has of the current row, as a line for a test's message; empty when
    // it is the focused and only selected row named `name` and was announced.
    std::string currentRowFaults(const QString &name) const
    {
        QStringList faults;
        QAccessibleInterface *row = focusedObject();
        if (!row || row->role() != QAccessible::TreeItem)
            faults.append(QStringLiteral("focus on ") + AccessibleTree::describe(row));
        else if (row->text(QAccessible::Name) != name)
            faults.append(QStringLiteral("focus on ") + row->text(QAccessible::Name));
        else if (!row->state().focused || !row->state().selected)
            faults.append(QStringLiteral("not focused and selected"));
        // Rows that fade in or out count too.
        QStringList selected;
        for (QAccessibleInterface *item : AccessibleTree::walk(mainWindow())) {
            if (item->role() == QAccessible::TreeItem && item->state().selected)
                selected.append(item->text(QAccessible::Name));
        }
        if (selected != QStringList{name})
            faults.append(QStringLiteral("selected: ") + selected.join(u'|'));
        if (focusLog.last().role != QAccessible::TreeItem || focusLog.last().name != name)
            faults.append(QStringLiteral("announced: ") + focusLog.last().name);
        if (!focusedRowInView())
            faults.append(QStringLiteral("out of view"));
        return faults.join(u'\n').toStdString();
    }

    NodeGroup group(int position) const { return app->model().nodeGroups().at(position); }

    // Whether the shown row named `name` tells assistive tools that it is open.
    std::optional<bool> isOpen(const QString &name) const
    {
        QAccessibleInterface *row = AccessibleTree::find(mainWindow(), QAccessible::TreeItem, name);
        if (!row || !row->state().expandable)
            return std::nullopt;
        return bool(row->state().expanded);
    }

    // Made before the program starts, as a screen reader running at login would be.
    AccessibilityScope accessibility;
    AccessibleFocusLog focusLog;
};

TEST_F(KeyboardWalkTest, TheNodeListIsOneTabStopHoweverLongItGrows)
{
    ASSERT_TRUE(enter());
    ASSERT_TRUE(tabIntoList());
    const QString first = group(0).name;
    EXPECT_EQ(currentRowFaults(first), "");
    EXPECT_EQ(tabChain(), "Account | Settings | Quick Connect | Refresh | " + first.toStdString());

    // End pages the list in to its last group; the chain keeps its five stops.
    const qsizetype groups = app->model().nodeGroups().size();
    ASSERT_TRUE(endThroughPages(groups));
    const QString last = group(int(groups) - 1).name;
    EXPECT_EQ(currentRowFaults(last), "");
    EXPECT_EQ(tabChain(), "Account | Settings | Quick Connect | Refresh | " + last.toStdString());

    // Back in from the other side, at the same row.
    press(Qt::Key_Tab);
    ASSERT_EQ(focusedName(), QStringLiteral("Account"));
    press(Qt::Key_Backtab);
    EXPECT_EQ(currentRowFaults(last), "");
}

TEST_F(KeyboardWalkTest, TheArrowKeysWalkTheRowsAndOpenAndCloseTheirGroups)
{
    ASSERT_TRUE(enter());
    ASSERT_TRUE(tabIntoList());
    const NodeGroup first = group(0);
    ASSERT_GT(first.nodes.size(), 2);
    const int pageRows = int(app->model().displayLimit());

    const struct {
        const char *keys;
        QString current;
        Qt::Key key;
        // Whether the first group says it is open; nothing once it scrolled away.
        std::optional<bool> open;
    } steps[] = {
        {"Down", group(1).name, Qt::Key_Down, false},
        {"Up", first.name, Qt::Key_Up, false},
        {"Up on the first row", first.name, Qt::Key_Up, false},
        {"Left on a closed group", first.name, Qt::Key_Left, false},
        {"Right opens", first.name, Qt::Key_Right, true},
        {"Right into the group", first.nodes.at(0).rowTitle(), Qt::Key_Right, true},
        {"Down to the next node", first.nodes.at(1).rowTitle(), Qt::Key_Down, true},
        {"Left to the group", first.name, Qt::Key_Left, true},
        {"Left closes", first.name, Qt::Key_Left, false},
        {"End", group(pageRows - 1).name, Qt::Key_End, std::nullopt},
        {"Home", first.name, Qt::Key_Home, false},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.keys);
        press(step.key);
        EXPECT_EQ(currentRowFaults(step.current), "");
        EXPECT_EQ(isOpen(first.name), step.open);
    }

    // Page Down goes a screenful of rows down, Page Up back.
    press(Qt::Key_PageDown);
    const QString paged = focusedName();
    EXPECT_NE(paged, first.name);
    EXPECT_NE(paged, group(1).name);
    EXPECT_EQ(currentRowFaults(paged), "");
    press(Qt::Key_PageUp);
    EXPECT_EQ(currentRowFaults(first.name), "");

    // An assistive tool's SetFocus makes its row the current one; the keys go on from there.
    QAccessibleInterface *third =
        AccessibleTree::find(mainWindow(), QAccessible::TreeItem, group(2).name);
    ASSERT_TRUE(AccessibleTree::act(third, QAccessibleActionInterface::setFocusAction()));
    EXPECT_EQ(currentRowFaults(group(2).name), "");
    press(Qt::Key_Down);
    EXPECT_EQ(currentRowFaults(group(3).name), "");
}

TEST_F(KeyboardWalkTest, EnterAndSpaceActOnTheCurrentRow)
{
    ASSERT_TRUE(enter());
    ASSERT_TRUE(tabIntoList());
    const NodeGroup second = group(1);
    ASSERT_GT(second.nodes.size(), 1);

    // Enter on a group connects to its first node, once the system's question is allowed.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    ASSERT_TRUE(Wait::until([&] { return prompt.isAsking(); }));
    ASSERT_TRUE(clickInWindow(permission, QStringLiteral("allowButton")));
    ASSERT_TRUE(reaches(VPNManager::Status::connected));
    EXPECT_EQ(app->model().activeNode()->address, second.nodes.at(0).address);
    mainWindow()->requestActivate();
    ASSERT_TRUE(Wait::until([&] { return QGuiApplication::focusWindow() == mainWindow(); }));
    ASSERT_TRUE(tabIntoList());
    EXPECT_EQ(currentRowFaults(second.name), "");

    // Space on another node of the group switches to it; Enter on it again disconnects.
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    ASSERT_EQ(focusedName(), second.nodes.at(1).rowTitle());
    press(Qt::Key_Space);
    ASSERT_TRUE(Wait::until([&] {
        return app->model().activeNode()->address == second.nodes.at(1).address &&
               app->model().displayStatus() == VPNManager::Status::connected;
    }));
    press(Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_TRUE(reaches(VPNManager::Status::disconnected));
    EXPECT_EQ(currentRowFaults(second.nodes.at(1).rowTitle()), "");
}

TEST_F(KeyboardWalkTest, TheCurrentRowKeepsItsPlaceWhenTheListChanges)
{
    ASSERT_TRUE(enter());
    ASSERT_TRUE(tabIntoList());
    const NodeGroup first = group(0);

    // Its group closed by the mouse, a node row hands the focus to the group's row.
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    ASSERT_EQ(focusedName(), first.nodes.at(0).rowTitle());
    ASSERT_TRUE(view->click(QStringLiteral("toggle_") + first.id));
    EXPECT_EQ(currentRowFaults(first.name), "");
    EXPECT_EQ(isOpen(first.name), false);

    // A refresh takes the list back to its first page: a row of a later page hands the focus
    // to the nearest row that stays, the first page's last.
    ASSERT_TRUE(endThroughPages(20));
    const QString paged = focusedName();
    ASSERT_NE(paged, group(9).name);
    press(Qt::Key_F5);
    ASSERT_TRUE(Wait::until([&] { return focusedName() == group(9).name; }))
        << "still on " << paged.toStdString();
    EXPECT_EQ(currentRowFaults(group(9).name), "");
}
