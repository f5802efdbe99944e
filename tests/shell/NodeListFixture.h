#pragma once

#include "ShellTestSupport.h"
#include "shell/NodeListModel.h"
#include "support/ViewHarness.h"
#include "support/model/ModelFixture.h"

#include <QAbstractItemModelTester>
#include <memory>

// An application model on the fake backend with a node list over it. The catalogue of
// `loadCountries` is three groups in this order: France ("bravo" Paris, "delta" Lyon, "echo"
// Nice offline), Germany ("alpha") and the Netherlands ("charlie", offline); "bravo" is the best
// node and so becomes active.
class NodeListTest : public ModelTest {
public:
    // The item-model checks report through warnings: any warning fails the test.
    void TearDown() override;

    // A node of the wire with its city.
    static QJsonObject node(const QString &address, const QString &country, const QString &code,
                            const QString &city, bool online, qint64 peers);
    void scriptCountries(const QString &lyonCity = QStringLiteral("Lyon"));
    void loadCountries();
    // `count` groups of one online node each, "node-00" first; "node-07" is the eighth group.
    static FakeReply manyCountries(int count);
    void scriptManyCountries(int count);
    void loadManyCountries(int count);

    // The list's model, checked by QAbstractItemModelTester on every change.
    NodeListModel &rows();
    QVariant value(int row, NodeListModel::Role role) const;
    QStringList column(NodeListModel::Role role) const;

    MessageCollector messages;

private:
    std::unique_ptr<NodeListModel> m_rows;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};
