#pragma once

#include "connection/AppModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The VPN-permission primer's texts and its one request. While the request runs ("requesting")
// both buttons and the sheet's dismissal are blocked; when the model answers, whatever the
// answer, the primer is idle again and finished() closes the sheet. The request is not bound to
// the view: it goes on when the primer goes away, which then hears nothing of its end.
class PermissionPrimer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool requesting READ requesting NOTIFY requestingChanged)
    Q_PROPERTY(bool buttonsEnabled READ buttonsEnabled NOTIFY requestingChanged)
    Q_PROPERTY(bool dismissible READ dismissible NOTIFY requestingChanged)
    Q_PROPERTY(bool showsSpinner READ requesting NOTIFY requestingChanged)
    Q_PROPERTY(QString allowLabel READ allowLabel NOTIFY textsChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString body READ body NOTIFY textsChanged)
    Q_PROPERTY(QString notNowLabel READ notNowLabel NOTIFY textsChanged)
    Q_PROPERTY(QString hint READ hint NOTIFY textsChanged)

public:
    explicit PermissionPrimer(QObject *parent = nullptr);

    bool requesting() const { return m_requesting; }
    bool buttonsEnabled() const { return !m_requesting; }
    bool dismissible() const { return !m_requesting; }
    QString allowLabel() const;
    static QString title();
    static QString body();
    static QString notNowLabel();
    static QString hint();

    // Asks the model to install the VPN configuration; ignored while a request runs.
    Q_INVOKABLE void allow(AppModel *model);

signals:
    void requestingChanged();
    void textsChanged();
    // The request has ended: the sheet closes.
    void finished();

private:
    static QCoro::Task<void> request(QPointer<AppModel> model, QPointer<PermissionPrimer> self);
    void setRequesting(bool requesting);

    bool m_requesting = false;
};
