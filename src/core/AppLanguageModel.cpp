/*
 * Shows a list of languages to views, one row per language and one role per attribute; the display
 * role gives the native name.
 */
#include "AppLanguageModel.h"

AppLanguageModel::AppLanguageModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int AppLanguageModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_languages.size());
}

QVariant AppLanguageModel::data(const QModelIndex &index, int role) const
{
    // A row past the end, such as one from an index kept after the list shrank, gives an empty
    // value.
    if (!index.isValid() || index.row() >= m_languages.size())
        return {};
    const AppLanguage language = m_languages.at(index.row());
    switch (role) {
    case LanguageRole:
        // The whole value, so QML can read the code, flag and names through the gadget's
        // properties.
        return QVariant::fromValue(language);
    case CodeRole:
        return language.code();
    case FlagRole:
        return language.flag();
    case Qt::DisplayRole:
    case NativeNameRole:
        return language.nativeName();
    case EnglishNameRole:
        return language.englishName();
    default:
        return {};
    }
}

QHash<int, QByteArray> AppLanguageModel::roleNames() const
{
    // These names replace Qt's defaults, so QML delegates have no "display" role and read
    // nativeName instead.
    return {{LanguageRole, "language"},
            {CodeRole, "code"},
            {FlagRole, "flag"},
            {NativeNameRole, "nativeName"},
            {EnglishNameRole, "englishName"}};
}
