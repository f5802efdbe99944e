/*
 * Supplies the catalogues and the row model for the node-list tests. The script helpers only queue
 * a GET /api/nodes reply on the fake backend, while the load helpers also wait for loadNodes to
 * finish and assert the group count. rows() builds the row model on its first call, so it must run
 * before value() or column(), which use m_rows directly.
 */
#include "NodeListFixture.h"

namespace {

// Codes with a flag, so that the screenshots show one; countries past the thirtieth have none and
// are grouped by their names.
QString twoLetterCode(int index)
{
    static const QStringList codes = QStringLiteral("AT BE BG CH CY CZ DE DK EE ES FI FR GB GR HR "
                                                    "HU IE IS IT JP LT LU LV NL NO PL PT RO SE SI")
                                         .split(u' ');
    // value() gives an empty string past the end of the list, so index 30 gets an empty code
    // instead of failing.
    return codes.value(index);
}

} // namespace

QJsonObject NodeListTest::node(const QString &address, const QString &country, const QString &code,
                               const QString &city, bool online, qint64 peers)
{
    QJsonObject node = Wire::node(address, country, code, online, peers);
    // The city is set on top of what Wire::node builds.
    node["city"] = city;
    return node;
}

void NodeListTest::TearDown()
{
    // The tester reports in Warning mode, so a broken model invariant shows up here, with every
    // warning joined into the failure text.
    EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
}

void NodeListTest::scriptCountries(const QString &lyonCity)
{
    backend.script("GET", "/api/nodes",
                   Wire::nodes({node("alpha", "Germany", "DE", "Berlin", true, 5),
                                node("bravo", "France", "FR", "Paris", true, 2),
                                node("charlie", "Netherlands", "NL", "Amsterdam", false, 0),
                                node("delta", "France", "FR", lyonCity, true, 4),
                                node("echo", "France", "FR", "Nice", false, 1)}));
}

void NodeListTest::loadCountries()
{
    scriptCountries();
    Wait::result(model().loadNodes(false));
    ASSERT_EQ(model().nodeGroups().size(), 3);
}

FakeReply NodeListTest::manyCountries(int count)
{
    QList<QJsonObject> nodes;
    for (int i = 0; i < count; ++i) {
        // Pads to two digits, so i = 7 reads "07", giving "node-07" and "Country 07".
        const QString number = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        nodes.append(node("node-" + number, "Country " + number, twoLetterCode(i), "City " + number,
                          true, i));
    }
    return Wire::nodes(nodes);
}

void NodeListTest::scriptManyCountries(int count)
{
    backend.script("GET", "/api/nodes", manyCountries(count));
}

void NodeListTest::loadManyCountries(int count)
{
    scriptManyCountries(count);
    Wait::result(model().loadNodes(false));
    ASSERT_EQ(model().nodeGroups().size(), count);
}

NodeListModel &NodeListTest::rows()
{
    if (!m_rows) {
        m_rows = std::make_unique<NodeListModel>();
        // Created before setAppModel, so the tester also checks the rows that call brings in.
        m_tester = std::make_unique<QAbstractItemModelTester>(
            m_rows.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
        m_rows->setAppModel(&model());
    }
    return *m_rows;
}

QVariant NodeListTest::value(int row, NodeListModel::Role role) const
{
    return m_rows->data(m_rows->index(row), role);
}

QStringList NodeListTest::column(NodeListModel::Role role) const
{
    QStringList values;
    for (int row = 0; row < m_rows->rowCount(); ++row)
        values.append(value(row, role).toString());
    return values;
}
