#pragma once

#include "core/AppLanguageModel.h"

#include <QtQml/qqmlregistration.h>

// The rows of a language chooser: the ten languages, of which exactly the `selected` one
// carries the selection mark.
class LanguageListModel : public AppLanguageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppLanguage selected READ selected WRITE setSelected NOTIFY selectedChanged)

public:
    enum Role { SelectedRole = EnglishNameRole + 1 };
    Q_ENUM(Role)

    explicit LanguageListModel(QObject *parent = nullptr);

    AppLanguage selected() const { return m_selected; }
    void setSelected(AppLanguage language);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void selectedChanged();

private:
    AppLanguage m_selected = AppLanguage::en;
};
