/*
 * Checks BlurProfile's coverage, the share of a ring's colour that reaches a given radius once the
 * ring between an inner and an outer radius is blurred. It also checks the gradient stops a
 * profile builds from the same three values. Coverage is probed at chosen radii against expected
 * ranges, and the stops are checked for count, order, range and a fade to almost nothing at the
 * extent.
 */
#include "shell/BlurProfile.h"

#include <gtest/gtest.h>

TEST(BlurProfileCoverage, ABlurredDiscFadesAcrossItsEdge)
{
    const struct {
        qreal r;
        qreal low;
        qreal high;
    } cases[] = {
        {0, 0.99, 1.0}, {66, 0.96, 0.98}, {100, 0.49, 0.51}, {117, 0.15, 0.17}, {151, 0.0, 0.002},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.r);
        // A disc of radius 100 under a 34-point blur sits at half coverage at its edge, 100, and
        // is all but gone at 151 = 100 + 1.5 × 34.
        const qreal value = BlurProfile::coverage(c.r, 0, 100, 34);
        EXPECT_GE(value, c.low);
        EXPECT_LE(value, c.high);
    }
}

TEST(BlurProfileCoverage, AThinRingBlurredWideIsFaint)
{
    // A 4-point ring under an 18-point blur keeps under a fifth of its colour at its middle.
    const qreal middle = BlurProfile::coverage(73, 71, 75, 18);
    EXPECT_GT(middle, 0.15);
    EXPECT_LT(middle, 0.2);
    EXPECT_LT(BlurProfile::coverage(0, 71, 75, 18), 1e-6);
    // 27 is 1.5 times the 18-point blur.
    EXPECT_LT(BlurProfile::coverage(73 + 27, 71, 75, 18), 0.01);
}

TEST(BlurProfileCoverage, NoBlurIsASharpEdge)
{
    EXPECT_NEAR(BlurProfile::coverage(99.9, 0, 100, 0), 1, 1e-9);
    EXPECT_NEAR(BlurProfile::coverage(100.1, 0, 100, 0), 0, 1e-9);
}

TEST(BlurProfileStops, StopsRiseFromTheCentreToTheExtent)
{
    const struct {
        qreal inner;
        qreal outer;
        qreal blur;
        qreal extent;
    } cases[] = {
        {0, 100, 34, 151}, {71, 75, 18, 102}, {0, 17, 9, 30.5},
        {0, 17, 0, 17.03}, {0, 1, 30, 46},    {0, -5, 2, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.outer);
        BlurProfile profile;
        profile.setInnerRadius(c.inner);
        profile.setOuterRadius(c.outer);
        profile.setBlur(c.blur);
        // Most cases expect the extent at the outer radius plus 1.5 times the blur, so 75 + 27 =
        // 102; the zero-blur case expects 17.03 and the negative radius 3.
        EXPECT_NEAR(profile.extent(), c.extent, 1e-9);
        const QList<qreal> positions = profile.positions();
        const QList<qreal> alphas = profile.alphas();
        ASSERT_EQ(positions.size(), BlurProfile::stopCount);
        ASSERT_EQ(alphas.size(), BlurProfile::stopCount);
        EXPECT_NEAR(positions.last(), 1, 1e-9);
        for (int i = 0; i < positions.size(); ++i) {
            EXPECT_GE(positions[i], 0);
            EXPECT_LE(positions[i], 1 + 1e-9);
            if (i > 0) {
                EXPECT_GE(positions[i], positions[i - 1]);
            }
            EXPECT_GE(alphas[i], 0);
            EXPECT_LE(alphas[i], 1);
        }
        EXPECT_LT(alphas.last(), 0.01);
    }
}
