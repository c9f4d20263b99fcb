// Sound sources on the recording device, the mixer, and clips synthesised from recipes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine_api/Audio.h"
#include "frontend/AudioMixer.h"
#include "engine_api/Time.h"
#include "tests/support/TestWorld.h"

using namespace kw;

namespace {

// Every test gets its own world with one source on "Effects". The audio system is then read from
// two sides: ActiveVoices for what sounds now, Recorded for the log of what happened.
class Sound : public ::testing::Test {
 public:
  void SetUp() override {
    go = w->CreateGameObject("Effects");
    src = go->AddComponent<AudioSource>();
    sys = &AudioSystem::Of(*w);
  }
  // Registers a clip at 1000 samples a second, so 0.25 s becomes 250 samples and lengths are easy
  // to work out. The constant level of 0.5 makes a mixed sample the same at every position, which
  // the mixer test relies on.
  AudioClipPtr Clip(const std::string& name, float seconds) {
    AudioClip c;
    c.name = name;
    c.sampleRate = 1000;
    c.samples.assign(static_cast<std::size_t>(seconds * 1000), 0.5f);
    return AudioClips::Register(c);
  }
  // The numeric value of the record's kind picks the label, so the order and number of the labels
  // must stay in step with the enum behind it.
  std::vector<std::string> Kinds() const {
    static const char* names[] = {"Play", "OneShot", "Stop", "End"};
    std::vector<std::string> out;
    for (auto& r : sys->Recorded())
      out.push_back(std::string(names[static_cast<int>(r.kind)]) + " " + r.clip);
    return out;
  }
  test::TestWorld w;
  GameObject* go = nullptr;
  AudioSource* src = nullptr;
  AudioSystem* sys = nullptr;
};

}  // namespace

TEST_F(Sound, OneShotsOverlapAndStopSilencesThemAll) {
  auto click = Clip("click", 0.5f);
  src->PlayOneShot(click);
  src->PlayOneShot(click, 0.5f);  // same frame: both sound
  EXPECT_EQ(sys->ActiveVoiceCount(), 2u);
  src->SetVolume(0.4f);  // applies at once to what plays
  auto voices = sys->ActiveVoices();
  ASSERT_EQ(voices.size(), 2u);
  // A voice's volume is the source volume times the scale given to PlayOneShot: 0.4 * 1 = 0.4 for
  // the first shot and 0.4 * 0.5 = 0.2 for the second.
  EXPECT_NEAR(voices[0].volume, 0.4f, 1e-6f);
  EXPECT_NEAR(voices[1].volume, 0.2f, 1e-6f);
  src->Stop();
  EXPECT_EQ(sys->ActiveVoiceCount(), 0u);
  // Stop silences two voices but leaves a single record.
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"OneShot click", "OneShot click", "Stop click"}));
  // The log keeps the volume at the moment of playing: the later SetVolume(0.4) changed the live
  // voice to 0.2 but not its record.
  EXPECT_NEAR(sys->Recorded()[1].volume, 0.5f, 1e-6f);
}

TEST_F(Sound, PlayReplacesTheMainClipAndClipsEndOnTheRealClock) {
  src->clip = Clip("siren", 0.5f);
  src->Play();
  src->PlayOneShot(Clip("coin", 0.2f));
  src->Play();  // the same clip restarts; the one-shot keeps going
  // One siren and one coin: the second Play took the place of the first siren instead of adding a
  // third voice.
  EXPECT_EQ(sys->ActiveVoiceCount(), 2u);
  Time::SetTimeScale(0.0f);  // sound does not pause with the game
  w.RunSeconds(0.3);
  EXPECT_TRUE(src->isPlaying());
  // At 0.3 s the 0.2 s coin is over and the 0.5 s siren still runs; at 0.6 s both are over. With
  // the time scale at 0, game time would have ended neither.
  EXPECT_EQ(sys->ActiveVoiceCount(), 1u);
  w.RunSeconds(0.3);
  EXPECT_FALSE(src->isPlaying());
  // The replaced siren leaves neither a Stop nor an End, so only the second siren has an End to
  // match its Play.
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"Play siren", "OneShot coin", "Play siren",
                                               "End coin", "End siren"}));
}

TEST_F(Sound, MuteLoopActivationAndPlayOnAwake) {
  src->clip = Clip("music", 0.25f);
  src->loop = true;
  src->mute = true;
  src->Play();
  // Four lengths of the 0.25 s clip; without the loop flag the voice would have ended after the
  // first.
  w.RunSeconds(1.0);
  EXPECT_TRUE(src->isPlaying());  // loops on
  // A muted voice stays active at volume 0 rather than being dropped, which is why clearing the
  // flag brings it back at full volume with no frame in between.
  EXPECT_EQ(sys->ActiveVoices()[0].volume, 0.0f);
  src->mute = false;
  EXPECT_EQ(sys->ActiveVoices()[0].volume, 1.0f);
  go->SetActive(false);  // the music ends with its object
  EXPECT_FALSE(src->isPlaying());
  src->Play();  // an inactive source plays nothing
  EXPECT_EQ(sys->ActiveVoiceCount(), 0u);
  // Set while the object is still inactive, because the activation on the next line is what starts
  // the clip, and isPlaying is checked before any frame runs.
  src->playOnAwake = true;
  go->SetActive(true);
  EXPECT_TRUE(src->isPlaying());
}

