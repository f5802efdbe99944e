/*
 * Tests QuickConnectModel, a list model showing the first five of the app model's filtered nodes
 * with their texts, flag, and active and connected roles. The fixture creates the model lazily,
 * attaches a QAbstractItemModelTester that reports inconsistencies as warnings, and only then sets
 * the app model. Nodes come from the scripted backend of NodeListTest. The tests check row
 * contents, updates made without a model reset, persistent indexes across moves, and emptiness
 * when the app model is unset or destroyed.
 */
#include "shell/QuickConnectModel.h"

#include "NodeListFixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace {

// Checks the model on every change and lists its rows by one role.
class QuickConnectRows : public NodeListTest {
public:
    QuickConnectModel &quick()
    {
        // The tester is attached before setAppModel, so the first population is checked as well.
        if (!m_quick) {
            m_quick = std::make_unique<QuickConnectModel>();
            m_tester = std::make_unique<QAbstractItemModelTester>(
                m_quick.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
            m_quick->setAppModel(&model());
        }
        return *m_quick;
    }

    // Reads one role from every row in order, for whole-column comparisons.
    QVariantList column(QuickConnectModel::Role role)
    {
        QVariantList values;
        for (int row = 0; row < quick().rowCount(); ++row)
            values.append(quick().data(quick().index(row), role));
        return values;
    }

    QStringList addresses()
    {
        QStringList list;
        for (const QVariant &value : column(QuickConnectModel::addressRole))
            list.append(value.toString());
        return list;
    }

private:
    std::unique_ptr<QuickConnectModel> m_quick;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

} // namespace

TEST_F(QuickConnectRows, TheFirstFiveFilteredNodesWithTheirTexts)
{
    EXPECT_EQ(quick().count(), 0);
    // Seven countries load but only the first five nodes become rows, with count matching.
    loadManyCountries(7);
    EXPECT_EQ(addresses(), QStringList({"node-00", "node-01", "node-02", "node-03", "node-04"}));
    EXPECT_EQ(quick().count(), 5);
    const QModelIndex second = quick().index(1);
    EXPECT_EQ(second.data(QuickConnectModel::shortNameRole).toString(), "Country 01");
    EXPECT_EQ(second.data(QuickConnectModel::locationLineRole).toString(), "City 01, Country 01");
    EXPECT_EQ(second.data(QuickConnectModel::flagRole).toString(), QStringLiteral("🇧🇪"));
}

TEST_F(QuickConnectRows, TheActiveRowAndTheConnectedFlagFollowTheModel)
{
    givenSavedConfiguration();
    loadStandardNodes();
    // Online nodes first, then by name: France ("bravo", the best and so active), Germany, and
    // the Netherlands offline.
    EXPECT_EQ(addresses(), QStringList({"bravo", "alpha", "charlie"}));
    EXPECT_EQ(column(QuickConnectModel::isActiveRole), QVariantList({true, false, false}));
    EXPECT_EQ(column(QuickConnectModel::connectedRole), QVariantList({false, false, false}));

    // Connecting must update the rows through data changes and not a reset, which the empty spy
    // confirms.
    QSignalSpy reset(&quick(), &QAbstractItemModel::modelReset);
    connectTo("alpha", "s1");
    EXPECT_EQ(column(QuickConnectModel::isActiveRole), QVariantList({false, true, false}));
    // connectedRole turns true on every row once any node is connected, not only on the connected
    // node's row.
    EXPECT_EQ(column(QuickConnectModel::connectedRole), QVariantList({true, true, true}));
    EXPECT_TRUE(reset.isEmpty());
}

TEST_F(QuickConnectRows, RowsThatStayKeepTheirPlaceInTheModelWhileOthersComeGoAndMove)
{
    loadManyCountries(7);
    // Persistent indexes must keep pointing at the same nodes through the removals, insertions and
    // moves below.
    const QPersistentModelIndex third = quick().index(2);
    const QPersistentModelIndex fourth = quick().index(3);
    QSignalSpy reset(&quick(), &QAbstractItemModel::modelReset);
    QSignalSpy count(&quick(), &QuickConnectModel::countChanged);

    // "node-01" goes, a new first node comes, and "node-04" and "node-03" trade places.
    backend.script("GET", "/api/nodes",
                   Wire::nodes({node("new", "Andorra", "AD", "Andorra", true, 9),
                                node("node-00", "Country 00", "AT", "City 00", true, 0),
                                node("node-02", "Country 02", "BG", "City 02", true, 2),
                                node("node-03", "Country 05", "CY", "City 03", true, 3),
                                node("node-04", "Country 03", "CH", "City 04", true, 4)}));
    Wait::result(model().loadNodes(false));

    EXPECT_EQ(addresses(), QStringList({"new", "node-00", "node-02", "node-04", "node-03"}));
    EXPECT_TRUE(reset.isEmpty());
    // There are still five rows, so countChanged must not fire even though rows came and went.
    EXPECT_TRUE(count.isEmpty());
    ASSERT_TRUE(third.isValid() && fourth.isValid());
    EXPECT_EQ(third.data(QuickConnectModel::addressRole).toString(), "node-02");
    EXPECT_EQ(fourth.data(QuickConnectModel::addressRole).toString(), "node-03");
    // Same address with a changed short name: the row's data is refreshed in place.
    EXPECT_EQ(fourth.data(QuickConnectModel::shortNameRole).toString(), "Country 05");

    backend.script("GET", "/api/nodes", Wire::nodes({}));
    Wait::result(model().loadNodes(false));
    EXPECT_EQ(quick().count(), 0);
    // Emptying the list emits countChanged exactly once.
    EXPECT_EQ(count.count(), 1);
}

TEST_F(QuickConnectRows, WithoutAModelThereAreNoRows)
{
    loadManyCountries(3);
    EXPECT_EQ(quick().count(), 3);
    // Detaching empties the rows and reattaching restores them; destroying the app model also
    // empties them.
    quick().setAppModel(nullptr);
    EXPECT_EQ(quick().count(), 0);
    quick().setAppModel(&model());
    EXPECT_EQ(quick().count(), 3);
    destroyModel();
    EXPECT_EQ(quick().count(), 0);
}
