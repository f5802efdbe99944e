#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The permission dialog's texts in the current language. The dialog outlives a change of
// language (it is not part of the content that is rebuilt), so its texts follow the change.
class PermissionDialogTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString configurationName READ configurationName WRITE setConfigurationName NOTIFY
                   textsChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString message READ message NOTIFY textsChanged)
    Q_PROPERTY(QString denyTitle READ denyTitle NOTIFY textsChanged)
    Q_PROPERTY(QString allowTitle READ allowTitle NOTIFY textsChanged)

public:
    explicit PermissionDialogTexts(QObject *parent = nullptr);

    const QString &configurationName() const { return m_configurationName; }
    void setConfigurationName(const QString &name);

    QString title() const;
    QString message() const;
    QString denyTitle() const;
    QString allowTitle() const;

signals:
    void textsChanged();

private:
    QString m_configurationName;
};
