#include "engine/Audio.h"
#include "model/economy/ExperimentModel.h"
#include "model/economy/GeneratorModel.h"
#include "model/events/SupremePass.h"
#include "model/store/AdModel.h"
#include "platform/ads/Ads.h"
#include "standins/ads/HarbourRadioAds.h"
#include "store/boosts/PropagandaViewModel.h"
#include "store/boosts/views/PropagandaViews.h"
#include "support/GameFixture.h"

namespace Tovrik {
namespace {

constexpr double HOUR = 3600;

class RadioBoost : public GameFixture {
protected:
    void SetUp() override { Boot(); }

    static ReactiveProperty<double>& TimeLeft()
    {
        return Model().ExperimentCollection->Get("EX200")->TimeRemaining;
    }
    static double Output() { return Model().GeneratorCollection->Get("farmer")->PayoutMultiplier().Value(); }
    static AdModel& Placement() { return *Model().Ads->Get("AD011"); }
    static PropagandaViewModel& Radio() { return *Resolve<PropagandaViewModel>(); }

    static void WatchAtOnce()
    {
        Resolve<Ads>()->UseAdStubs(ShowResult::Finished, true);
        Radio().WatchAd();
    }

    void TapWatch()
    {
        EXPECT_TRUE(Resolve<INavigationService>()->CreateModal<PropagandaModal>());
        WaitFor("btn_Watch");
        Tap("btn_Watch");
    }
};

TEST_F(RadioBoost, AdsExtendItUpToTheCapAndNeverStack)
{
    for (const double hours : {4, 8, 12, 12}) {
        WatchAtOnce();
        EXPECT_EQ(TimeLeft().Value(), hours * HOUR);
        EXPECT_EQ(Output(), 2);
    }
    EXPECT_EQ(Placement().CurrentViews.Value(), 4);
    EXPECT_EQ(Placement().ViewsToLimit.Value(), 3);

    for (const auto& [seconds, label] :
         {std::pair{40'000, "Fully charged"}, {20'000, "Add 4 hours"}, {35'000, "Top up"}}) {
        TimeLeft().Set(seconds);
        EXPECT_EQ(Radio().ActionToken.Value(), label);
        EXPECT_EQ(Radio().CanWatchAd.Value(), seconds < 40'000);
    }
    WatchAtOnce();
    EXPECT_EQ(TimeLeft().Value(), 12 * HOUR);
}

TEST_F(RadioBoost, ViewsAreForgottenTwelveHoursAfterTheFirst)
{
    WatchAtOnce();
    Restart(TimeSpan::FromHours(11));
    EXPECT_EQ(Output(), 1);
    WatchAtOnce();
    EXPECT_EQ(Placement().CurrentViews.Value(), 2);
    Restart(TimeSpan::FromHours(1));
    EXPECT_EQ(Placement().CurrentViews.Value(), 0);
    EXPECT_EQ(Placement().ViewsToLimit.Value(), 0);
    EXPECT_EQ(Output(), 2);
}

TEST_F(RadioBoost, AnAdClosedEarlyPaysNothingAndTheSoundReturnsAfterEach)
{
    const float usual = Audio::ChannelDecibels(AudioChannel::Music);
    ASSERT_GT(usual, Audio::SILENT_DECIBELS);
    TapWatch();
    WaitFor("RadioInterlude");
    EXPECT_EQ(Audio::ChannelDecibels(AudioChannel::Music), Audio::SILENT_DECIBELS);
    Tap("RadioInterlude/btn_Close");
    WaitFor("QuestionModal");
    EXPECT_EQ(Output(), 1);
    EXPECT_EQ(Audio::ChannelDecibels(AudioChannel::Music), usual);

    Tap("btn_Yes");
    Advance(6);
    EXPECT_EQ(Output(), 2);
    EXPECT_EQ(Audio::ChannelDecibels(AudioChannel::Music), usual);
    EXPECT_FALSE(IsShown("LoadingModal"));
}

TEST_F(RadioBoost, WithNoAdToShowItIsGrantedAnywayButNotWithoutAProvider)
{
    Resolve<HarbourRadioAds>()->SetFault(HarbourRadioAds::Fault::NoFill);
    TapWatch();
    WaitFor("PopupModal");
    Tap("PopupModal/btn_Close");
    Advance(1);
    EXPECT_NEAR(TimeLeft().Value(), 4 * HOUR, 2);

    Resolve<Ads>()->UseAdStubs(ShowResult::NoProvider, false);
    Tap("btn_Watch");
    WaitFor("QuestionModal");
    EXPECT_FALSE(IsShown("LoadingModal"));
    EXPECT_LT(TimeLeft().Value(), 4 * HOUR);
}

TEST_F(RadioBoost, ThePassReplacesTheTimedBoostWhileItLasts)
{
    WatchAtOnce();
    Model().SupremePassModel->PropagandaAdsRemoved.Set(true);
    Step(2);
    EXPECT_EQ(Output(), 2);
    EXPECT_EQ(TimeLeft().Value(), 0);
    EXPECT_EQ(Radio().TimerDisplayText.Value(), "Always on");
    EXPECT_FALSE(Radio().CanWatchAd.Value());

    Model().SupremePassModel->PropagandaAdsRemoved.Set(false);
    EXPECT_EQ(Output(), 1);
    EXPECT_TRUE(Radio().CanWatchAd.Value());
}

} // namespace
} // namespace Tovrik
