/*
 * Tests how NodeListModel turns the application model's groups into rows, and which item-model
 * signals each change sends. ChangeLog spies on those signals so a test can tell an in-place data
 * change from insertions, removals, moves and resets. Each test loads a catalogue through the
 * fixture and attaches a log once the starting rows exist. It then makes one change and checks
 * both the resulting rows and the signals. The changes covered are a toggle, page growth, a status
 * change, a hold, a reload, a filter, a language switch and the model's destruction.
 */
#include "NodeListFixture.h"

#include <QSignalSpy>

using Kind = NodeListRules::RowKind;
using Badge = NodeListRules::Badge;
using R = NodeListModel;

namespace {

// Every kind of change the model announced, to tell edits, data changes and resets apart.
struct ChangeLog {
    // Each spy connects here, so only signals sent after the log is made are counted.
    explicit ChangeLog(NodeListModel &rows)
        : inserted(&rows, &QAbstractItemModel::rowsInserted)
        , removed(&rows, &QAbstractItemModel::rowsRemoved)
        , moved(&rows, &QAbstractItemModel::rowsMoved)
        , reset(&rows, &QAbstractItemModel::modelReset)
        , changed(&rows, &QAbstractItemModel::dataChanged)
    {
    }

    // [first, last] of each insertion or removal.
    static QList<std::pair<int, int>> ranges(const QSignalSpy &spy)
    {
        QList<std::pair<int, int>> result;
        for (const QList<QVariant> &call : spy)
            result.append({call.at(1).toInt(), call.at(2).toInt()});
        return result;
    }

    // The rows and roles that dataChanged named.
    QList<int> changedRows() const
    {
        QList<int> result;
        for (const QList<QVariant> &call : changed) {
            // dataChanged carries (topLeft, bottomRight, roles), and every row in the span is
            // listed, so a change over rows 0 to 1 gives {0, 1}.
            for (int row = call.at(0).toModelIndex().row(); row <= call.at(1).toModelIndex().row();
                 ++row)
                result.append(row);
        }
        return result;
    }

    QSet<int> changedRoles() const
    {
        QSet<int> result;
        for (const QList<QVariant> &call : changed) {
            // A dataChanged with an empty role list adds no role to the set.
            for (int role : call.at(2).value<QList<int>>())
                result.insert(role);
        }
        return result;
    }

    bool onlyDataChanged() const
    {
        // Also true when nothing at all was sent.
        return inserted.isEmpty() && removed.isEmpty() && moved.isEmpty() && reset.isEmpty();
    }

    QSignalSpy inserted;
    QSignalSpy removed;
    QSignalSpy moved;
    QSignalSpy reset;
    QSignalSpy changed;
};

} // namespace

class NodeListRows : public NodeListTest {
    // Keeps the texts in English for the whole test, so labels compare against English strings.
    LanguageScope m_english{AppLanguage::en};
};

TEST_F(NodeListRows, OneRowPerVisibleGroupWithItsTextsAndPick)
{
    loadCountries();
    ASSERT_EQ(rows().rowCount(), 3);
    EXPECT_EQ(column(R::titleRole), (QStringList{"France", "Germany", "Netherlands"}));
    EXPECT_EQ(column(R::groupIdRole), (QStringList{"FR", "DE", "NL"}));
    EXPECT_EQ(column(R::flagRole), (QStringList{"🇫🇷", "🇩🇪", "🇳🇱"}));
    // A group row picks its first node.
    EXPECT_EQ(column(R::addressRole), (QStringList{"bravo", "alpha", "charlie"}));
    EXPECT_EQ(column(R::kindRole), QStringList(3, QString::number(int(Kind::group))));
    // Only France has more than one node, so only its row shows a toggle and a label.
    EXPECT_EQ(column(R::showsToggleRole), (QStringList{"true", "false", "false"}));
    EXPECT_EQ(column(R::toggleLabelRole), (QStringList{"Expand France", "", ""}));
    // The last visible section, the Netherlands, has no divider.
    EXPECT_EQ(column(R::showsDividerRole), (QStringList{"true", "true", "false"}));
    // "bravo" is the best node and so the active one; nothing is connected.
    EXPECT_EQ(column(R::isActiveRole), (QStringList{"true", "false", "false"}));
    EXPECT_EQ(column(R::badgeRole), QStringList(3, QString::number(int(Badge::none))));
    EXPECT_EQ(column(R::isDimmedRole), QStringList(3, "false"));
}

