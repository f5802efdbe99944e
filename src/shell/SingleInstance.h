#pragma once

#include "LaunchMessage.h"

#include <QLocalServer>
#include <QObject>
#include <QStringList>

// One running program per user: a second launch hands its arguments to the first and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QString name = defaultName(), QObject *parent = nullptr);

    // True when another instance of this same user took `request`; otherwise this one starts
    // listening.
    bool forwardToRunning(const LaunchMessage::Request &request);

    // The socket in this user's private folder; empty, after one logged line saying why, when
    // that folder fails its check: the program then starts on its own.
    static QString defaultName();

signals:
    // Another launch of the program, with the arguments and the activation token it was given.
    void reopened(const LaunchMessage::Request &request);

private:
    void readFrom(QLocalSocket *socket);

    QString m_name;
    QLocalServer m_server;
};

Q_DECLARE_METATYPE(LaunchMessage::Request)
