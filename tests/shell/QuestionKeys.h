#pragma once

#include <Qt>

// A key pressed on the system's question as it opened, or after a Tab onto "Don't Allow", and
// whether it allows.
struct QuestionKey {
    const char *keys;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool tabFirst;
    bool allows;
};

inline constexpr QuestionKey questionKeys[] = {
    {"Return", Qt::Key_Return, Qt::NoModifier, false, true},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, false, true},
    {"Space", Qt::Key_Space, Qt::NoModifier, false, true},
    {"Escape", Qt::Key_Escape, Qt::NoModifier, false, false},
    {"Tab, Return", Qt::Key_Return, Qt::NoModifier, true, false},
    {"Tab, keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true, false},
    {"Tab, Space", Qt::Key_Space, Qt::NoModifier, true, false},
    {"Tab, Escape", Qt::Key_Escape, Qt::NoModifier, true, false},
};
