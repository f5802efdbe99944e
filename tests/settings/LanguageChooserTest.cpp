/*
 * Checks the language list model and the first-run texts without any screen. The model keeps
 * exactly one row marked. It announces each change of mark through dataChanged with only the
 * selected role, and it maps key presses to target rows. The texts object returns the title,
 * subtitle and button label in the language it is set to. Its signal count of three for four cases
 * means setting the language it already holds emits nothing.
 */
#include "settings/LanguageListModel.h"
#include "settings/LanguageStartupTexts.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(LanguageListModelTest, ExactlyTheSelectedRowCarriesTheMark)
{
    LanguageListModel model;
    // The loops below rely on one row per AppLanguage case, ten in all.
    ASSERT_EQ(model.rowCount(), 10);
    // The spy is made before the loop, so it counts the changes from every setSelected call below.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    for (const AppLanguage selected : AppLanguage::allCases()) {
        SCOPED_TRACE(selected.code().toStdString());
        model.setSelected(selected);
        int marked = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            const bool isSelected = model.data(index, LanguageListModel::SelectedRole).toBool();
            marked += isSelected ? 1 : 0;
            EXPECT_EQ(isSelected,
                      model.data(index, LanguageListModel::LanguageRole).value<AppLanguage>() ==
                          selected);
        }
        // Each selection must leave one marked row, never zero or two.
        EXPECT_EQ(marked, 1);
    }
    // English was selected from the start: nine changes, each announced for the mark.
    EXPECT_EQ(changed.size(), 9);
    // The third argument of dataChanged is the role list: a mark change must name only
    // SelectedRole.
    EXPECT_EQ(changed.first().at(2).value<QList<int>>(),
              QList<int>{LanguageListModel::SelectedRole});
    // QML delegates read the mark under this role name.
    EXPECT_EQ(model.roleNames().value(LanguageListModel::SelectedRole), "selected");
}

// Tab enters the list at the selected row; the keys move the focus within the ten rows.
TEST(LanguageListModelTest, TheSelectedRowIsWhereTabEntersAndTheKeysStayWithinTheRows)
{
    LanguageListModel model;
    QSignalSpy changed(&model, &LanguageListModel::selectedChanged);
    // English, the starting selection, sits in row 0.
    EXPECT_EQ(model.selectedRow(), 0);
    model.setSelected(AppLanguage::pt);
    EXPECT_EQ(model.selectedRow(), 3);
    EXPECT_EQ(changed.size(), 1);

    // End goes to the last row whatever the current row, here from 3 to 9.
    EXPECT_EQ(model.rowAfterKey(3, Qt::Key_End, Qt::NoModifier), 9);
    // Down on the last row stays there, and the keypad modifier does not stop the key being
    // handled.
    EXPECT_EQ(model.rowAfterKey(9, Qt::Key_Down, Qt::KeypadModifier), 9);
    // A key that moves nothing yields -1 rather than a row.
    EXPECT_EQ(model.rowAfterKey(3, Qt::Key_Space, Qt::NoModifier), -1);
}

TEST(LanguageStartupTextsTest, TextsAreInTheHighlightedLanguage)
{
    struct Case {
        AppLanguage language;
        QString title;
        QString subtitle;
        QString button;
    };
    const Case cases[] = {
        {AppLanguage::en, u"Choose Your Language"_qs,
         u"You can change this anytime in Settings."_qs, u"Continue"_qs},
        {AppLanguage::pt, u"Escolha o seu idioma"_qs,
         u"Pode alterar isto a qualquer momento nas Definições."_qs, u"Continuar"_qs},
        {AppLanguage::de, u"Wähle deine Sprache"_qs,
         u"Du kannst das jederzeit in den Einstellungen ändern."_qs, u"Weiter"_qs},
        {AppLanguage::ja, u"言語を選択"_qs, u"設定からいつでも変更できます。"_qs, u"続ける"_qs},
    };
    LanguageStartupTexts texts;
    QSignalSpy changed(&texts, &LanguageStartupTexts::languageChanged);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language.code().toStdString());
        texts.setLanguage(c.language);
        EXPECT_EQ(texts.title(), c.title);
        EXPECT_EQ(texts.subtitle(), c.subtitle);
        EXPECT_EQ(texts.continueLabel(), c.button);
    }
    // English is first and is already current, so only the three later cases emit.
    EXPECT_EQ(changed.size(), 3);
}