TEST_F(Sound, MixerSumsVoicesAtTheirVolume) {
  src->clip = Clip("tone", 1.0f);
  src->SetVolume(0.5f);
  src->Play();
  src->PlayOneShot(Clip("tone2", 1.0f), 0.4f);
  // 64 frames of 2 channels make 128 floats. The 9.0 filling would show up in the sums if the
  // mixer added to the buffer instead of overwriting it.
  std::vector<float> out(64 * 2, 9.0f);
  MixAudio(*sys, out.data(), 64, 1000, 2);
  // The main clip gives sample 0.5 * volume 0.5 = 0.25, the one-shot 0.5 * (0.5 * 0.4) = 0.1,
  // together 0.35. The output rate equals the clips' rate of 1000, so the rate does not enter the
  // sum.
  for (float s : out) EXPECT_NEAR(s, 0.5f * 0.5f + 0.5f * 0.2f, 1e-5f);
  // The listener's volume scales the whole mix and not single voices; at 0 each sample must be
  // exactly 0.
  AudioListener::SetVolume(0.0f);
  MixAudio(*sys, out.data(), 64, 1000, 2);
  for (float s : out) EXPECT_EQ(s, 0.0f);
}

TEST(SoundContent, TheGamesSoundsAreSynthesisedAndRecipesAreChecked) {
  test::TestWorld w;
  for (const char* name : {"menuMusic", "buttonClick", "coinAudio", "policeSiren", "handCuffs",
                           "carHit", "scannerCatch", "kwSSGameplayMusic", "skid", "blastAudio"}) {
    SCOPED_TRACE(name);
    auto c = AudioClips::Find(name);
    // Fatal on purpose: the lines below dereference the clip.
    ASSERT_TRUE(c);
    EXPECT_GT(c->length(), 0.0f);
    float peak = 0;
    for (float s : c->samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.05f);  // not silence
    EXPECT_LE(peak, 1.0f);
  }
  EXPECT_GE(AudioClips::Find("menuMusic")->length(), 4.0f);  // a loop of a few bars

  AudioClips::LoadRecipes(R"({"clips": [{"name": "beep", "duration": 0.1,
                             "parts": [{"wave": "sine", "freq": 1000}]}]})",
                          "sounds.json");
  // 0.1 s giving 2205 samples means recipes are synthesised at 22050 samples a second.
  EXPECT_EQ(AudioClips::Find("beep")->samples.size(), 2205u);
  // A recipe file that must be refused, and the piece of the error text that leads its author to
  // the spot: the path with zero-based indices, plus the clip's name where it is known.
  struct Bad {
    const char* json;
    const char* mentions;
  };
  // In the notes row 60 passes and 200 does not, so the path ends in notes[1]. The last row's
  // 1e999 is too large for a double and fails as JSON, before its duration is looked at.
  for (const Bad& b : std::vector<Bad>{
           {R"({"clips": [{"name": "x", "duration": 1, "parts": [{"wave": "harp", "freq": 1}]}]})",
            "clips[0] (x).parts[0].wave"},
           {R"({"clips": [{"name": "x", "parts": [{"freq": 1}]}]})", "clips[0] (x).duration"},
           {R"({"clips": [{"name": "x", "duration": 1, "parts": [{"wave": "sine"}]}]})",
            "parts[0].freq"},
           {R"({"clips": [{"name": "x", "duration": 1, "parts": [{"notes": [60, 200]}]}]})",
            "parts[0].notes[1]"},
           {R"({"clips": [{"name": "x", "duration": 9999, "parts": []}]})", "duration"},
           {R"({"clips": [{"name": "x", "duration": 1e999, "parts": []}]})", "sounds.json: not valid JSON"},
       }) {
    try {
      AudioClips::LoadRecipes(b.json, "sounds.json");
      // Reached only when LoadRecipes returns normally, that is when a bad recipe got through.
      ADD_FAILURE() << "accepted " << b.json;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(b.mentions), std::string::npos) << e.what();
    }
  }
  // A refused file must leave nothing behind: none of the rows above may have registered its clip.
  EXPECT_FALSE(AudioClips::Find("x"));
}

// Outside tests nothing asks for the recording, and a long session must not keep a line per
// sound: a world made without the test default records only once switched on.
TEST(SoundRecording, OffUnlessSwitchedOn) {
  // Must come before the world is made, since the default decides how a new world's audio system
  // starts out.
  AudioSystem::SetRecordingByDefault(false);
  {
    World world;
    world.MakeCurrent();
    auto* src = world.CreateGameObject("Effects")->AddComponent<AudioSource>();
    AudioClip c{"beep", 1000, std::vector<float>(100, 0.5f)};
    auto beep = AudioClips::Register(c);
    auto& sys = AudioSystem::Of(world);
    src->PlayOneShot(beep);
    EXPECT_TRUE(sys.Recorded().empty());
    sys.SetRecording(true);
    // The first shot is not added afterwards: two shots were played, and only the one after the
    // switch is in the log.
    src->PlayOneShot(beep);
    EXPECT_EQ(sys.Recorded().size(), 1u);
  }
  // The default is shared by the whole process, and the tests above read Recorded() without
  // switching it on themselves.
  AudioSystem::SetRecordingByDefault(true);
}
