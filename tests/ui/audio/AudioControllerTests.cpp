/*
 * Exercises the audio controller by its effects: mixer levels, the current music clip, and the
 * one-shot and looping sounds. Each test starts with the theme loaded and the game's music begun.
 * Volumes reach the controller through the game model, advertisements through the message broker,
 * and buttons and windows through behaviours in small scenes. Fades and animations move with the
 * stepped clock, so the tests advance it by amounts that land inside or beyond them.
 */
#include "engine/widgets/Button.h"
#include "model/GameModel.h"
#include "model/ads/AdEvents.h"
#include "runtime/MessageBroker.h"
#include "support/UiFixture.h"
#include "ui/audio/AudioController.h"

#include <gmock/gmock.h>

namespace Tovrik {
namespace {

class GameAudio : public UiFixture {
protected:
    void SetUp() override
    {
        // Runs first because it binds the default `GameModel` and loads the theme, before the
        // controller is resolved.
        UiFixture::SetUp();
        game = container.Resolve<GameModel>();
        audio = container.Resolve<AudioController>();
        audio->OnGameStarted();
    }

    const std::string& Track() const { return audio->Aud_BackgroundMusic.Clip()->Name; }

    std::shared_ptr<GameModel> game;
    std::shared_ptr<AudioController> audio;
};

TEST_F(GameAudio, AnAdvertisementSilencesTheMixerAndNeverTheSavedVolumes)
{
    game->MusicVolume.Set(0.5f);
    game->SfxVolume.Set(0);
    // Half volume is 20 * log10(0.5) = -6.02 decibels. Zero has no finite logarithm, so the floor
    // of -80 is used.
    EXPECT_NEAR(Audio::ChannelDecibels(AudioChannel::Music), -6.02, 0.01);
    EXPECT_EQ(Audio::ChannelDecibels(AudioChannel::Sfx), -80);

    MessageBroker::Default()->Publish(AdStartEvent{});
    // A second start without a finish between: the single finish below must still lift the
    // silence, so starts are not counted up.
    MessageBroker::Default()->Publish(AdStartEvent{});
    // A volume changed during the advertisement stays unheard until the finish, when 1 shows as 0
    // decibels.
    game->SfxVolume.Set(1);
    EXPECT_EQ(Audio::ChannelDecibels(AudioChannel::Music), -80);
    EXPECT_EQ(Audio::ChannelDecibels(AudioChannel::Sfx), -80);
    EXPECT_EQ(game->MusicVolume.Value(), 0.5f);

    MessageBroker::Default()->Publish(AdFinishEvent{});
    EXPECT_NEAR(Audio::ChannelDecibels(AudioChannel::Music), -6.02, 0.01);
    EXPECT_EQ(Audio::ChannelDecibels(AudioChannel::Sfx), 0);
}

TEST_F(GameAudio, TheMainMusicResumesWhereTheRewardMusicCoveredIt)
{
    Step();
    audio->Aud_BackgroundMusic.SetTime(37);
    audio->PushRewardMusic();
    Advance(0.4);
    // After 0.4 seconds the old clip is still fading out, so the track has not changed yet.
    EXPECT_EQ(Track(), AudioController::MAIN_MUSIC);
    EXPECT_LT(audio->Aud_BackgroundMusic.Volume(), 0.5f);

    // A push finishes the fade that is under way.
    audio->PushMusic(audio->GetClip("rank.up"));
    EXPECT_EQ(Track(), AudioController::REWARD_MUSIC);
    Advance(1.1);
    EXPECT_EQ(Track(), "rank.up");

    audio->PopMusic();
    Advance(1.1);
    // Each pop resumes a clip where it stood when it was covered: the reward music near 0, the
    // main music at 37, not at 37.4 where its fade had reached. About 0.6 of the 1.1 seconds is
    // then spent playing the resumed clip.
    EXPECT_NEAR(audio->Aud_BackgroundMusic.Time(), 0.6, 0.1);
    audio->PopMusic();
    Advance(1.1);
    EXPECT_EQ(Track(), AudioController::MAIN_MUSIC);
    EXPECT_NEAR(audio->Aud_BackgroundMusic.Time(), 37.6, 0.1);
    EXPECT_EQ(audio->Aud_BackgroundMusic.Volume(), 1);

    // The main music is the bottom of the stack. One pop too many reports a problem and leaves it
    // playing.
    audio->PopMusic();
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::StartsWith("Music stack is empty!")));
    EXPECT_TRUE(audio->Aud_BackgroundMusic.IsPlaying());
}

TEST_F(GameAudio, ClipsAreFoundInAnyCaseAndAThemeMayReplaceThem)
{
    EXPECT_EQ(audio->GetClip("Reward.GOLD")->Name, "reward.gold");
    // An unknown id yields a placeholder clip, not null, so its name can be read.
    EXPECT_EQ(audio->GetClip("kazoo")->Name, "Missing Audio");
    const auto themed = std::make_shared<AudioData>();
    // The key's case differs from the lookup's on purpose, since merging has to ignore case as
    // well.
    themed->ClipIdToAudio["REWARD.gold"] = audio->GetClip("whoosh");
    audio->MergeData(themed);
    EXPECT_EQ(audio->GetClip("reward.gold")->Name, "whoosh");
}

