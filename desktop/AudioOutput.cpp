#include "desktop/AudioOutput.h"

#include <filesystem>
#include <system_error>

#include <SDL2/SDL.h>

#include <cstring>

#include "engine_api/Audio.h"
#include "frontend/AudioMixer.h"

namespace kw::desktop {

namespace {
// A sound server's socket or a playback device node: where the real drivers could play.
bool SoundHardwareLikely() {
  std::error_code ec;
  if (const char* run = SDL_getenv("XDG_RUNTIME_DIR")) {
    for (const char* socket : {"pulse/native", "pipewire-0"})
      if (std::filesystem::exists(std::filesystem::path(run) / socket, ec)) return true;
  }
  if (SDL_getenv("PULSE_SERVER")) return true;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", ec))
    if (entry.path().filename().string().rfind("pcm", 0) == 0) return true;
  return false;
}
}  // namespace

AudioOutput::~AudioOutput() { Close(); }

bool AudioOutput::Open(AudioSystem& mixer) {
  Close();
  mixer_ = &mixer;
  auto Wanted = [this] {
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = &AudioOutput::Callback;
    want.userdata = this;
    return want;
  };
  // With no sound server and no sound card the sound library's probing only prints pages of
  // noise before it fails: go to the silent driver at once, with one line saying so.
  if (!SDL_getenv("SDL_AUDIODRIVER") && !SoundHardwareLikely()) {
    note_ = "no sound device here";
    if (SDL_AudioInit("dummy") == 0) {
      SDL_AudioSpec want = Wanted(), have{};
      device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
      if (device_ == 0) {
        SDL_AudioQuit();
        return false;
      }
      note_ += ", using the silent driver";
      driver_ = "dummy";
      rate_ = have.freq;
      channels_ = have.channels;
      SDL_PauseAudioDevice(device_, 0);
      return true;
    }
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    note_ = std::string("audio: ") + SDL_GetError();
  } else {
    started_ = true;
  }
  SDL_AudioSpec want = Wanted(), have{};
  if (started_) device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    // No usable device: keep the game's timing by playing into the silent driver.
    note_ += std::string(note_.empty() ? "" : "; ") + "no audio device (" + SDL_GetError() +
             "), using the silent driver";
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    started_ = false;
    if (SDL_AudioInit("dummy") != 0) return false;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
      SDL_AudioQuit();
      return false;
    }
  }
  const char* d = SDL_GetCurrentAudioDriver();
  driver_ = d ? d : "";
  rate_ = have.freq;
  channels_ = have.channels;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioOutput::Close() {
  if (device_) {
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  if (started_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    started_ = false;
  } else if (!driver_.empty()) {
    SDL_AudioQuit();
  }
  driver_.clear();
  mixer_ = nullptr;
}

void AudioOutput::Callback(void* self, unsigned char* stream, int bytes) {
  auto* out = static_cast<AudioOutput*>(self);
  const int frames = bytes / static_cast<int>(sizeof(float) * out->channels_);
  if (!out->mixer_) {
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    return;
  }
  MixAudio(*out->mixer_, reinterpret_cast<float*>(stream), frames, out->rate_, out->channels_);
}

}  // namespace kw::desktop