TEST_F(NodeListRows, OpeningAGroupInsertsItsNodeRowsAndMovesTheDivider)
{
    loadCountries();
    rows();
    ChangeLog log(rows());

    rows().toggleExpanded("FR");

    EXPECT_EQ(ChangeLog::ranges(log.inserted), (QList<std::pair<int, int>>{{1, 3}}));
    EXPECT_TRUE(log.removed.isEmpty());
    EXPECT_TRUE(log.reset.isEmpty());
    // Row 0 changes in place, because its label and its divider now differ.
    EXPECT_EQ(log.changedRows(), QList<int>{0});
    EXPECT_EQ(rows().expanded(), QStringList{"FR"});
    EXPECT_EQ(column(R::titleRole),
              (QStringList{"France", "Paris", "Lyon", "Nice", "Germany", "Netherlands"}));
    EXPECT_EQ(column(R::addressRole),
              (QStringList{"bravo", "bravo", "delta", "echo", "alpha", "charlie"}));
    EXPECT_EQ(value(1, R::kindRole).toInt(), int(Kind::node));
    // With France open, its section ends at Nice, row 3, which takes the divider from the group
    // row.
    EXPECT_EQ(column(R::showsDividerRole),
              (QStringList{"false", "false", "false", "true", "true", "false"}));
    EXPECT_EQ(value(0, R::toggleLabelRole).toString(), "Collapse France");
    // Both the group row and bravo's node row count as active.
    EXPECT_EQ(column(R::isActiveRole),
              (QStringList{"true", "true", "false", "false", "false", "false"}));

    // Only the data log is cleared, so the insertion count checked below still holds the opening's
    // one insertion, and closing must add none.
    log.changed.clear();
    rows().toggleExpanded("FR");

    EXPECT_EQ(ChangeLog::ranges(log.removed), (QList<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(log.inserted.count(), 1);
    EXPECT_EQ(log.changedRows(), QList<int>{0});
    EXPECT_EQ(rows().rowCount(), 3);
    EXPECT_TRUE(rows().expanded().isEmpty());
}

TEST_F(NodeListRows, AGroupOfOneNodeShowsNoNodeRowsWhenOpened)
{
    loadCountries();
    // Germany has a single node and "gone" names no group, so no rows appear, yet Germany's row
    // still reports itself as expanded.
    rows().setExpanded({"DE", "gone"});
    EXPECT_EQ(column(R::titleRole), (QStringList{"France", "Germany", "Netherlands"}));
    EXPECT_EQ(value(1, R::isExpandedRole).toBool(), true);
}

TEST_F(NodeListRows, APageGrowthInsertsTheNewGroupsBelow)
{
    loadManyCountries(25);
    // 25 groups under a display limit of ten give ten rows.
    ASSERT_EQ(rows().rowCount(), 10);
    ChangeLog log(rows());

    // Rows far from the end of the page ask for nothing; rows of other kinds neither.
    rows().rowsShownThrough(6);
    rows().rowsShownThrough(-1);
    rows().rowsShownThrough(10);
    // Lets any queued page growth run before the limit is checked.
    Wait::drain();
    EXPECT_EQ(model().displayLimit(), 10);

    // Row 7 lies near enough to the end of the ten-row page to ask for the next one, while row 6
    // did not.
    rows().rowsShownThrough(7);
    EXPECT_EQ(model().displayLimit(), 10) << "the page grows on the next turn of the event loop";
    ASSERT_TRUE(eventually([&] { return model().displayLimit() == 20; }));

    // The second page of ten groups goes in below as rows 10 to 19.
    EXPECT_EQ(ChangeLog::ranges(log.inserted), (QList<std::pair<int, int>>{{10, 19}}));
    EXPECT_TRUE(log.removed.isEmpty());
    EXPECT_TRUE(log.reset.isEmpty());
    // The former last section now ends with a divider.
    EXPECT_EQ(log.changedRows(), QList<int>{9});
    EXPECT_EQ(log.changedRoles(), QSet<int>{R::showsDividerRole});
    EXPECT_EQ(value(10, R::titleRole).toString(), "Country 10");

    rows().rowsShownThrough(19);
    // Only 25 groups exist, so the third page adds five rows, 20 to 24, and the limit stops at 25.
    ASSERT_TRUE(eventually([&] { return model().displayLimit() == 25; }));
    EXPECT_EQ(ChangeLog::ranges(log.inserted), (QList<std::pair<int, int>>{{10, 19}, {20, 24}}));
    EXPECT_EQ(rows().rowCount(), 25);
    EXPECT_TRUE(log.reset.isEmpty());
}

TEST_F(NodeListRows, ANodeRowCountsAsItsGroupForThePage)
{
    QList<QJsonObject> nodes;
    for (int i = 0; i < 12; ++i) {
        const QString number = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        nodes.append(node("node-" + number, "Country " + number, "X" + number, "City", true, i));
    }
    // These second nodes give X02 and X08 two nodes each, so opening those groups adds rows.
    nodes.append(node("node-02b", "Country 02", "X02", "Town", true, 50));
    nodes.append(node("node-08b", "Country 08", "X08", "Town", true, 50));
    backend.script("GET", "/api/nodes", Wire::nodes(nodes));
    Wait::result(model().loadNodes(false));
    rows().setExpanded({"X02", "X08"});
    // X02's group row sits at row 2 with its two node rows at 3 and 4. Every later group shifts
    // down two, so X08's group row is row 10 and its node rows are 11 and 12.
    ASSERT_EQ(column(R::groupIdRole).mid(2, 4), (QStringList{"X02", "X02", "X02", "X03"}));
    ASSERT_EQ(column(R::groupIdRole).mid(10, 4), (QStringList{"X08", "X08", "X08", "X09"}));
    ASSERT_EQ(value(11, R::kindRole).toInt(), int(Kind::node));

    // A node row of the third group is far from the end of the page; one of the ninth is not.
    rows().rowsShownThrough(3);
    Wait::drain();
    EXPECT_EQ(model().displayLimit(), 10);
    rows().rowsShownThrough(11);
    // Row 11 counts as the ninth group, like row 8 of a plain page, and with only twelve groups
    // the limit stops at 12.
    ASSERT_TRUE(eventually([&] { return model().displayLimit() == 12; }));
}

TEST_F(NodeListRows, AStatusChangeOnlyChangesTheDataOfTheRowsItTouches)
{
    givenSavedConfiguration();
    loadCountries();
    rows().setExpanded({"FR"});
    ChangeLog log(rows());
    backend.script("POST", "/api/connect", Wire::connected("s1", "bravo"));

    model().selectNode(listed("bravo"));

    // The status is already connecting when selectNode returns, before the tunnel has started.
    ASSERT_EQ(model().displayStatus(), VPNManager::Status::connecting);
    EXPECT_TRUE(log.onlyDataChanged());
    // Rows 0 and 1, France's group row and bravo's node row, are the active ones and carry the
    // connecting badge.
    EXPECT_EQ(column(R::badgeRole),
              (QStringList{QString::number(int(Badge::connecting)),
                           QString::number(int(Badge::connecting)), "0", "0", "0", "0"}));
    EXPECT_TRUE(column(R::badgeTextRole).contains("Connecting…"));
    // While connecting, every row except the active ones is dimmed.
    EXPECT_EQ(column(R::isDimmedRole),
              (QStringList{"false", "false", "true", "true", "true", "true"}));
    EXPECT_EQ(log.changedRoles(), (QSet<int>{R::badgeRole, R::badgeTextRole, R::isDimmedRole}));

    // Waits for the fake tunnel to start before reporting the connection as up.
    ASSERT_TRUE(eventually([&] { return tunnel().startCount == 1; }));
    report(VPNConnection::connected);
    ASSERT_TRUE(
        eventually([&] { return model().displayStatus() == VPNManager::Status::connected; }));
    EXPECT_TRUE(log.onlyDataChanged());
    EXPECT_EQ(value(1, R::badgeTextRole).toString(), "Connected");
    EXPECT_EQ(column(R::isDimmedRole), QStringList(6, "false"));

    log.changed.clear();
    model().setActiveNode(listed("alpha"));
    EXPECT_TRUE(log.onlyDataChanged());
    // Rows 0 and 1 lose the active mark and Germany's row 4 gains it, while the other rows send
    // nothing.
    EXPECT_EQ(log.changedRows(), (QList<int>{0, 1, 4}));
    EXPECT_EQ(column(R::isActiveRole),
              (QStringList{"false", "false", "false", "false", "true", "false"}));
    // The connected badge moves along with the active mark.
    EXPECT_EQ(value(4, R::badgeTextRole).toString(), "Connected");
}

// A list on its way out keeps its rows as they were; released, it catches up in place.
TEST_F(NodeListRows, HeldTheRowsStayAsTheyWereUntilReleased)
{
    givenSavedConfiguration();
    loadCountries();
    ASSERT_EQ(rows().rowCount(), 3);
    const QStringList badges = column(R::badgeTextRole);
    // Held before the log exists, so any signal counted below came while the rows were held.
    rows().setHeld(true);
    ChangeLog log(rows());
    backend.script("POST", "/api/connect", Wire::connected("s1", "bravo"));

    model().selectNode(listed("bravo"));
    rows().setExpanded({"FR"});
    ASSERT_EQ(model().displayStatus(), VPNManager::Status::connecting);
    // Neither the new status nor France's opening reaches the rows while they are held.
    EXPECT_EQ(column(R::badgeTextRole), badges);
    EXPECT_FALSE(badges.contains("Connecting…"));
    EXPECT_TRUE(log.changed.isEmpty());
    EXPECT_TRUE(log.onlyDataChanged());

    rows().setHeld(false);
    // On release, France's three node rows come in and the badge catches up, without a reset.
    EXPECT_EQ(rows().rowCount(), 6);
    EXPECT_TRUE(column(R::badgeTextRole).contains("Connecting…"));
    EXPECT_TRUE(log.reset.isEmpty());
}

TEST_F(NodeListRows, AReloadKeepsTheRowsThatStayAndOpenGroupsOpen)
{
    loadManyCountries(25);
    // Every group here has one node, so opening BE adds no rows; the test checks only that the
    // open set survives the reload.
    rows().setExpanded({"BE"});
    rows().rowsShownThrough(9);
    ASSERT_TRUE(eventually([&] { return model().displayLimit() == 20; }));
    ChangeLog log(rows());

    Wait::result(model().loadNodes(true));

    // The limit returns to ten: the second page leaves, the first stays as it was.
    EXPECT_EQ(model().displayLimit(), 10);
    // The reload brings the limit back to ten, so the second page, rows 10 to 19, is removed and
    // row 9 changes in place as the new last section.
    EXPECT_EQ(ChangeLog::ranges(log.removed), (QList<std::pair<int, int>>{{10, 19}}));
    EXPECT_TRUE(log.inserted.isEmpty());
    EXPECT_TRUE(log.reset.isEmpty());
    EXPECT_EQ(log.changedRows(), QList<int>{9});
    EXPECT_EQ(rows().expanded(), QStringList{"BE"});
}

TEST_F(NodeListRows, AReloadThatChangesANodeChangesOnlyItsRow)
{
    loadCountries();
    rows().setExpanded({"FR"});
    ChangeLog log(rows());
    // Only delta's city differs, and with France open that node is row 2.
    scriptCountries("Lyon Part-Dieu");

    Wait::result(model().loadNodes(true));

    EXPECT_TRUE(log.onlyDataChanged());
    EXPECT_EQ(log.changedRows(), QList<int>{2});
    EXPECT_EQ(log.changedRoles(), QSet<int>{R::titleRole});
    EXPECT_EQ(value(2, R::titleRole).toString(), "Lyon Part-Dieu");
}

TEST_F(NodeListRows, AGroupWhoseFirstNodeChangesKeepsItsRow)
{
    loadCountries();
    rows();
    ChangeLog log(rows());
    // bravo goes offline and echo is gone, while France stays closed.
    backend.script("GET", "/api/nodes",
                   Wire::nodes({node("alpha", "Germany", "DE", "Berlin", true, 5),
                                node("bravo", "France", "FR", "Paris", false, 2),
                                node("charlie", "Netherlands", "NL", "Amsterdam", false, 0),
                                node("delta", "France", "FR", "Lyon", true, 4)}));

    Wait::result(model().loadNodes(true));

    EXPECT_TRUE(log.onlyDataChanged());
    // France's row keeps its place, and only its picked node changes, to delta.
    EXPECT_EQ(log.changedRoles(), QSet<int>{R::addressRole});
    EXPECT_EQ(column(R::addressRole), (QStringList{"delta", "alpha", "charlie"}));
}

TEST_F(NodeListRows, AListThatKeepsNoRowIsReset)
{
    backend.script("GET", "/api/nodes",
                   Wire::nodes({Wire::node("alpha", "Germany", "DE", true, 5),
                                Wire::node("kilo", "Japan", "JP", true, 1, "v2ray")}));
    Wait::result(model().loadNodes(false));
    // Only one of the two nodes yields a row under the starting settings.
    ASSERT_EQ(rows().rowCount(), 1);
    ChangeLog log(rows());

    model().settings()->setProtocolFilter("v2ray");

    // No row of the old list stays under the v2ray filter, so the model resets instead of removing
    // and inserting.
    EXPECT_EQ(log.reset.count(), 1);
    EXPECT_EQ(column(R::titleRole), QStringList{"Japan"});

    // A list that keeps some of its rows inserts or removes the others.
    log.reset.clear();
    // The wireguard step keeps no row of the Japan-only list and so gives the one reset. The
    // switch to "all" then keeps Germany and inserts Japan above it at row 0.
    model().settings()->setProtocolFilter("wireguard");
    model().settings()->setProtocolFilter("all");
    EXPECT_EQ(log.reset.count(), 1) << "Germany replaced Japan";
    EXPECT_EQ(column(R::titleRole), (QStringList{"Japan", "Germany"}));
    EXPECT_EQ(ChangeLog::ranges(log.inserted), (QList<std::pair<int, int>>{{0, 0}}));
}

TEST_F(NodeListRows, ALanguageChangeRetranslatesTheRowTextsInPlace)
{
    loadCountries();
    rows();
    ChangeLog log(rows());
    {
        // Each switch of language, into German and back at the end of the scope, retranslates the
        // toggle label in place.
        const LanguageScope german(AppLanguage::de);
        EXPECT_EQ(value(0, R::toggleLabelRole).toString(), "France ausklappen");
    }
    EXPECT_TRUE(log.onlyDataChanged());
    EXPECT_EQ(log.changedRoles(), QSet<int>{R::toggleLabelRole});
    EXPECT_EQ(value(0, R::toggleLabelRole).toString(), "Expand France");
}

TEST_F(NodeListRows, ARowPicksItsNode)
{
    givenSavedConfiguration();
    loadCountries();
    rows().setExpanded({"FR"});
    // Two replies are queued in order, one for each pick below.
    backend.script("POST", "/api/connect",
                   {Wire::connected("s1", "alpha"), Wire::connected("s2", "delta")});

    rows().select(4); // Germany's group row
    ASSERT_TRUE(eventually([&] { return connectRequestBodies().size() == 1; }));
    EXPECT_EQ(connectRequestBodies().last().json()["nodeAddress"].toString(), "alpha");

    rows().select(2); // Lyon's node row
    ASSERT_TRUE(eventually([&] { return connectRequestBodies().size() == 2; }));
    EXPECT_EQ(connectRequestBodies().last().json()["nodeAddress"].toString(), "delta");
}

TEST_F(NodeListRows, TheRowsEmptyWhenTheModelGoes)
{
    loadCountries();
    ASSERT_EQ(rows().rowCount(), 3);
    // After the application model is destroyed the list is empty, and the calls below must not
    // fail on it. Wait::drain lets anything they queued run before TearDown checks for warnings.
    destroyModel();
    EXPECT_EQ(rows().rowCount(), 0);
    rows().select(0);
    rows().rowsShownThrough(0);
    Wait::drain();
}