TEST_F(GameAudio, TriggersPlayAtTheirMoments)
{
    const auto root = LoadText(R"(Item {
        anchors.fill: parent
        Button { id: button; width: 200; height: 200; Behaviour { type: "PlayAudioOnButtonClick"; property string clipId: "rank.up" } }
        Item { id: shown; Behaviour { type: "PlayAudioOnEnable"; property string clipId: "rank.up" } }
        Item { id: hidden; Behaviour { type: "PlayAudioOnDisable"; property string clipId: "rank.up" } }
        Item { Behaviour { type: "PlayAudioOnEnable"; property string themedAudioClip: "Reward Music"; property bool loop: true } }
    })");
    // Only `shown` has sounded so far: `hidden` waits to be disabled, and the looping clip plays
    // on a source of its own.
    EXPECT_EQ(audio->Aud_Sfx.OneShotsPlaying(), 1);
    Tap("button");
    EXPECT_EQ(audio->Aud_Sfx.OneShotsPlaying(), 2);
    const auto shown = Find("shown");
    shown->SetActive(false);
    // Disabling `shown` is silent and enabling it again adds one sound, so the count goes from 2
    // to 3.
    shown->SetActive(true);
    EXPECT_EQ(audio->Aud_Sfx.OneShotsPlaying(), 3);
    Find("hidden")->SetActive(false);
    EXPECT_EQ(audio->Aud_Sfx.OneShotsPlaying(), 4);

    EXPECT_TRUE(audio->Aud_LoopingSfx.IsPlaying());
    root->DestroyNow();
    EXPECT_FALSE(audio->Aud_LoopingSfx.IsPlaying());
}

TEST_F(GameAudio, AButtonThatMayNotBePressedBuzzesAndShakesWhenTapped)
{
    LoadText(R"(Item { anchors.fill: parent; PrimaryButton { id: buy; text: "Buy" } })");
    const Handle<SceneObject> buy = Find("buy");
    const auto tap = [&] {
        // Clears earlier one-shots, so that each count below belongs to a single tap.
        audio->Aud_Sfx.Stop();
        Tap("buy");
    };
    tap();
    EXPECT_EQ(audio->Aud_Sfx.OneShotsPlaying(), 1);
    EXPECT_EQ(buy->Property("deniedTaps").As<double>(), 0);

    // A refused tap also makes exactly one sound; `deniedTaps` is what tells it from an accepted
    // one.
    buy->Require<Button>()->SetInteractable(false);
    tap();
    EXPECT_EQ(audio->Aud_Sfx.OneShotsPlaying(), 1);
    EXPECT_EQ(buy->Property("deniedTaps").As<double>(), 1);
    Advance(0.05);
    // The shake is caught in motion at 0.05 seconds and must be back at rest by 0.55.
    EXPECT_NE(buy->Property("shake").As<double>(), 0);
    Advance(0.5);
    EXPECT_EQ(buy->Property("shake").As<double>(), 0);

    // A tap that slides off the button is no tap at all.
    probe.PointerDown(probe.Reach("buy"));
    probe.PointerUp({0, 0});
    Settle();
    EXPECT_EQ(buy->Property("deniedTaps").As<double>(), 1);
}

TEST_F(GameAudio, AWindowTurnsTheLoopDownOrOffAndSoundsAsItLeaves)
{
    // The two windows differ only in name and path. The path listed in `fullMuteTemplates` mutes
    // the loop entirely, while the other lowers it to `volumeIfNotVisible`.
    for (const std::string name : {"Quiet", "Silent"})
        AddResource("Prefabs/" + name + ".qml", R"(import Tovrik
            Item {
                anchors.fill: parent
                Behaviour { type: "Window"; property string windowName: ")" +
                                                    name + R"(" }
                Behaviour { type: "PlayAudioOnWindowClose"; property string clipId: "rank.up" }
                Item { id: content; anchors.fill: parent }
            })");
    LoadText(R"(Item { Behaviour {
        type: "AdjustLoopingAudioVolumeWhenHidden"
        property real volumeIfNotVisible: 0.25
        property var fullMuteTemplates: ["Prefabs/Silent"]
    } })");

    for (const auto& [path, volume] : {std::pair{"Prefabs/Quiet", 0.25f}, {"Prefabs/Silent", 0.0f}}) {
        OpenWindow(path);
        EXPECT_EQ(audio->Aud_LoopingSfx.Volume(), volume) << path;
        // Drops whatever sounded during opening, so the next count is the closing sound alone.
        audio->Aud_Sfx.Stop();
        navigation->CloseWindow();
        // Checked before `Settle`, because the sound belongs to the start of the window's leaving.
        // The loop's volume is checked after it, once the window is gone.
        EXPECT_EQ(audio->Aud_Sfx.OneShotsPlaying(), 1);
        Settle();
        EXPECT_EQ(audio->Aud_LoopingSfx.Volume(), 1);
    }
}

} // namespace
} // namespace Tovrik
