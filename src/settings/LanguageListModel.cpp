/*
 * Adds a selected role and a selected-language property on top of the language rows. Key presses
 * are mapped to target rows through ListNavigation.
 */
#include "LanguageListModel.h"

#include "core/ListNavigation.h"

LanguageListModel::LanguageListModel(QObject *parent)
    : AppLanguageModel(parent)
{
}

void LanguageListModel::setSelected(AppLanguage language)
{
    if (language == m_selected)
        return;
    m_selected = language;
    // Both the old and the new row change their mark, so the notice covers all rows instead of
    // tracking which one was marked before.
    emit dataChanged(index(0), index(rowCount() - 1), {SelectedRole});
    emit selectedChanged();
}

int LanguageListModel::selectedRow() const
{
    // The position within allCases; indexOf gives -1 when the language is not among them.
    return static_cast<int>(AppLanguage::allCases().indexOf(m_selected));
}

int LanguageListModel::rowAfterKey(int current, int key, int modifiers) const
{
    // ListNavigation gives no row for keys that do not move the focus, and that empty result
    // becomes -1 for QML.
    return ListNavigation::moved(rowCount(), current, key, Qt::KeyboardModifiers(modifiers))
        .value_or(-1);
}

QVariant LanguageListModel::data(const QModelIndex &index, int role) const
{
    if (role != SelectedRole)
        return AppLanguageModel::data(index, role);
    const QVariant language = AppLanguageModel::data(index, LanguageRole);
    // An index outside the rows yields no language, and then no selected value either.
    if (!language.isValid())
        return {};
    return language.value<AppLanguage>() == m_selected;
}

QHash<int, QByteArray> LanguageListModel::roleNames() const
{
    QHash<int, QByteArray> names = AppLanguageModel::roleNames();
    names.insert(SelectedRole, "selected");
    return names;
}
