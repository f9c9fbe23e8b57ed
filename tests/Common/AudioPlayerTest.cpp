/*
 * Plays sounds through AudioPlayer with a made-up table and checks which of them are still heard.
 * The table gives each sound one or more groups, and starting a sound stops others that share a
 * group with it. The player reads the table when it is created, so the tests destroy the singleton
 * to change the table or to play a restart, while the settings live on.
 */
#include "Common/AudioPlayer.h"

#include <gmock/gmock.h>

#include <climits>

#include "engine/audio/Audio.h"
#include "engine/core/Settings.h"
#include "tests/support/game/GameTest.h"

namespace {

using engine::concat;

constexpr const char* kTable = "Audio/audio_info.plist";
constexpr int kMusic = 0, kEffect = 1;
constexpr const char* kLoops = "<key>loop</key><true/>";

// The group is a text so that a test can write values such as "2.9" or "1e30". Giving `more`
// replaces the loop flag, so such an entry does not loop unless it says so itself.
std::string entry(std::string_view name, std::string_view group, int behavior, std::string_view more = kLoops) {
    return concat("<dict><key>name</key><string>Audio/", name, ".wav</string><key>group</key><real>", group,
                  "</real><key>behavior</key><integer>", behavior, "</integer>", more, "</dict>");
}

struct AudioPlayerTest : GameTest {
    void SetUp() override {
        GameTest::SetUp();
        // Thor is listed in groups 2 and 3 and therefore touches both Laser and Bomb. The two
        // pieces of music with SBP off give way to music of another group.
        useTable(entry("galaxy", "0", kMusic) + entry("battle", "0", kMusic, "<key>SBP</key><false/>") +
                 entry("InstnBg", "1", kMusic, "<key>SBP</key><false/>") + entry("ELaser", "2", kEffect) +
                 entry("EBomb", "3", kEffect) + entry("EThor", "2", kEffect) + entry("EThor", "3", kEffect) +
                 entry("unknown", "0", kEffect));
    }

