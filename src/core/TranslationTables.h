#pragma once

#include "AppLanguage.h"

#include <QString>

// The compiled translation tables of the nine languages other than English. A language's table
// is loaded on its first lookup, once per process and safely from any thread; English has none.
class TranslationTables {
public:
    TranslationTables() = delete;

    // The translation of `key` in `language`; an empty text when there is no row for it.
    static QString lookup(AppLanguage language, const QString &key);
};
