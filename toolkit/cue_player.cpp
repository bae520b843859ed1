/*
 * Turns a cue request into at most one playing file: the flag decides whether a playing cue
 * survives, then the folders are searched in order.
 */
#include "toolkit/cue_player.h"

#include <filesystem>
#include <system_error>

#include "toolkit/toolkit.h"

namespace plumetta {

std::string CuePlayer::resolve(const std::string& name) const {
    // Only a bare file name names a cue.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") return {};
    for (const auto& folder : folders_) {
        const std::filesystem::path path = folder.empty() ? std::filesystem::path(name)
                                                          : std::filesystem::path(folder) / name;
        // With an error code, a failed lookup counts as not found instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return path.string();
    }
    return {};
}

void CuePlayer::request(const std::string& name, unsigned flags) {
    if ((flags & kSndNoStop) != 0 && backend_.playing()) return;
    // Stopping comes before the lookup, so even an unknown name silences the current cue.
    backend_.stop();
    const std::string path = resolve(name);
    if (path.empty()) return;
    backend_.play(path);
}

}  // namespace plumetta