    void useTable(const std::string& entries) {
        overrideAsset(kTable, "<plist><dict><key>audios</key><array>" + entries + "</array></dict></plist>");
        // The next getInstance creates a new player from the table just set. A reference taken
        // before this call must not be used after it.
        AudioPlayer::destory();
    }
    static AudioPlayer& player() { return *AudioPlayer::getInstance(); }
};

TEST(GameTestFixture, LeavesNoSoundAndNoSwitchToTheNextTest) {
    // Drives the fixture by hand, so that two complete runs fit into one test and the second can
    // be checked for traces of the first.
    struct Run : GameTest {
        Run() { SetUp(); }
        ~Run() override { TearDown(); }
        void TestBody() override {}
    };
    for (int turn = 0; turn < 2; ++turn) {
        const Run run;
        AudioPlayer& player = *AudioPlayer::getInstance();
        EXPECT_FALSE(player.isMusicPlaying());
        EXPECT_TRUE(player.isEffectEnabled());
        player.play(Sound::GalaxyMusic);
        // Leaves music playing and effects off on purpose; the checks at the top of the next turn
        // fail if TearDown does not undo both.
        player.setEffectEnabled(false);
        ASSERT_TRUE(player.isMusicPlaying());
    }
}

TEST(AudioPlistSetTest, AFileIsKnownByItsExactBaseNameAfterAFolder) {
    // The name must follow a slash and match in case. One ending is removed, so "EPopup.x.wav"
    // does not match, and a path that ends in a slash has no name.
    const std::pair<const char*, Sound> cases[] = {
        {"a/b/EPopup.mp3", Sound::Popup}, {"/EPopup", Sound::Popup},       {"EPopup.wav", Sound::None},
        {"a/epopup.wav", Sound::None},    {"a/EPopup.x.wav", Sound::None}, {"EPopup/", Sound::None},
    };
    for (const auto& [path, sound] : cases) EXPECT_EQ(AudioPlistSet::mapNameToAudioID(path), sound) << path;
}

TEST_F(AudioPlayerTest, TheTableKeepsTheFirstCompleteEntryOfTheLowestGroup) {
    // Groups are cut to whole numbers: 2.9 becomes 2, is lower than 3 and replaces behavior 7 with
    // 8. The later entry for group 2 is no lower, so its 9 is ignored. The entry for Thor has no
    // behavior and is dropped, and -0.5 becomes group 0.
    useTable(entry("EBomb", "3", 7) + entry("EBomb", "2.9", 8, "") + entry("EBomb", "2", 9) +
             entry("ELaser", "-0.5", kEffect) + entry("EFlack", "1e30", kEffect) + "<string>stray</string>" +
             "<dict><key>name</key><string>a/EThor</string><key>group</key><real>1</real></dict>");
    const AudioPlistSet table(kTable);
    const SAudioMeta& bomb = table.getAudioMeta(Sound::Bomb);
    EXPECT_EQ(std::tuple(bomb.group, bomb.behavior, bomb.loop, bomb.SBP), std::tuple(2, 8, false, true));
    // The bomb's data comes from group 2, yet its membership in group 3 is kept.
    EXPECT_TRUE(table.isAudioInGroup(3, Sound::Bomb));
    EXPECT_TRUE(table.isAudioInGroup(0, Sound::Laser));
    EXPECT_FALSE(table.isAudioExist(Sound::Thor));

    EXPECT_FALSE(AudioPlistSet("absent.plist").getAudioMeta(Sound::Bomb).isValid());
    EXPECT_THAT(log.takeErrors(), testing::HasSubstr("absent.plist"));
}

TEST_F(AudioPlayerTest, NumbersWithoutAnEntryDoNothing) {
    player().play(Sound::GalaxyMusic);
    // None of these numbers has an entry in the table. The extremes make sure that the number is
    // not used as an index unchecked.
    for (const int number : {-1, -2, 2, 43, INT_MAX, INT_MIN}) {
        const auto sound = static_cast<Sound>(number);
        for (const auto call : {&AudioPlayer::play, &AudioPlayer::pause, &AudioPlayer::resume}) (player().*call)(sound);
        EXPECT_FALSE(player().isAudioPlaying(sound));
        player().stop(sound);
    }
    EXPECT_TRUE(player().isMusicPlaying());
}

TEST_F(AudioPlayerTest, ASoundStopsAllThatShareAGroupWithIt) {
    // The engine numbers its effects one after another, so this sound gives the base from which
    // the later ones are counted.
    const auto before = engine::audio().playEffect("Audio/EBomb.wav");
    for (const Sound sound : {Sound::GalaxyMusic, Sound::Laser, Sound::Laser, Sound::Bomb}) player().play(sound);
    const auto heard = [&] {
        std::string channels;
        for (int i = 1; i <= 4; ++i) channels += engine::audio().isEffectPlaying(before + i) ? '#' : '.';
        return channels;
    };
    // Places 1 and 2 are the lasers, where the second stopped the first, and place 3 is the bomb.
    // Thor then takes place 4 and, being in both groups, silences the two that were left.
    EXPECT_EQ(heard(), ".##.");
    player().play(Sound::Thor);
    EXPECT_EQ(heard(), "...#");
    player().pauseAllEffect();
    EXPECT_EQ(heard(), "....");
    EXPECT_TRUE(player().isMusicPlaying());
    player().resumeAll();
    EXPECT_EQ(heard(), "...#");
    player().stopAll();
    EXPECT_EQ(heard(), "....");
    EXPECT_FALSE(player().isMusicPlaying());
}

TEST_F(AudioPlayerTest, YieldingMusicReplacesOnlyItsOwnGroup) {
    player().play(Sound::GalaxyMusic);
    player().play(Sound::InstanceMusic);
    // The music of group 0 is playing, so this one from group 1 yields and does not start.
    // BattleMusic yields too, but shares group 0 and so replaces the music there.
    EXPECT_FALSE(player().isAudioPlaying(Sound::InstanceMusic));
    player().play(Sound::BattleMusic);
    EXPECT_TRUE(player().isAudioPlaying(Sound::BattleMusic));
    EXPECT_FALSE(player().isAudioPlaying(Sound::GalaxyMusic));

    player().pauseAll();
    // Resuming the effects must not wake the music that pauseAll stopped.
    player().resumeAllEffect();
    EXPECT_FALSE(player().isMusicPlaying());
    player().resumeMusic();
    EXPECT_TRUE(player().isMusicPlaying());
}

TEST_F(AudioPlayerTest, SwitchesSilenceAtOnceAndAreRemembered) {
    EXPECT_EQ(player().getMusicVolume(), 0.5f);
    EXPECT_TRUE(engine::settings().getBool("EnableEffect"));
    player().play(Sound::GalaxyMusic);
    player().play(Sound::Laser);
    player().setEffectEnabled(false);
    EXPECT_FALSE(player().isAudioPlaying(Sound::Laser));
    EXPECT_TRUE(player().isMusicPlaying());
    player().setMusicEnabled(false);
    player().setEffectVolume(0.25f);

    AudioPlayer::destory();
    // Changes the engine behind the player's back, so the 0.25 found below must have come from the
    // settings.
    engine::audio().setEffectVolume(1);
    player().play(Sound::GalaxyMusic);
    player().play(Sound::Laser);
    player().setMusicEnabled(true);
    // Music asked for while the switch was off is not made up for when it is turned on.
    EXPECT_FALSE(player().isMusicPlaying());
    EXPECT_FALSE(player().isAudioPlaying(Sound::Laser));
    EXPECT_EQ(player().getEffectVolume(), 0.25f);
}

TEST_F(AudioPlayerTest, AFirstRunStoresTheDefaults) {
    // Creating the player is enough to store the defaults; nothing has to be played.
    player();
    EXPECT_TRUE(engine::settings().getBool("EnableMusic") && engine::settings().getBool("EnableEffect"));
    EXPECT_EQ(engine::settings().getFloat("MusicVolume"), 0.5f);
    EXPECT_EQ(engine::settings().getFloat("EffectVolume"), 0.5f);
}

TEST_F(AudioPlayerTest, ASoundSwitchedOffStillSilencesItsGroup) {
    // Music and effects share group 0 here, so each kind can silence the other.
    useTable(entry("galaxy", "0", kMusic) + entry("EPopup", "0", kEffect) + entry("ELaser", "0", kEffect));
    player().play(Sound::GalaxyMusic);
    player().setEffectEnabled(false);
    // The popup itself is not heard, but its group is stopped all the same. The second half shows
    // this the other way round, with music switched off and a laser playing.
    player().play(Sound::Popup);
    EXPECT_FALSE(player().isMusicPlaying());
    EXPECT_FALSE(player().isAudioPlaying(Sound::Popup));

    player().setEffectEnabled(true);
    player().play(Sound::Laser);
    player().setMusicEnabled(false);
    player().play(Sound::GalaxyMusic);
    EXPECT_FALSE(player().isAudioPlaying(Sound::Laser));
    EXPECT_FALSE(player().isAudioPlaying(Sound::GalaxyMusic));
}

TEST_F(AudioPlayerTest, StoppingTheEffectsForgetsThatTheMusicWasPaused) {
    player().play(Sound::GalaxyMusic);
    player().play(Sound::Laser);
    player().pauseAll();
    // Stopping the effects also drops the memory of the paused music, so neither resumeAll nor
    // resumeMusic can bring it back.
    player().stopAllEffect();
    player().resumeAll();
    EXPECT_FALSE(player().isMusicPlaying());
    EXPECT_FALSE(player().isAudioPlaying(Sound::Laser));
    player().resumeMusic();
    EXPECT_FALSE(player().isMusicPlaying());
}

TEST_F(AudioPlayerTest, DuckingAndMutingDoNotOutliveTheRun) {
    player().play(Sound::Laser);
    player().setEffectsMuted(true);
    player().play(Sound::Bomb);
    EXPECT_FALSE(player().isAudioPlaying(Sound::Laser) || player().isAudioPlaying(Sound::Bomb));
    player().duckMusic(0.1f);
    // A volume set while the music is ducked is kept aside: 0.1 stays in force until unduckMusic
    // lets the 0.75 through.
    player().setMusicVolume(0.75f);
    EXPECT_EQ(player().getMusicVolume(), 0.1f);
    player().unduckMusic();
    EXPECT_EQ(player().getMusicVolume(), 0.75f);
    player().duckMusic(0.1f);

    // The player goes while muted and ducked. The new one must start from the stored 0.75 and play
    // effects again.
    AudioPlayer::destory();
    EXPECT_EQ(player().getMusicVolume(), 0.75f);
    player().play(Sound::Bomb);
    EXPECT_TRUE(player().isAudioPlaying(Sound::Bomb));
}

}  // namespace
