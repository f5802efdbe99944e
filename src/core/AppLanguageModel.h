/*
 * Lists each AppLanguage from AppLanguage::allCases() as one row; data() gives each row's fields
 * by role, and roleNames() gives the names QML reads them by.
 */
#pragma once

#include "AppLanguage.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The ten interface languages as rows, for the language choosers.
class AppLanguageModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT

public:
    // The roles start past Qt::UserRole so they never collide with Qt's own roles, and each one
    // after the first counts up by one.
    enum Role {
        LanguageRole = Qt::UserRole + 1,
        CodeRole,
        FlagRole,
        NativeNameRole,
        EnglishNameRole
    };
    Q_ENUM(Role)

    explicit AppLanguageModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<AppLanguage> m_languages = AppLanguage::allCases();
};
