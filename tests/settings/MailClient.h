#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the mail client while it lives: receives the "mailto" URLs that
// QDesktopServices would hand to it.
class MailClient : public QObject {
    Q_OBJECT

public:
    MailClient();
    ~MailClient() override;

    Q_INVOKABLE void open(const QUrl &url) { opened.append(url); }

    QList<QUrl> opened;
};
