#pragma once
// The frontend's side of the audio layer: a sound device pulls the world's mixed sound from
// here, on its own thread. Only a frontend (and tests) include this; game code plays sounds
// through AudioSource and never mixes.
namespace kw {

class AudioSystem;

// Mixes the voices sounding in `audio` into `out` (interleaved, `channels` per frame,
// overwritten), at the device's `sampleRate`. Safe to call from the audio thread while the game
// thread plays, stops and pauses sources.
void MixAudio(AudioSystem& audio, float* out, int frames, int sampleRate, int channels = 2);

}  // namespace kw
