#include "engine/PackagedResources.h"
#include "events/LteHistoryAssets.h"
#include "support/EngineFixture.h"

namespace Tovrik {
namespace {

using namespace LteHistoryAssetsUtilities;
using enum AssetType;

TEST(LteThemeAssets, NamesFollowTheRoleAndTheKind)
{
    EXPECT_EQ(GetName<Sprite>(RankIcon, "spring", 3), "springrank3");
    EXPECT_EQ(GetLteRankNameToken("spring", 3), "spring.rank3");
    EXPECT_EQ(GetName<Sprite>(Root, "spring"), "") << "a picture has no root";
    EXPECT_EQ(GetName<ThemedColor>(Tertiary, "spring"), "");
    EXPECT_EQ(GetName<ThemedTriColor>(Tertiary, "spring"), "springtertiarytricolor");
    for (const AssetType role : {None, Rank, Icon, Splash})
        EXPECT_EQ(GetName<QelButtonTheme>(role, "spring"), "springrankqelbuttontheme");

    const std::tuple<AssetType, bool, bool, const char*> texts[] = {
        {Root, false, true, "springroottextmediumwhite"},
        {Rank, true, false, "springranktextcolor"},
        {Tertiary, true, true, "springbodytextmediumcolor"},
        {None, true, true, "springroottextwhite"},
        {Icon, false, true, "springroottextwhite"}};
    for (const auto& [role, isColor, isMedium, name] : texts)
        EXPECT_EQ(GetName<ThemedTextColor>(role, "spring", 0, isColor, isMedium), name);
}

class LteThemePlaceholders : public EngineFixture {
protected:
    /// A bundle that failed to arrive holds nothing, so every theme shows the packaged placeholders.
    template <class T>
    static void ExpectPlaceholder(AssetType role, const std::string& word)
    {
        std::shared_ptr<T> placeholder;
        if constexpr (std::is_same_v<T, Sprite>)
            placeholder = Sprite::Load("BundledAssets/Missing " + word);
        else
            placeholder = PackagedResources::Load<T>("BundledAssets/Missing " + word);
        ASSERT_NE(placeholder, nullptr) << word;
        EXPECT_EQ(LoadAsset<T>(NullAssetBundle::Instance(), "spring", role), placeholder) << word;
    }
};

TEST_F(LteThemePlaceholders, StandInForWhatTheBundleLacks)
{
    ExpectPlaceholder<Sprite>(Root, "Sprite");
    ExpectPlaceholder<Sprite>(Hero, "Sprite");
    ExpectPlaceholder<ThemedColor>(Rank, "Color");
    ExpectPlaceholder<ThemedTriColor>(Root, "TriColor");
    ExpectPlaceholder<ThemedTextColor>(Rank, "TextColor");
    ExpectPlaceholder<QelButtonTheme>(None, "Button");
}

} // namespace
} // namespace Tovrik
