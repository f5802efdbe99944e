/*
 * Checks that PowerButtonModel derives every colour, glow value, visible layer and accessible name
 * from its status and appearance, and that it announces changes. A table of expected theme roles
 * per status is compared against Theme::color under both the light and dark appearances, with
 * `resolve` applying a table entry's opacity to the theme colour. Each case configures a fresh
 * model with setDark and then setStatus before querying it. Further tests check that only real
 * changes emit `changed`, and that the power symbol name has an outline at the model's icon size.
 */
#include "shell/PowerButtonModel.h"

#include "ShellTestSupport.h"
#include "shell/SymbolOutline.h"

#include <gtest/gtest.h>

namespace {

using Status = VPNManager::Status;
using Role = Theme::Colour;

// A theme role paired with an opacity multiplier; the default 1.0 keeps the theme colour's own
// alpha, so an entry like {Role::connected} means the plain theme colour.
struct Tinted {
    Role role;
    double opacity = 1.0;
};

// Multiplies the theme colour's alpha by the opacity instead of replacing it, so a colour that is
// already translucent stays proportionally so: an alpha of 0.8 with opacity 0.5 gives 0.4.
QColor resolve(Tinted tinted, Theme::Appearance appearance)
{
    QColor colour = Theme::color(tinted.role, appearance);
    colour.setAlphaF(static_cast<float>(colour.alphaF() * tinted.opacity));
    return colour;
}

} // namespace

class PowerButtonLook : public ::testing::TestWithParam<Theme::Appearance> {};

TEST_P(PowerButtonLook, EveryStatusHasItsColoursGlowAndLayers)
{
    struct Layers {
        bool busy;
        bool ripples;
        bool hairline;
        bool stillOverRipples;
    };
    struct Glow {
        double steady;
        double pulsed;
        double pulsedScale;
    };
    struct Ring {
        Tinted start;
        Tinted end;
        Tinted shadow;
    };
    struct Symbol {
        Role start;
        Role end;
    };
    // One row per status. Connecting and disconnecting differ in ripples and status role, and
    // disconnected and invalid share every expectation.
    const struct {
        Status status;
        Role statusRole;
        Layers layers;
        Glow glow;
        Ring ring;
        Symbol icon;
        const char *accessibleName;
    } cases[] = {
        {Status::connected,
         Role::connected,
         {false, true, false, true},
         {0.35, 0.35, 1},
         {{Role::connected}, {Role::connectedDeep}, {Role::connected, 0.6}},
         {Role::connected, Role::connectedDeep},
         "Disconnect"},
        {Status::connecting,
         Role::connecting,
         {true, true, true, false},
         {0.18, 0.32, 1.08},
         {{Role::connecting, 0.5}, {Role::connecting, 0.5}, {Role::connecting, 0.2}},
         {Role::textSecondary, Role::textSecondary},
         "Disconnect"},
        {Status::disconnecting,
         Role::accent,
         {true, false, true, false},
         {0.18, 0.32, 1.08},
         {{Role::accent, 0.5}, {Role::accent, 0.5}, {Role::accent, 0.2}},
         {Role::textSecondary, Role::textSecondary},
         "Disconnect"},
        {Status::disconnected,
         Role::accent,
         {false, false, true, false},
         {0.18, 0.18, 1},
         {{Role::accent, 0.5}, {Role::accent, 0.5}, {Role::accent, 0.2}},
         {Role::textSecondary, Role::textSecondary},
         "Quick Connect"},
        {Status::invalid,
         Role::accent,
         {false, false, true, false},
         {0.18, 0.18, 1},
         {{Role::accent, 0.5}, {Role::accent, 0.5}, {Role::accent, 0.2}},
         {Role::textSecondary, Role::textSecondary},
         "Quick Connect"},
    };
    const Theme::Appearance appearance = GetParam();
    // Each case builds its own model, so nothing set for an earlier status carries into the next.
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        PowerButtonModel look;
        look.setDark(appearance == Theme::Appearance::dark);
        look.setStatus(c.status);
        EXPECT_EQ(look.busy(), c.layers.busy);
        // showsProgress is expected to follow busy exactly, so both are compared with the same
        // column.
        EXPECT_EQ(look.showsProgress(), c.layers.busy);
        EXPECT_EQ(look.showsRipples(), c.layers.ripples);
        EXPECT_EQ(look.showsHairline(), c.layers.hairline);
        EXPECT_EQ(look.stillOverRipples(), c.layers.stillOverRipples);
        EXPECT_EQ(look.statusColor(), Theme::color(c.statusRole, appearance));
        EXPECT_EQ(look.glowColor(), Theme::color(c.statusRole, appearance));
        // The ripple tint is compared only for statuses whose ripples are shown.
        if (c.layers.ripples) {
            EXPECT_EQ(look.rippleTint(), Theme::color(c.statusRole, appearance));
        }
        EXPECT_DOUBLE_EQ(look.glowOpacity(), c.glow.steady);
        EXPECT_DOUBLE_EQ(look.pulsedGlowOpacity(), c.glow.pulsed);
        // The steady glow scale is 1 for every status; only the pulsed scale grows, to 1.08 for
        // connecting and disconnecting.
        EXPECT_DOUBLE_EQ(look.glowScale(), 1);
        EXPECT_DOUBLE_EQ(look.pulsedGlowScale(), c.glow.pulsedScale);
        EXPECT_EQ(look.ringStartColor(), resolve(c.ring.start, appearance));
        EXPECT_EQ(look.ringEndColor(), resolve(c.ring.end, appearance));
        EXPECT_EQ(look.ringShadowColor(), resolve(c.ring.shadow, appearance));
        EXPECT_EQ(look.hairlineColor(), Theme::color(Role::stroke, appearance));
        EXPECT_EQ(look.discColor(), Theme::color(Role::elevatedFill, appearance));
        EXPECT_EQ(look.discStrokeColor(), Theme::color(Role::stroke, appearance));
        // The symbol colours are not compared for the busy statuses, connecting and disconnecting.
        if (!c.layers.busy) {
            EXPECT_EQ(look.iconStartColor(), Theme::color(c.icon.start, appearance));
            EXPECT_EQ(look.iconEndColor(), Theme::color(c.icon.end, appearance));
        }
        EXPECT_EQ(look.accessibleName(), QString::fromUtf8(c.accessibleName));
    }
}

