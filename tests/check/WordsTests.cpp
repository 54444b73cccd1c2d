#include <gmock/gmock.h>

#include "check/Words.h"

namespace Tovrik::Content {
namespace {

TEST(SharedWord, FindsAWordOrAPartOfOneInEveryScript)
{
    const struct {
        const char* Name;
        const char* Other;
        const char* Shared;
    } cases[] = {
        {"Greenhouses", "Glasshouses", "houses"},
        {"Base Camp", "Camp Cooks", "camp"},
        {"The Dig", "Digger", "dig"},
        {"Ice Trade", "Iceberg", "ice"},
        {"Basislager", "Lagerköche", "lager"},
        {"Eishandel", "Eisbrecher", "eis"},
        {"Comercio de hielo", "Rompehielos", "hielo"},
        {"Route du thé", "Théières", "the"},
        {"Forêt", "Locomotive forestière", "fore"},
        {"Лесной промысел", "Лесной паровоз", "леснои"},
        {"温室", "ガラス温室", "温室"},
        {"氷の交易", "砕氷船", "氷"},
        {"베이스캠프", "캠프 요리사", "캠프"},
        // Endings, plurals and little words are not words of their own.
        {"Fischerei", "Räucherei", ""},
        {"Invernaderos", "Jardineros", ""},
        {"Oficinas Aurora", "Bobinas zumbidoras", ""},
        {"Récif perlier", "Tortue de la mer", ""},
        {"Greenhouses", "Nurseries", ""},
        {"林業", "森の機関車", ""},
        {"과수원", "수확꾼", ""},
        {"", "Anything", ""},
    };
    for (const auto& [name, other, shared] : cases)
        EXPECT_EQ(SharedWord(name, other), shared) << name << " / " << other;
}

} // namespace
} // namespace Tovrik::Content
