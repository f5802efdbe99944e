#pragma once

#include "core/AppLanguageModel.h"

#include <QtQml/qqmlregistration.h>

// The rows of a language chooser: the ten languages, of which exactly the `selected` one
// carries the selection mark. The list is one Tab stop: the arrow keys move the keyboard focus
// among its rows.
class LanguageListModel : public AppLanguageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppLanguage selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectedChanged)

public:
    enum Role { SelectedRole = EnglishNameRole + 1 };
    Q_ENUM(Role)

    explicit LanguageListModel(QObject *parent = nullptr);

    AppLanguage selected() const { return m_selected; }
    void setSelected(AppLanguage language);
    // The row of the `selected` language, where Tab enters the list.
    int selectedRow() const;

    // The row that the keyboard focus moves to from row `current` when `key` is pressed with
    // `modifiers`; -1 when the key is not one that moves it.
    Q_INVOKABLE int rowAfterKey(int current, int key, int modifiers) const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void selectedChanged();

private:
    AppLanguage m_selected = AppLanguage::en;
};
