#pragma once

namespace Tovrik {

/// How many cards of one rarity a capsule holds: some for certain, and a chance of one more.
struct CardDropRate {
    /// Splits an expected number of cards into its whole part and its fraction.
    static CardDropRate FromExpectation(float cards);

    int GuaranteedQuantity = 0;
    float Chance = 0;
};

/// What a capsule's cards will be. Those that are not of these rarities are common.
struct CardDropRates {
    int TotalCards = 0;
    CardDropRate Rare;
    CardDropRate LteRare;
    CardDropRate Epic;
    CardDropRate Supreme;
};

/// What a capsule can pay, as the information panels tell it.
struct GachaResourceAndCardData {
    int TotalCards = 0;
    int TrophyMin = 0;
    int TrophyMax = 0;
    int ScienceMin = 0;
    int ScienceMax = 0;
    Tovrik::CardDropRates CardDropRates;
};

} // namespace Tovrik
