#pragma once
// One sound cue at a time, with the rules of the game's cue flags: a request
// with kSndNoStop is dropped while a cue still plays; any other request stops
// the playing cue and plays in its place. A file that cannot be found or
// played sounds nothing. Nothing is ever reported.
#include <string>
#include <vector>

namespace plumetta {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual bool playing() = 0;
    virtual void stop() = 0;
    // Starts the file playing in the background; false if it cannot be played.
    virtual bool play(const std::string& path) = 0;
};

class CuePlayer {
public:
    // Bare file names are looked up in each folder in turn; "" is the current one.
    CuePlayer(AudioBackend& backend, std::vector<std::string> folders)
        : backend_(backend), folders_(std::move(folders)) {}

    void request(const std::string& name, unsigned flags);
    // The path a bare name resolves to, or "" when no folder holds it.
    std::string resolve(const std::string& name) const;

private:
    AudioBackend& backend_;
    std::vector<std::string> folders_;
};

}  // namespace plumetta
