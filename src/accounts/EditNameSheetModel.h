#pragma once

#include "AccountSheetModel.h"

// The display-name sheet: the typed name, when Save may be pressed, and the save itself.
class EditNameSheetModel : public AccountSheetModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool saveEnabled READ saveEnabled NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString explanation READ explanation NOTIFY textsChanged)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY textsChanged)
    Q_PROPERTY(QString saveTitle READ saveTitle NOTIFY textsChanged)

public:
    using AccountSheetModel::AccountSheetModel;

    const QString &name() const { return m_name; }
    void setName(const QString &name);
    // Two characters at least once the spaces and tabs at the ends are gone; the account
    // manager checks the name again by its own rule.
    bool saveEnabled() const;

    QString title() const;
    QString explanation() const;
    QString placeholder() const;
    QString saveTitle() const;

    // The sheet came on screen: the current name to edit, and no error text.
    Q_INVOKABLE void appear();
    // Saves the name as typed; the sheet closes once the manager has changed it.
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel() { emit dismissRequested(); }

signals:
    void nameChanged();

private:
    QString m_name;
};
