/*
 * Checks that recovery codes survive careless copying, and that achievement reports need an
 * identity chosen from such a code.
 */
#include "engine/Preferences.h"
#include "standins/signin/RecoveryCodeSignIn.h"

#include <gtest/gtest.h>

namespace Tovrik {
namespace {

TEST(RecoveryCode, IsReadHoweverItWasCopiedDownButNotWhenMistaken)
{
    const auto code = RecoveryCode::Parse("0123-4567-89AB-CDEF-GHJK-MNHS");
    ASSERT_TRUE(code);
    EXPECT_EQ(code->Text(), "0123-4567-89AB-CDEF-GHJK-MNHS");
    // Small letters, spaces for dashes, and "ol" for "01" all read as the same code. Below,
    // swapping the first two characters is enough to be refused.
    EXPECT_EQ(RecoveryCode::Parse(" ol23 4567 89ab cdef ghjk mnhs\n"), code);
    for (const char* mistaken :
         {"", "0123-4567", "1023-4567-89AB-CDEF-GHJK-MNHS", "0123-4567-89AB-CDEF-GHJK-MNHS0"})
        EXPECT_FALSE(RecoveryCode::Parse(mistaken)) << mistaken;

    const RecoveryCode fresh = RecoveryCode::Generate();
    EXPECT_EQ(RecoveryCode::Parse(fresh.Text()), fresh);
    EXPECT_NE(RecoveryCode::Generate(), fresh);
}

TEST(RecoveryCodeSignIn, AchievementsNeedAnIdentityAndNeverGoBack)
{
    Preferences::DeleteAll();
    RecoveryCodeSignIn signIn("http://backend");
    std::vector<bool> accepted;
    const auto report = [&](double progress) {
        signIn.ReportProgress("first-light", progress, [&](bool success) { accepted.push_back(success); });
    };
    // Refused, as no identity is chosen yet. Later 60 is stored, and 20 is accepted without
    // lowering it.
    report(100);
    signIn.ChooseIdentity(RecoveryCode::Generate());
    report(60);
    report(20);

    EXPECT_EQ(accepted, (std::vector{false, true, true}));
    EXPECT_EQ(signIn.Progress("first-light"), 60);
}

} // namespace
} // namespace Tovrik