INSTANTIATE_TEST_SUITE_P(Appearances, PowerButtonLook,
                         ::testing::Values(Theme::Appearance::light, Theme::Appearance::dark),
                         [](const auto &info) {
                             // Names the instances "light" and "dark" so a failure report shows
                             // which appearance broke.
                             return info.param == Theme::Appearance::dark ? "dark" : "light";
                         });

TEST(PowerButtonLookChanges, AStatusOrAppearanceChangeIsAnnouncedOnce)
{
    PowerButtonModel look;
    int changes = 0;
    QObject::connect(&look, &PowerButtonModel::changed, [&] { ++changes; });
    // Expecting zero changes here means a new model already reports disconnected and light, and a
    // setter given the value the model already has emits nothing.
    look.setStatus(Status::disconnected);
    look.setDark(false);
    EXPECT_EQ(changes, 0);
    look.setStatus(Status::connected);
    look.setDark(true);
    // One emission per setter call that changes a value, not one per derived property.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(look.statusColor(), Theme::color(Role::connected, Theme::Appearance::dark));
}

TEST(PowerButtonLookChanges, TheSymbolIsTheIconTablesPowerAtItsSize)
{
    const PowerButtonModel look;
    EXPECT_EQ(look.iconName(), QStringLiteral("power"));
    // The outline lookup must give a non-empty path for the model's own icon name at its metrics'
    // size, so renaming the symbol on only one side fails here.
    EXPECT_FALSE(SymbolOutline::path(look.iconName(), look.metrics().iconSize).isEmpty());
    EXPECT_DOUBLE_EQ(look.metrics().iconSize, 46);
}
