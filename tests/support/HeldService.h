#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QList>

// A service of the desktop or the system that holds every question put to one object of its,
// on a bus of the test's own, until the test has it answer or the bus give up on it: a service
// that is slow to start, or one that hangs.
class HeldService : public QDBusVirtualObject {
public:
    HeldService(const QString &busAddress, const QString &service, const QString &path);
    ~HeldService() override;
    HeldService(const HeldService &) = delete;
    HeldService &operator=(const HeldService &) = delete;

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;
    QString introspect(const QString &) const override { return {}; }

    // Answers each question held with `value`.
    void answer(const QVariant &value);
    // Answers each question held as the bus does when a service never answers.
    void giveUp();

    qsizetype heldCount() const { return m_held.size(); }

private:
    QString m_connectionName;
    QString m_path;
    QDBusConnection m_connection;
    QList<QDBusMessage> m_held;
};
