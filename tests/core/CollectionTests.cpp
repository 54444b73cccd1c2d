#include "core/MappedCollection.h"
#include "core/OrderedMap.h"

#include <gmock/gmock.h>

namespace Tovrik {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// Words keyed by their first letter.
class Words final : public MappedCollection<std::string, std::string> {
public:
    explicit Words(const std::vector<std::string>& words,
                   KeyComparison comparison = KeyComparison::IgnoreCase)
        : MappedCollection(comparison)
    {
        AddRange(words);
    }

    std::string GetKey(const std::string& word) const override { return word.substr(0, 1); }
};

void ExpectWords(const Words& words, const std::vector<std::string>& expected)
{
    EXPECT_EQ(words.Values(), expected);
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const auto word = std::ranges::find_if(expected, [&](const auto& w) { return w[0] == letter; });
        EXPECT_EQ(words.TryGetValue({letter}), word == expected.end() ? "" : *word);
    }
}

TEST(MappedCollection, MatchesKeysByItsComparison)
{
    EXPECT_EQ(Words({"cod"}).Get("C"), "cod");
    EXPECT_THROW(Words({"cod"}, KeyComparison::Exact).Get("C"), KeyNotFoundError);
    EXPECT_THROW(Words({"cod", "Crab"}), std::invalid_argument);
    EXPECT_EQ(Words({"cod", "Crab"}, KeyComparison::Exact).Count(), 2);
}

TEST(MappedCollection, KeepsKeysInStepWithTheList)
{
    Words words({"auk", "bass", "cod"});
    words.AddRange({"dab", "eel", "fluke"});
    words.Insert(0, "gull");
    words.RemoveRange(2, 3);
    ExpectWords(words, {"gull", "auk", "eel", "fluke"});

    words.Set("a", "anchovy");
    words.Set("h", "hake");
    words.SetAt(0, "ling");
    words.SetAt(2, "elver");
    ExpectWords(words, {"ling", "anchovy", "elver", "fluke", "hake"});

    EXPECT_EQ(words.RemoveAll([](const auto& word) { return word.size() == 5; }), 2);
    EXPECT_TRUE(words.Remove("ling"));
    ExpectWords(words, {"anchovy", "hake"});
}

TEST(MappedCollection, SetFilesAValueUnderTheKeyItIsGiven)
{
    Words words({"yew"});
    words.Set("x", "yak");
    words.Set("x", "xylo");
    EXPECT_EQ(words.Values(), (std::vector<std::string>{"yew", "xylo"}));
    EXPECT_EQ(words.Get("y"), "yew");
    EXPECT_EQ(words.Get("x"), "xylo");
}

TEST(MappedCollection, AFailedChangeChangesNothing)
{
    Words words({"auk", "bass"});
    EXPECT_THROW(words.Add("bream"), std::invalid_argument);
    EXPECT_THROW(words.AddRange({"cod", "anchovy"}), std::invalid_argument);
    EXPECT_THROW(words.SetAt(0, "bream"), std::invalid_argument);
    EXPECT_THROW(words.Insert(3, "cod"), std::out_of_range);
    EXPECT_THROW(words.RemoveRange(1, 2), std::out_of_range);
    EXPECT_FALSE(words.Remove("bream"));
    ExpectWords(words, {"auk", "bass"});
}

TEST(OrderedMap, KeepsTheOrderOfAdding)
{
    OrderedMap<std::string, int> map(KeyComparison::IgnoreCase);
    map.Add("z", 1);
    map.Add("m", 2);
    map["a"] += 3;
    map.Set("Z", 4);
    EXPECT_THROW(map.Add("M", 5), std::invalid_argument);
    EXPECT_TRUE(map.Remove("m"));

    EXPECT_THAT(std::vector(map.begin(), map.end()), ElementsAre(Pair("z", 4), Pair("a", 3)));
    EXPECT_EQ(map.At("a"), 3);
    EXPECT_THROW(map.At("m"), KeyNotFoundError);
}

} // namespace
} // namespace Tovrik
