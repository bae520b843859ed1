#pragma once
// Sound cues through SDL2_mixer on one fixed channel; the mixer runs on its
// own thread, so a cue never holds up the window's thread. Without an audio
// device it falls back to SDL's silent driver, and failing that plays nothing.
#include <string>

#include "toolkit/cue_player.h"

struct Mix_Chunk;

namespace plumetta {

class SdlAudio : public AudioBackend {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool playing() override;
    void stop() override;
    bool play(const std::string& path) override;
    bool open() const { return open_; }

private:
    bool tryOpen();
    bool open_ = false;
    Mix_Chunk* chunk_ = nullptr;
};

}  // namespace plumetta
