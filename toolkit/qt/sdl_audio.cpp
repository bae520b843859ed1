#include "toolkit/qt/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

namespace plumetta {

namespace {
constexpr int kChannel = 0;

// alsa-lib writes its complaints about a missing card straight to stderr;
// a machine without sound is normal for this game and not worth a word.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

bool SdlAudio::tryOpen() {
    // SDL would otherwise take SIGINT and SIGTERM for itself and turn them
    // into events nobody reads: the game could no longer be stopped.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(1);
    return true;
}

SdlAudio::SdlAudio() {
    snd_lib_error_set_handler(quietAlsa);
    open_ = tryOpen();
    if (!open_) {
        // No device or sound server: the silent driver keeps the timing of
        // cues (a cue still "plays" for its length) without any output.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        open_ = tryOpen();
    }
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    stop();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::playing() { return open_ && Mix_Playing(kChannel) != 0; }

void SdlAudio::stop() {
    if (!open_) return;
    Mix_HaltChannel(kChannel);
    if (chunk_) {
        Mix_FreeChunk(chunk_);
        chunk_ = nullptr;
    }
}

bool SdlAudio::play(const std::string& path) {
    if (!open_) return false;
    stop();
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return false;
    // Only a RIFF WAVE file is a cue. SDL_mixer would also decode other
    // formats, and its MP3 decoder prints to stderr about every bad frame
    // of a file that merely looks like MPEG audio.
    char header[12] = {};
    const bool wave = SDL_RWread(file, header, 1, sizeof header) == sizeof header &&
                      SDL_memcmp(header, "RIFF", 4) == 0 && SDL_memcmp(header + 8, "WAVE", 4) == 0;
    if (!wave || SDL_RWseek(file, 0, RW_SEEK_SET) != 0) {
        SDL_RWclose(file);
        return false;
    }
    chunk_ = Mix_LoadWAV_RW(file, 1);
    if (!chunk_) return false;
    if (Mix_PlayChannel(kChannel, chunk_, 0) < 0) {
        Mix_FreeChunk(chunk_);
        chunk_ = nullptr;
        return false;
    }
    return true;
}

}  // namespace plumetta
