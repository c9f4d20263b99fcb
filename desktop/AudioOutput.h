#pragma once
// The SDL audio device that plays the world's sound: the engine's mixer fills each buffer on the
// audio thread. Where no device opens (no sound card, a CI machine) it falls back to SDL's
// silent driver, so the game runs the same with or without speakers.
#include <string>

namespace kw {
class AudioSystem;
}

namespace kw::desktop {

class AudioOutput {
 public:
  AudioOutput() = default;
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Opens a device and starts playback; false only when not even the silent driver works.
  bool Open(AudioSystem& mixer);
  void Close();
  const std::string& driver() const { return driver_; }
  const std::string& note() const { return note_; }  // why the fallback was taken
  int sampleRate() const { return rate_; }

 private:
  static void Callback(void* self, unsigned char* stream, int bytes);
  AudioSystem* mixer_ = nullptr;
  unsigned int device_ = 0;
  int rate_ = 0;
  int channels_ = 2;
  bool started_ = false;
  std::string driver_, note_;
};

}  // namespace kw::desktop
